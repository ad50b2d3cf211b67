// HScoreRow: the game's "hscorerow" element.
#pragma once

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class HScoreRow : public Control {
 public:
  HScoreRow();
  ~HScoreRow() override;

  bool IsA(uint32_t code) const override;
};
