/*
 * A push button: mouse events move it between states, and the state picks the texture, font and
 * caption offset for drawing. A click is delivered in three steps. The release inside sets a flag,
 * the next Draw marks the click as drawn and asks for updates, and a later Update with no fade
 * running clears both flags and calls OnClick. The button is thus drawn in its released state
 * before the action starts, and without a Draw the click stays waiting.
 */
#include "framework/controls/Button.h"

#include <typeinfo>

#include "framework/controls/ControlAlpha.h"
#include "framework/controls/Sfx.h"
#include "framework/core/Event.h"
#include "framework/render/Canvas.h"
#include "framework/render/Texture.h"

namespace {

// SetState stores a number unchecked, so lookups by state pass through here before they index an
// array.
bool ValidState(int32_t state) { return state >= 0 && state < Button::kStateCount; }

}  // namespace

Button::Button() : Control(kTypeButton) {}

Button::Button(uint32_t type) : Control(type) {}

Button::Button(const Button& other) : Control(kTypeButton) { CopyFields(other); }

Button& Button::operator=(const Button& other) {
  if (this != &other) CopyFields(other);
  return *this;
}

Button::~Button() = default;

void Button::CopyFields(const Button& other) {
  state_ = other.state_;
  for (int i = 0; i < kStateCount; ++i) {
    // Only pointers are copied: both buttons share the textures, so SetAlpha on one also changes
    // what the other draws.
    textures_[i] = other.textures_[i];
    stateFonts_[i] = other.stateFonts_[i];
    stateCaptionX_[i] = other.stateCaptionX_[i];
    stateCaptionY_[i] = other.stateCaptionY_[i];
  }
  sounds_[0] = other.sounds_[0];
  sounds_[1] = other.sounds_[1];
  caption_ = other.caption_;
  font_ = other.font_;
  captionX_ = other.captionX_;
  captionY_ = other.captionY_;
  // A click still waiting belongs to the original; the copy must not fire OnClick for it.
  clicked_ = false;
  clickDrawn_ = false;
  textAlpha_ = other.textAlpha_;
  alpha_ = other.alpha_;
  fade_ = other.fade_;
}

void Button::SetState(int32_t state) {
  state_ = state;
  // Also brings about the redraw for the new state. ChangeState, which the mouse uses, leaves the
  // text alpha alone.
  SetTextAlpha(state == kDisabled ? 0.6f : 1.0f);
}

void Button::SetTexture(int32_t state, Texture* texture) {
  if (!ValidState(state)) return;
  textures_[state] = texture;
  Invalidate();
}

Texture* Button::GetTexture(int32_t state) const {
  return ValidState(state) ? textures_[state] : nullptr;
}

void Button::SetSfx(int32_t slot, Sfx* sfx) {
  if (slot == kSfxClick || slot == kSfxRollOver) sounds_[slot] = sfx;
}

Sfx* Button::GetSfx(int32_t slot) const {
  return (slot == kSfxClick || slot == kSfxRollOver) ? sounds_[slot] : nullptr;
}

void Button::SetStateFont(int32_t state, Font* font) {
  if (!ValidState(state)) return;
  stateFonts_[state] = font;
  Invalidate();
}

// A valid state without a font of its own falls back to the button's font; an invalid state gets
// null.
Font* Button::GetStateFont(int32_t state) const {
  if (!ValidState(state)) return nullptr;
  return stateFonts_[state] ? stateFonts_[state] : font_;
}

void Button::SetCaptionOffset(int32_t x, int32_t y) {
  captionX_ = x;
  captionY_ = y;
  Invalidate();
}

void Button::GetCaptionOffset(int32_t* x, int32_t* y) const {
  if (x) *x = captionX_;
  if (y) *y = captionY_;
}

void Button::SetStateCaptionOffset(int32_t state, int32_t x, int32_t y) {
  if (!ValidState(state)) return;
  stateCaptionX_[state] = x;
  stateCaptionY_[state] = y;
  Invalidate();
}

void Button::GetStateCaptionOffset(int32_t state, int32_t* x, int32_t* y) const {
  // The outputs are left untouched for an invalid state, so callers should preset them.
  if (!ValidState(state)) return;
  if (x) *x = stateCaptionX_[state];
  if (y) *y = stateCaptionY_[state];
}

void Button::SetTextAlpha(float alpha) {
  textAlpha_ = alpha;
  Invalidate();
}

void Button::SetAlpha(float alpha) {
  if (alpha == alpha_) return;
  alpha_ = ClampAlpha(alpha);
  int surfaceAlpha = AlphaByte(alpha_);
  // Covers the textures of all states, not just the current one, so a later state change does not
  // jump in alpha.
  for (Texture* texture : textures_) {
    if (texture && texture->GetSurface()) texture->SetAlpha(surfaceAlpha, 1);
  }
  Invalidate();
}

