// Levels: the container of a level set; its children are the set's levels.
// The mode says how the set is played.
#pragma once

#include <cstdint>

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class Levels final : public Container {
 public:
  // Its children draw and take events; it does neither itself.
  bool DrawsNothing() const override { return true; }
  bool TakesMotion() const override { return false; }
  enum : int32_t { kModeLevels = 0, kModeUnlimited = 1 };

  Levels();
  ~Levels() override;

  bool IsA(uint32_t code) const override;

  void SetMode(int32_t mode) { mode_ = mode; }
  int32_t GetMode() const { return mode_; }

 private:
  int32_t mode_ = kModeLevels;
};
