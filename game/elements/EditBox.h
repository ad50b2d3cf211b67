// EditBox: the game's "editbox" element.
#pragma once

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class EditBox : public Control {
 public:
  EditBox();
  ~EditBox() override;

  bool IsA(uint32_t code) const override;
};
