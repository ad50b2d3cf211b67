// DialogImg: the game's "dialogimg" element.
#pragma once

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class DialogImg : public Control {
 public:
  DialogImg();
  ~DialogImg() override;

  bool IsA(uint32_t code) const override;
};
