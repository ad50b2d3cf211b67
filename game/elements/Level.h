// Level: the game's "level" element.
#pragma once

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class Level : public Control {
 public:
  Level();
  ~Level() override;

  bool IsA(uint32_t code) const override;
};
