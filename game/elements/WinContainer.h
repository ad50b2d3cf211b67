// WinContainer: the game's "wincontainer" element.
#pragma once

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class WinContainer : public Container {
 public:
  WinContainer();
  ~WinContainer() override;

  bool IsA(uint32_t code) const override;
};
