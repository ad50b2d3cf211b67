// MainMenu: the game's "mainmenu" element.
#pragma once

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class MainMenu : public Container {
 public:
  MainMenu();
  ~MainMenu() override;

  bool IsA(uint32_t code) const override;
};
