// ScreenFader: the game's "screenfader" element.
#pragma once

#include "framework/controls/Frame.h"
#include "game/elements/GameTypeCodes.h"

class ScreenFader : public Frame {
 public:
  ScreenFader();
  ~ScreenFader() override;

  bool IsA(uint32_t code) const override;
};
