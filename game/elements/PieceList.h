// PieceList: the game's "piecelist" element.
#pragma once

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class PieceList : public Container {
 public:
  PieceList();
  ~PieceList() override;

  bool IsA(uint32_t code) const override;
};
