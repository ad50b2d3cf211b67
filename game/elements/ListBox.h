// ListBox: the game's "listbox" element.
#pragma once

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class ListBox : public Control {
 public:
  ListBox();
  ~ListBox() override;

  bool IsA(uint32_t code) const override;
};
