// MissionDialog: the game's "missiondialog" element.
#pragma once

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class MissionDialog : public Control {
 public:
  MissionDialog();
  ~MissionDialog() override;

  bool IsA(uint32_t code) const override;
};
