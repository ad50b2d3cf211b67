// EyeSpyAnimation: the game's "eyespyanimation" element, a one-shot frame
// animation (hint indicator, sparkle, miss puff). The scene area uses such
// elements as templates and shows copies of them; each hides itself when
// its frame cycle ends.
#pragma once

#include <cstdint>

#include "framework/controls/Image.h"
#include "game/elements/GameTypeCodes.h"

class EyeSpyAnimation final : public Image {
 public:
  // Pointer motion changes nothing here.
  bool TakesMotion() const override { return false; }
  EyeSpyAnimation();
  // The image part and the done flag; the copy has no parent.
  EyeSpyAnimation(const EyeSpyAnimation& other);
  EyeSpyAnimation& operator=(const EyeSpyAnimation& other) = default;
  ~EyeSpyAnimation() override;

  bool IsA(uint32_t code) const override;
  // Hides the animation (flags 14 cleared) and sets done.
  void OnCycleEnd() override;
  // The image's draw, or nothing while the frame lies outside the grid.
  void Draw(Canvas* canvas) override;

  // Set when the last frame cycle ended.
  bool IsDone() const { return done_ != 0; }
  void SetDone(bool done) { done_ = done ? 1 : 0; }

 private:
  uint8_t done_ = 0;
};
