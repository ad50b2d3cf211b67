// Score: the game's "score" element.
#pragma once

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class Score : public Control {
 public:
  Score();
  ~Score() override;

  bool IsA(uint32_t code) const override;
};
