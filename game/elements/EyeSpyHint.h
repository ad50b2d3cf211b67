// EyeSpyHint: the game's "eyespyhint" element, the hint button of a scene.
// A click asks the scene area for a hint; the button then stays locked for
// a cooldown (20, 30, 45, then 67.5 seconds) and shows it as a refill of
// its face.
#pragma once

#include <cstdint>

#include "framework/controls/Button.h"
#include "game/elements/GameTypeCodes.h"

class EyeSpyArea;

class EyeSpyHint : public Button {
 public:
  static constexpr float kFirstCooldown = 20.0f;
  static constexpr float kLongestCooldown = 67.5f;

  EyeSpyHint();
  ~EyeSpyHint() override;

  bool IsA(uint32_t code) const override;
  // Asks the area for a hint and starts the cooldown.
  void OnClick() override;
  // Ignores every event while cooling.
  bool HandleEvent(const Event& event) override;
  // The hand, except while cooling or disabled.
  bool UpdateCursor(Cursor* cursor) override;
  // Runs the cooldown (paused while disabled).
  void Update(float seconds) override;
  // While cooling: the face refilling from left to right.
  void Draw(Canvas* canvas) override;

  // The scene asked for hints; not owned, may be null.
  void SetArea(EyeSpyArea* area) { area_ = area; }
  EyeSpyArea* GetArea() const { return area_; }

  bool IsCooling() const { return cooling_ != 0; }
  float GetCooldownElapsed() const { return cooldownElapsed_; }
  // Length of the next cooldown.
  float GetCooldownSeconds() const { return cooldownSeconds_; }

 private:
  EyeSpyArea* area_ = nullptr;
  uint8_t cooling_ = 0;
  float cooldownElapsed_ = 0.0f;
  float cooldownSeconds_ = kFirstCooldown;
};
