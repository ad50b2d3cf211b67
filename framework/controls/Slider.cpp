/*
 * Turns pointer motion into a knob position and that position into an integer value, and goes the
 * other way when code sets the value. HandleEvent drives the knob states: a left press on the knob
 * starts a drag, each motion then goes through Drag, and the left release ends it. The travel in
 * pixels comes from the texture widths, so it depends on which knob texture is measured. Sums that
 * could overflow are done in int64_t or double and saturated on the way back to int32_t.
 */
#include "framework/controls/Slider.h"

#include <cmath>

#include "framework/controls/Sfx.h"
#include "framework/core/Event.h"
#include "framework/render/Canvas.h"
#include "framework/render/Texture.h"

namespace {

int32_t Width(const Texture* texture) { return texture ? texture->GetWidth() : 0; }
int32_t Height(const Texture* texture) { return texture ? texture->GetHeight() : 0; }

// RoundToInt over doubles, so the arithmetic of wide ranges stays exact.
int32_t RoundWide(double value) {
  // NaN and both ends are settled first, because casting a double that does not fit the integer
  // type is undefined. 2.5 gives 3, while -2.5 leaves a fraction of -0.5 and so stays at -2.
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  double whole = std::trunc(value);
  int64_t result = static_cast<int64_t>(whole);
  if (value - whole >= 0.5) ++result;
  return ClampToInt32(result);
}

// The low end wins when the ends are swapped.
int64_t Clamp(int64_t v, int64_t low, int64_t high) {
  if (v > high) v = high;
  // Testing the low end last is what lets it win: with low 10 and high 0, a 5 becomes 0 and then
  // 10.
  if (v < low) v = low;
  return v;
}

}  // namespace

int32_t RoundToInt(float value) { return RoundWide(value); }

Slider::Slider() : Control(kTypeSlider) {}

Slider::Slider(uint32_t type) : Control(type) {}

Slider::Slider(const Slider& other) : Control(kTypeSlider) { CopyFields(other); }

Slider& Slider::operator=(const Slider& other) {
  if (this != &other) CopyFields(other);
  return *this;
}

Slider::~Slider() = default;

// Textures and sound are copied as pointers, so both sliders use the same ones. The knob state and
// grab offset come along too: a copy of a slider in mid-drag is itself in mid-drag.
void Slider::CopyFields(const Slider& other) {
  type_ = other.type_;
  min_ = other.min_;
  max_ = other.max_;
  value_ = other.value_;
  track_ = other.track_;
  for (int i = 0; i < kKnobStateCount; ++i) knobs_[i] = other.knobs_[i];
  knobState_ = other.knobState_;
  knobPosition_ = other.knobPosition_;
  grabOffset_ = other.grabOffset_;
  clickSound_ = other.clickSound_;
  knobOffsetX_ = other.knobOffsetX_;
  knobOffsetY_ = other.knobOffsetY_;
  trackOffsetX_ = other.trackOffsetX_;
  trackOffsetY_ = other.trackOffsetY_;
}

void Slider::SetType(int32_t type) {
  type_ = type;
  Invalidate();
}

// The stored value is not clamped to the new ends here; SetValue and Drag do that.
void Slider::SetRange(int32_t min, int32_t max) {
  min_ = min;
  max_ = max;
  Invalidate();
}

void Slider::GetRange(int32_t* min, int32_t* max) const {
  if (min) *min = min_;
  if (max) *max = max_;
}

int32_t Slider::Range(int32_t knobState) const {
  Texture* knob = knobState >= 0 && knobState < kKnobStateCount ? knobs_[knobState] : nullptr;
  // A track 240 wide with a knob 40 wide leaves 200 pixels of travel. The result is negative when
  // the knob is the wider one.
  return ClampToInt32(int64_t(Width(track_)) - Width(knob));
}

double Slider::Scale(int32_t range) const {
  // A range of one value has no pixels per step: the knob stays at the left.
  if (max_ == min_) return 0.0;
  // 200 pixels for values 0 to 10 give 20 pixels a step. Each end is widened before the
  // subtraction, since max - min may not fit an int32_t.
  return double(range) / (double(max_) - double(min_));
}

void Slider::SetValue(int32_t value) {
  // Measured with the knob of the current state, whereas Drag measures the dragged one; knob
  // textures of unequal width therefore place the same value differently.
  double scale = Scale(Range(knobState_));
  value_ = ClampToInt32(Clamp(value, min_, max_));
  knobPosition_ = RoundWide((double(value_) - min_) * scale);
  Invalidate();
}

void Slider::SetBackTexture(Texture* texture) {
  track_ = texture;
  Invalidate();
}

void Slider::SetKnobTexture(Texture* texture, int32_t knobState) {
  if (knobState < 0 || knobState >= kKnobStateCount) return;
  knobs_[knobState] = texture;
  Invalidate();
}

Texture* Slider::GetKnobTexture(int32_t knobState) const {
  return knobState >= 0 && knobState < kKnobStateCount ? knobs_[knobState] : nullptr;
}

