// LeaveDialog: the game's "leavedialog" element.
#pragma once

#include "framework/controls/Dialog.h"
#include "game/elements/GameTypeCodes.h"

class LeaveDialog : public Dialog {
 public:
  LeaveDialog();
  ~LeaveDialog() override;

  bool IsA(uint32_t code) const override;
};
