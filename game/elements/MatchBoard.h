// MatchBoard: the game's "matchboard" element.
#pragma once

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class MatchBoard : public Container {
 public:
  MatchBoard();
  ~MatchBoard() override;

  bool IsA(uint32_t code) const override;
};
