// EyeSpyImage: the game's "eyespyimage" element.
#pragma once

#include "framework/controls/Image.h"
#include "game/elements/GameTypeCodes.h"

class EyeSpyImage : public Image {
 public:
  EyeSpyImage();
  ~EyeSpyImage() override;

  bool IsA(uint32_t code) const override;
};
