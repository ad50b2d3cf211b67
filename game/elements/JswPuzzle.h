// JswPuzzle: the game's "jswpuzzle" element.
#pragma once

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class JswPuzzle : public Container {
 public:
  JswPuzzle();
  ~JswPuzzle() override;

  bool IsA(uint32_t code) const override;
};