void Slider::SetSfx(int32_t slot, Sfx* sfx) {
  if (slot == 0) clickSound_ = sfx;
}

Sfx* Slider::GetSfx(int32_t slot) const { return slot == 0 ? clickSound_ : nullptr; }

void Slider::SetKnobOffset(int32_t x, int32_t y) {
  knobOffsetX_ = x;
  knobOffsetY_ = y;
}

void Slider::GetKnobOffset(int32_t* x, int32_t* y) const {
  if (x) *x = knobOffsetX_;
  if (y) *y = knobOffsetY_;
}

void Slider::SetBackOffset(int32_t x, int32_t y) {
  trackOffsetX_ = x;
  trackOffsetY_ = y;
}

void Slider::GetBackOffset(int32_t* x, int32_t* y) const {
  if (x) *x = trackOffsetX_;
  if (y) *y = trackOffsetY_;
}

Rect Slider::GetKnobRect() {
  Rect b;
  GetBounds(b, false);
  Texture* knob = GetKnobTexture(knobState_);
  return Rect(ClampToInt32(int64_t(b.x) + knobPosition_), b.y, Width(knob), Height(knob));
}

void Slider::OnValueChanged() {}

void Slider::Drag(int32_t pointerX) {
  Rect b;
  GetBounds(b, false);
  int32_t range = Range(kKnobDragged);
  // Taking off the grab offset keeps the grabbed pixel under the pointer. With bounds at 100 and
  // the knob at 40, a press at 146 stores 6; a motion to 156 then gives 50.
  int64_t x = int64_t(pointerX) - grabOffset_ - b.x;
  if (type_ == kDiscrete) {
    double scale = Scale(range);
    // Without a scale every position snaps to min.
    int64_t steps = scale != 0.0 ? RoundWide(double(x) / scale) : 0;
    int64_t value = Clamp(int64_t(min_) + steps, min_, max_);
    value_ = ClampToInt32(value);
    knobPosition_ = RoundWide((double(value_) - min_) * scale);
  } else {
    knobPosition_ = ClampToInt32(Clamp(x, 0, range));
  }
  // A track no wider than the knob has no positions between the ends.
  double fraction = range != 0 ? double(knobPosition_) / range : 0.0;
  // Both modes derive the final value from the knob's position. In smooth mode, position 50 of 200
  // over 0 to 10 is 2.5, which becomes 3.
  value_ = RoundWide(min_ + (double(max_) - min_) * fraction);
  OnValueChanged();
}

bool Slider::HandleEvent(const Event& event) {
  auto inKnob = [this](int64_t px, int64_t py) {
    Rect k = GetKnobRect();
    // Right and bottom edges are exclusive, so a knob without a texture, 0 by 0, is never hit.
    return k.x <= px && px < int64_t(k.x) + k.width && k.y <= py && py < int64_t(k.y) + k.height;
  };
  switch (event.type) {
    case Event::kMouseMotion:
      // No hit test during a drag: the knob keeps following a pointer that has left it.
      if (knobState_ == kKnobDragged) {
        Drag(event.motion.x);
        Invalidate();
        return true;
      }
      if (inKnob(event.motion.x, event.motion.y)) {
        knobState_ = kKnobHover;
        Invalidate();
        return true;
      }
      knobState_ = kKnobNormal;
      Invalidate();
      return false;
    case Event::kMouseButtonDown:
      if (event.button.button != Event::kButtonLeft || !inKnob(event.button.x, event.button.y)) {
        return false;
      }
      knobState_ = kKnobDragged;
      grabOffset_ = ClampToInt32(int64_t(event.button.x) - GetKnobRect().x);
      if (clickSound_) clickSound_->Play();
      Invalidate();
      return true;
    case Event::kMouseButtonUp:
      if (event.button.button != Event::kButtonLeft || knobState_ != kKnobDragged) return false;
      // The hit test runs before the assignment, so it still measures the dragged texture.
      knobState_ = inKnob(event.button.x, event.button.y) ? kKnobHover : kKnobNormal;
      Invalidate();
      return true;
    default:
      return false;
  }
}

void Slider::Draw(Canvas* canvas) {
  if (!canvas) return;
  Rect b;
  GetBounds(b, false);
  if (track_) {
    canvas->DrawTexture(track_, 0, 0, b.width, b.height,
                        ClampToInt32(int64_t(b.x) + trackOffsetX_),
                        ClampToInt32(int64_t(b.y) + trackOffsetY_));
  }
  // Drawn after the track so that the knob lies on top.
  Texture* knob = GetKnobTexture(knobState_);
  if (knob) {
    Rect k = GetKnobRect();
    canvas->DrawTexture(knob, 0, 0, k.width, k.height, ClampToInt32(int64_t(k.x) + knobOffsetX_),
                        ClampToInt32(int64_t(k.y) + knobOffsetY_));
  }
}
