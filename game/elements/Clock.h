// Clock: the game's "clock" element.
#pragma once

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class Clock : public Control {
 public:
  Clock();
  ~Clock() override;

  bool IsA(uint32_t code) const override;
};
