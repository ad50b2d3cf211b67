/*
 * Draws a caption anchored to its bounds and fades its alpha. FadeAlpha starts the fade and turns
 * updating on; Update then passes each step through SetAlpha, so clamping and invalidating stay in
 * one place. Draw hands font, alignment and alpha to the canvas before the text, as the drawing
 * call takes only the caption, the anchor and the layout.
 */
#include "framework/controls/Label.h"

#include <typeinfo>

#include "framework/controls/ControlAlpha.h"
#include "framework/render/Canvas.h"

Label::Label() : Control(kTypeLabel) {}

Label::Label(uint32_t type) : Control(type) {}

Label::Label(const Label& other) : Control(other) { CopyFields(other); }

Label& Label::operator=(const Label& other) {
  if (this != &other) {
    Control::operator=(other);
    CopyFields(other);
  }
  return *this;
}

Label::~Label() = default;

void Label::CopyFields(const Label& other) {
  caption_ = other.caption_;
  font_ = other.font_;
  hAlign_ = other.hAlign_;
  vAlign_ = other.vAlign_;
  alpha_ = other.alpha_;
  // layout_ is left out, since it holds what this label itself last drew.
  fade_ = other.fade_;
}

void Label::SetCaption(const std::string& text) {
  caption_ = text;
  Invalidate();
}

void Label::SetFont(Font* font) {
  font_ = font;
  Invalidate();
}

void Label::SetHAlign(int32_t align) {
  hAlign_ = align;
  Invalidate();
}

void Label::SetVAlign(int32_t align) {
  vAlign_ = align;
  Invalidate();
}

void Label::SetAlpha(float alpha) {
  if (alpha == alpha_) return;
  alpha_ = ClampAlpha(alpha);
  Invalidate();
}

void Label::FadeAlpha(float target, float seconds) {
  if (target == alpha_) return;
  fade_.Start(target, seconds);
  SetUpdating(true);
  Invalidate();
}

bool Label::TakesMotion() const { return typeid(*this) != typeid(Label); }

// Exact type only: a derived label may do more in Update than step the fade.
bool Label::CanRest() const { return typeid(*this) == typeid(Label); }

void Label::Update(float seconds) {
  if (!fade_.IsRunning()) return;
  // The setter answers the alpha actually kept, so a fade towards 1.5 ends with 1.0 as its target.
  fade_.Step(seconds, alpha_, [this](float alpha) {
    SetAlpha(alpha);
    return alpha_;
  });
}

void Label::Draw(Canvas* canvas) {
  if (!canvas) return;
  canvas->SetFont(font_);
  canvas->SetTextAlign(hAlign_);
  Rect b;
  GetBounds(b, false);
  int64_t x = 0, y = 0;
  switch (hAlign_) {
    case kLeft: x = b.x; break;
    // At x 10 and width 100 the centre anchor is 10 + 50 - 1 = 59 and the right one 109, the last
    // pixel inside the bounds.
    case kCentre: x = int64_t(b.x) + b.width / 2 - 1; break;
    case kRight: x = int64_t(b.x) + b.width - 1; break;
    default: break;
  }
  switch (vAlign_) {
    case kTop:
      canvas->SetTextVAlign(3);
      y = b.y;
      break;
    case kMiddle:
      canvas->SetTextVAlign(2);
      y = int64_t(b.y) + b.height / 2 - 1;
      break;
    case kBottom:
      canvas->SetTextVAlign(0);
      y = int64_t(b.y) + b.height - 1;
      break;
    default: break;
  }
  canvas->SetTextAlpha(AlphaByte(alpha_));
  canvas->DrawTextLines(caption_.c_str(), ClampToInt32(x), ClampToInt32(y), &layout_);
}
