// Key: the game's "key" element.
#pragma once

#include "framework/controls/Image.h"
#include "game/elements/GameTypeCodes.h"

class Key : public Image {
 public:
  Key();
  ~Key() override;

  bool IsA(uint32_t code) const override;
};
