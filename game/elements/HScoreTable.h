// HScoreTable: the game's "hscoretable" element.
#pragma once

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class HScoreTable : public Container {
 public:
  HScoreTable();
  ~HScoreTable() override;

  bool IsA(uint32_t code) const override;
};
