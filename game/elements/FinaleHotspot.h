// FinaleHotspot: the game's "finalehotspot" element.
#pragma once

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class FinaleHotspot : public Control {
 public:
  FinaleHotspot();
  ~FinaleHotspot() override;

  bool IsA(uint32_t code) const override;
};
