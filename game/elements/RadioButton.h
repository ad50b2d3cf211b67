// RadioButton: the game's "radiobutton" element.
#pragma once

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class RadioButton : public Container {
 public:
  RadioButton();
  ~RadioButton() override;

  bool IsA(uint32_t code) const override;
};
