// Label: one caption in one font, aligned inside the bounds, with an alpha
// that can fade. The caption may hold several lines and the canvas's line
// escapes.
#pragma once

#include <cstdint>
#include <string>

#include "framework/controls/LinearFade.h"
#include "framework/core/Control.h"
#include "framework/render/TextLayout.h"

class Canvas;
class Font;

class Label : public Control {
 public:
  enum : int32_t { kLeft = 0, kCentre = 1, kRight = 2 };
  enum : int32_t { kTop = 0, kMiddle = 1, kBottom = 2 };

  Label();
  // The base constructor of the game's label classes.
  explicit Label(uint32_t type);
  // Copy and assignment take the Control part, caption, font, alignments,
  // alpha and the fade.
  Label(const Label& other);
  Label& operator=(const Label& other);
  // The font is not owned.
  ~Label() override;

  // Steps the fade.
  void Update(float seconds) override;
  // False for a plain label only: it takes no events.
  bool TakesMotion() const override;
  // For a plain label only; it is idle while no fade runs.
  bool CanRest() const override;
  bool UpdateIdle() const override { return !fade_.IsRunning(); }
  // The caption anchored by the alignments; the canvas's text settings are
  // left as set here.
  void Draw(Canvas* canvas) override;

  // Each setter invalidates.
  void SetCaption(const std::string& text);
  const std::string& GetCaption() const { return caption_; }
  // Not owned; null draws nothing.
  void SetFont(Font* font);
  Font* GetFont() const { return font_; }
  void SetHAlign(int32_t align);
  int32_t GetHAlign() const { return hAlign_; }
  void SetVAlign(int32_t align);
  int32_t GetVAlign() const { return vAlign_; }

  // Clamped to 0..1; stores and invalidates only when the value differs.
  void SetAlpha(float alpha);
  float GetAlpha() const { return alpha_; }
  // Fades towards target over the seconds; nothing when the target is the
  // current alpha.
  void FadeAlpha(float target, float seconds);
  // True while no fade runs.
  bool IsFadeDone() const { return fade_.IsDone(); }
  void SetFadeDone(bool done) { fade_.SetDone(done); }

 private:
  void CopyFields(const Label& other);

  std::string caption_;
  Font* font_ = nullptr;
  int32_t hAlign_ = kLeft;
  int32_t vAlign_ = kMiddle;
  float alpha_ = 1.0f;
  LinearFade fade_;
  TextLayout layout_;  // the caption's glyphs as last drawn
};
