// EyeSpyAnimation: the game's "eyespyanimation" element.
#pragma once

#include "framework/controls/Image.h"
#include "game/elements/GameTypeCodes.h"

class EyeSpyAnimation : public Image {
 public:
  EyeSpyAnimation();
  ~EyeSpyAnimation() override;

  bool IsA(uint32_t code) const override;
};
