// Levels: the game's "levels" element.
#pragma once

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class Levels : public Container {
 public:
  Levels();
  ~Levels() override;

  bool IsA(uint32_t code) const override;
};
