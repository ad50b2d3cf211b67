// PlayerOnList: the game's "playeronlist" element.
#pragma once

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class PlayerOnList : public Control {
 public:
  PlayerOnList();
  ~PlayerOnList() override;

  bool IsA(uint32_t code) const override;
};
