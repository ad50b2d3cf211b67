// FloatingPoints: the template of a score popup. Copies of it show up to
// three lines of text that rise and fade; the template itself is never
// shown.
#pragma once

#include <cstdint>
#include <string>

#include "framework/controls/Label.h"
#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class Canvas;
class Font;

class FloatingPoints final : public Control {
 public:
  // Pointer motion changes nothing here.
  bool TakesMotion() const override { return false; }
  static const int kLineCount = 3;

  FloatingPoints();
  // Copies the fields and the three lines; the copy has no parent.
  FloatingPoints(const FloatingPoints& other);
  FloatingPoints& operator=(const FloatingPoints&) = delete;
  ~FloatingPoints() override;

  bool IsA(uint32_t code) const override;

  // Caption of line i (0..2; others ignored).
  void SetLineText(const std::string& text, int32_t index);
  // Bounds of line i (0..2; others ignored), notified.
  void SetLineBounds(int32_t x, int32_t y, int32_t width, int32_t height, int32_t index);
  // The font of all three lines (not owned).
  void SetFont(Font* font);
  // Line i, or null outside 0..2.
  const Label* GetLine(int32_t index) const;

  // Shows a copy of this template, added last to the template's parent
  // (a container or group; otherwise nothing is shown), with lines
  // 0..lines-1 rising (direction 1), sinking (2) or still, fading out over
  // the seconds.
  void Spawn(int32_t direction, float seconds, int32_t lines);

  // A copy moves and fades its lines; when its time is over it leaves its
  // parent and is freed after the running walk. Once placed, its bounds
  // are those of its lines (with the 10 pixels below each that an update
  // repaints) inside the screen, except in a container sized by its
  // children.
  void Update(float seconds) override;
  // The first draw of a copy moves its lines inside the screen.
  void Draw(Canvas* canvas) override;

  float GetSeconds() const { return seconds_; }
  int32_t GetDirection() const { return direction_; }
  bool IsActive() const { return active_ != 0; }
  int32_t GetLineCount() const { return lineCount_; }

 private:
  float seconds_ = 0.0f;
  int32_t direction_ = 0;  // 1 up, 2 down, other still
  uint8_t active_ = 0;
  int32_t lineCount_ = 1;  // 1..kLineCount
  uint8_t placed_ = 0;
  int32_t offsetX_ = 0;
  int32_t offsetY_ = 0;
  Label lines_[kLineCount];

  void Place(Canvas* canvas);
  // The bounds of what the lines repaint after a move of step pixels down.
  void FitBounds(int32_t step);
  static Rect Repainted(const Rect& moved, int32_t step);
  // True under a container with an auto side: the copy's bounds size it.
  bool SizesParent() const;
  void End();
};