void Button::FadeAlpha(float target, float seconds) {
  if (target == alpha_) return;
  fade_.Start(target, seconds);
  SetUpdating(true);
  Invalidate();
}

bool Button::UpdateCursor(Cursor*) { return false; }

// Compares the exact dynamic type: a derived class answers false, even one that adds nothing,
// unless it overrides this.
bool Button::CanRest() const { return typeid(*this) == typeid(Button); }

void Button::OnClick() {}

void Button::Update(float seconds) {
  if (fade_.IsRunning()) {
    fade_.Step(seconds, alpha_, [this](float alpha) {
      SetAlpha(alpha);
      // Hands back the stored value, which may differ from the argument after clamping.
      return alpha_;
    });
  } else if (clickDrawn_) {
    // Cleared before the call, so a handler that leads back into Update does not fire twice.
    // Nothing of the button is used after OnClick.
    clicked_ = false;
    clickDrawn_ = false;
    OnClick();
  }
}

void Button::Draw(Canvas* canvas) {
  if (!canvas) return;
  Rect b;
  GetBounds(b, false);
  Texture* texture = GetTexture(state_);
  if (texture) canvas->DrawTexture(texture, 0, 0, b.width, b.height, b.x, b.y);
  canvas->SetFont(GetStateFont(state_));
  canvas->SetTextAlign(1);
  canvas->SetTextVAlign(2);
  // Summed in 64 bits so large offsets cannot overflow, then clamped for drawing. With x 100,
  // width 80 and offset 5 the caption is centred on 100 + 40 - 1 + 5 = 144, before the state's own
  // offset.
  int64_t x = int64_t(b.x) + b.width / 2 - 1 + captionX_;
  int64_t y = int64_t(b.y) + b.height / 2 - 1 + captionY_;
  if (ValidState(state_)) {
    x += stateCaptionX_[state_];
    y += stateCaptionY_[state_];
  }
  // The caption follows the button's alpha until the fade is done, and its own text alpha from
  // then on.
  canvas->SetTextAlpha(AlphaByte(fade_.IsDone() ? textAlpha_ : alpha_));
  canvas->DrawTextLines(caption_.c_str(), ClampToInt32(x), ClampToInt32(y), &layout_);
  if (clicked_ && !clickDrawn_) {
    clickDrawn_ = true;
    SetUpdating(true);
  }
}

void Button::ChangeState(int32_t state) {
  if (state == state_) return;
  state_ = state;
  Invalidate();
}

bool Button::IsInside(int32_t x, int32_t y) {
  Rect b;
  GetBounds(b, false);
  // The right and bottom edges are outside: x 100 and width 80 accept 100 to 179. The 64-bit sum
  // keeps a far position from wrapping round.
  return b.x <= x && x < int64_t(b.x) + b.width && b.y <= y && y < int64_t(b.y) + b.height;
}

void Button::PlaySound(Sfx* sfx) {
  if (sfx) sfx->Play();
}

bool Button::HandleEvent(const Event& event) {
  if (state_ == kDisabled) return false;
  switch (event.type) {
    case Event::kMouseMotion: {
      bool inside = IsInside(event.motion.x, event.motion.y);
      // With this bit set, motion only swaps kPushed and kPushedOutside, so a drag that began
      // elsewhere causes no hover.
      if (event.motion.state & 1) {
        if (state_ == kPushedOutside && inside) {
          ChangeState(kPushed);
          return true;
        }
        if (state_ == kPushed && !inside) {
          ChangeState(kPushedOutside);
          return true;
        }
        return false;
      }
      if (state_ == kNormal && inside) {
        ChangeState(kHover);
        PlaySound(sounds_[kSfxRollOver]);
        return true;
      }
      if (state_ == kHover && !inside) {
        ChangeState(kNormal);
        return true;
      }
      return false;
    }
    case Event::kMouseButtonDown:
      // Needs kHover, so a press counts only after the pointer has been seen entering the button.
      if (event.button.button == Event::kButtonLeft && state_ == kHover &&
          IsInside(event.button.x, event.button.y)) {
        ChangeState(kPushed);
        PlaySound(sounds_[kSfxClick]);
        return true;
      }
      return false;
    case Event::kMouseButtonUp: {
      if (event.button.button != Event::kButtonLeft) return false;
      bool inside = IsInside(event.button.x, event.button.y);
      // A click needs kPushed and a release inside. In other states a release inside just gives
      // kHover, so a press begun elsewhere and let go here does not click.
      if (state_ == kPushed) {
        if (inside) {
          ChangeState(kHover);
          clicked_ = true;
        } else {
          ChangeState(kNormal);
        }
        return true;
      }
      if (inside) {
        ChangeState(kHover);
        return true;
      }
      if (state_ != kNormal) {
        ChangeState(kNormal);
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}
