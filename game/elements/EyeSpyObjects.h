// EyeSpyObjects: the game's "eyespyobjects" element, the plain container of
// a scene's background image (child 0), its pictures and its keys.
#pragma once

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class EyeSpyObjects final : public Container {
 public:
  // Its children draw, update and take events; it does none of that itself.
  bool DrawsNothing() const override { return true; }
  bool TakesMotion() const override { return false; }
  bool CanRest() const override { return true; }
  EyeSpyObjects();
  ~EyeSpyObjects() override;

  bool IsA(uint32_t code) const override;
};
