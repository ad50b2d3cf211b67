// JswGame: the root container of the jigsaw screen ("jswgame"). Held
// pieces are drawn on it; it has no behaviour of its own.
#pragma once

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class JswGame final : public Container {
 public:
  // Its children draw and take events; it does neither itself.
  bool DrawsNothing() const override { return true; }
  bool TakesMotion() const override { return false; }
  JswGame();
  ~JswGame() override;

  bool IsA(uint32_t code) const override;
};
