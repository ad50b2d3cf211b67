// FloatingPoints: the game's "floatingpoints" element.
#pragma once

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class FloatingPoints : public Control {
 public:
  FloatingPoints();
  ~FloatingPoints() override;

  bool IsA(uint32_t code) const override;
};
