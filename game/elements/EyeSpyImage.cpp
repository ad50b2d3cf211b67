#include "game/elements/EyeSpyImage.h"

#include "framework/render/Texture.h"
#include "game/elements/GameElementFactory.h"

EyeSpyImage::EyeSpyImage() : Image(kTypeEyeSpyImage) {}

EyeSpyImage::~EyeSpyImage() { delete scaledTexture_; }

bool EyeSpyImage::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 9; }

void EyeSpyImage::SetSet(EyeSpySet* set) {
  set_ = set;
  Invalidate();
}

// Waits for the found pictures' pulse and rise.
void EyeSpyImage::StartFoundAnimation() {}

// Waits for the found-object records.
void EyeSpyImage::SetFound() {}

// Waits for the found pictures' pulse and rise.
void EyeSpyImage::ReturnToContainer() {}

// Waits for leaving the scene.
void EyeSpyImage::Collect() {}

// Waits for the found pictures' pulse and rise.
void EyeSpyImage::Restore() {}
