// MatchGame: the game's "matchgame" element.
#pragma once

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class MatchGame : public Container {
 public:
  MatchGame();
  ~MatchGame() override;

  bool IsA(uint32_t code) const override;
};
