// JswGame: the game's "jswgame" element.
#pragma once

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class JswGame : public Container {
 public:
  JswGame();
  ~JswGame() override;

  bool IsA(uint32_t code) const override;
};
