// Pda: the game's "pda" element.
#pragma once

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class Pda : public Container {
 public:
  Pda();
  ~Pda() override;

  bool IsA(uint32_t code) const override;
};
