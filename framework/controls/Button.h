// Button: the framework's push button and the base of every clickable game
// button. Five states, each with its own texture, font and caption offset;
// a click sound and a roll-over sound; an alpha fade. A completed click
// reaches OnClick on the first update after the button was painted in its
// released state, never during a fade and never inside the event handler.
#pragma once

#include <cstdint>
#include <string>

#include "framework/controls/LinearFade.h"
#include "framework/core/Control.h"
#include "framework/render/TextLayout.h"

class Canvas;
class Cursor;
class Font;
class Sfx;
class Texture;

class Button : public Control {
 public:
  enum : int32_t {
    kNormal = 0,
    kHover = 1,
    kPushed = 2,
    kPushedOutside = 3,  // left button still held, pointer moved out
    kDisabled = 4,
  };
  static const int32_t kStateCount = 5;
  enum : int32_t { kSfxClick = 0, kSfxRollOver = 1 };

  Button();
  // The base constructor of the game's buttons.
  explicit Button(uint32_t type);
  // A fresh control of type 4 with the button's own fields; a copy has not
  // been clicked.
  Button(const Button& other);
  // The button's own fields only; the click restarts as not clicked.
  Button& operator=(const Button& other);
  // Textures, fonts and sounds are not owned.
  ~Button() override;

  // Steps the fade; without one, delivers a click that has been drawn.
  void Update(float seconds) override;
  // For a plain button only; it is idle as ButtonIdle tells.
  bool CanRest() const override;
  bool UpdateIdle() const override { return ButtonIdle(); }
  // The state's texture, then the caption centred on the bounds.
  void Draw(Canvas* canvas) override;
  // Hover, press and release; a disabled button handles nothing.
  bool HandleEvent(const Event& event) override;
  // Asked while the pointer is over the button: true when it set the
  // cursor shape itself. False here.
  virtual bool UpdateCursor(Cursor* cursor);
  // Once per completed click; empty here.
  virtual void OnClick();

  // Stores the state and sets the text alpha (0.6 disabled, else 1.0),
  // which invalidates.
  void SetState(int32_t state);
  int32_t GetState() const { return state_; }
  // States 0 to 4 (others ignored / null); not owned; SetTexture
  // invalidates.
  void SetTexture(int32_t state, Texture* texture);
  Texture* GetTexture(int32_t state) const;
  // Slot 0 click, 1 roll-over (others ignored / null); not owned.
  void SetSfx(int32_t slot, Sfx* sfx);
  Sfx* GetSfx(int32_t slot) const;
  // Neither invalidates: a new caption or font shows at the next repaint.
  void SetCaption(const std::string& text) { caption_ = text; }
  const std::string& GetCaption() const { return caption_; }
  void SetFont(Font* font) { font_ = font; }
  Font* GetFont() const { return font_; }
  // States 0 to 4; invalidates. GetStateFont answers the default font for
  // a state without one, null outside 0 to 4.
  void SetStateFont(int32_t state, Font* font);
  Font* GetStateFont(int32_t state) const;
  // Added to the caption's anchor in every state; invalidates.
  void SetCaptionOffset(int32_t x, int32_t y);
  void GetCaptionOffset(int32_t* x, int32_t* y) const;
  // States 0 to 4; invalidates. Outs may be null; unchanged for a bad state.
  void SetStateCaptionOffset(int32_t state, int32_t x, int32_t y);
  void GetStateCaptionOffset(int32_t state, int32_t* x, int32_t* y) const;
  // Stored as given (not clamped); invalidates.
  void SetTextAlpha(float alpha);
  float GetTextAlpha() const { return textAlpha_; }
  // Clamped to 0..1 and written into every state texture's surface alpha;
  // nothing when the value is the current one.
  void SetAlpha(float alpha);
  float GetAlpha() const { return alpha_; }
  // Fades towards target over the seconds; nothing when the target is the
  // current alpha.
  void FadeAlpha(float target, float seconds);
  bool IsFadeDone() const { return fade_.IsDone(); }

 protected:
  // No fade runs and no drawn click waits: the button's own Update has
  // nothing to do.
  bool ButtonIdle() const { return !fade_.IsRunning() && !clickDrawn_; }

 private:
  void CopyFields(const Button& other);
  // A state change from input: stores and invalidates (nothing when the
  // state stays).
  void ChangeState(int32_t state);
  bool IsInside(int32_t x, int32_t y);
  static void PlaySound(Sfx* sfx);

  int32_t state_ = kNormal;
  Texture* textures_[kStateCount] = {};
  Sfx* sounds_[2] = {};
  std::string caption_;
  TextLayout layout_;  // the caption's glyphs as last drawn
  Font* font_ = nullptr;
  Font* stateFonts_[kStateCount] = {};
  int32_t captionX_ = 0, captionY_ = 0;
  int32_t stateCaptionX_[kStateCount] = {};
  int32_t stateCaptionY_[kStateCount] = {};
  bool clicked_ = false;
  bool clickDrawn_ = false;
  float textAlpha_ = 1.0f;
  float alpha_ = 1.0f;
  LinearFade fade_;
};
