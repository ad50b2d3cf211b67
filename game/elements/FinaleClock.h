// FinaleClock: the game's "finaleclock" element.
#pragma once

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class FinaleClock : public Control {
 public:
  FinaleClock();
  ~FinaleClock() override;

  bool IsA(uint32_t code) const override;
};
