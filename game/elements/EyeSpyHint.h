// EyeSpyHint: the game's "eyespyhint" element.
#pragma once

#include "framework/controls/Button.h"
#include "game/elements/GameTypeCodes.h"

class EyeSpyHint : public Button {
 public:
  EyeSpyHint();
  ~EyeSpyHint() override;

  bool IsA(uint32_t code) const override;
};
