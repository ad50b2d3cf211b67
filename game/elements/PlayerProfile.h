// PlayerProfile: the game's "playerprofile" element.
#pragma once

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class PlayerProfile : public Control {
 public:
  PlayerProfile();
  ~PlayerProfile() override;

  bool IsA(uint32_t code) const override;
};
