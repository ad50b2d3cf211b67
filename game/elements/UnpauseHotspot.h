// UnpauseHotspot: the game's "unpausehotspot" element.
#pragma once

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class UnpauseHotspot : public Control {
 public:
  UnpauseHotspot();
  ~UnpauseHotspot() override;

  bool IsA(uint32_t code) const override;
};
