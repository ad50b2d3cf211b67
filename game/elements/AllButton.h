// AllButton: the game's "allbutton" element.
#pragma once

#include "framework/controls/Button.h"
#include "game/elements/GameTypeCodes.h"

class AllButton : public Button {
 public:
  AllButton();
  ~AllButton() override;

  bool IsA(uint32_t code) const override;
};
