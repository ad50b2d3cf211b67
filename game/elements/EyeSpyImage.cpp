#include "game/elements/EyeSpyImage.h"

#include "game/elements/GameElementFactory.h"

EyeSpyImage::EyeSpyImage() : Image(kTypeEyeSpyImage) {}

EyeSpyImage::~EyeSpyImage() {}

bool EyeSpyImage::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 9; }
