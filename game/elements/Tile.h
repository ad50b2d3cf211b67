// Tile: the game's "tile" element.
#pragma once

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class Tile : public Control {
 public:
  Tile();
  ~Tile() override;

  bool IsA(uint32_t code) const override;
};
