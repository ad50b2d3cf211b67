// EyeSpySet: the game's "eyespyset" element.
#pragma once

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class EyeSpySet : public Control {
 public:
  EyeSpySet();
  ~EyeSpySet() override;

  bool IsA(uint32_t code) const override;
};
