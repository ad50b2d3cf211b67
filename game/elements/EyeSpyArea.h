// EyeSpyArea: the game's "eyespyarea" element.
#pragma once

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class EyeSpyArea : public Container {
 public:
  EyeSpyArea();
  ~EyeSpyArea() override;

  bool IsA(uint32_t code) const override;
};
