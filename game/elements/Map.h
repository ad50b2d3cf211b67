// Map: the game's "map" element.
#pragma once

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class Map : public Container {
 public:
  Map();
  ~Map() override;

  bool IsA(uint32_t code) const override;
};
