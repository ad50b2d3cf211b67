// LeaveEyeSpy: the game's "leaveeyespy" element.
#pragma once

#include "framework/controls/Dialog.h"
#include "game/elements/GameTypeCodes.h"

class LeaveEyeSpy : public Dialog {
 public:
  LeaveEyeSpy();
  ~LeaveEyeSpy() override;

  bool IsA(uint32_t code) const override;
};
