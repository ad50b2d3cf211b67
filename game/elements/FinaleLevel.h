// FinaleLevel: the game's "finalelevel" element.
#pragma once

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class FinaleLevel : public Container {
 public:
  FinaleLevel();
  ~FinaleLevel() override;

  bool IsA(uint32_t code) const override;
};
