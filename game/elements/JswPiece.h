// JswPiece: the game's "jswpiece" element.
#pragma once

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class JswPiece : public Control {
 public:
  JswPiece();
  ~JswPiece() override;

  bool IsA(uint32_t code) const override;
};
