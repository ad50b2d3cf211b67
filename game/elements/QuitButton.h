// QuitButton: the game's "quitbutton" element.
#pragma once

#include "framework/controls/Button.h"
#include "game/elements/GameTypeCodes.h"

class QuitButton : public Button {
 public:
  QuitButton();
  ~QuitButton() override;

  bool IsA(uint32_t code) const override;
};
