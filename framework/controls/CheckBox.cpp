/*
 * Moves one of four states along on mouse events and draws that state's texture. HandleEvent tests
 * the pointer against a hit rectangle lying relative to the bounds, changes the state and
 * invalidates; Draw later reads the same state to pick texture and offset. The hit rectangle
 * follows the size of the bounds until one is set explicitly. Textures and sounds are borrowed
 * pointers, so copies share them.
 */
#include "framework/controls/CheckBox.h"

#include "framework/controls/Sfx.h"
#include "framework/core/Event.h"
#include "framework/render/Canvas.h"
#include "framework/render/Texture.h"

namespace {

bool ValidState(int32_t state) { return state >= 0 && state < CheckBox::kStateCount; }

}  // namespace

CheckBox::CheckBox() : Control(kTypeCheckBox) {}

// The base is built from the type alone, so the other's Control part is not passed on. The hit
// rectangle is; unless it was set explicitly, the next bounds change replaces it.
CheckBox::CheckBox(const CheckBox& other) : Control(kTypeCheckBox) { CopyFields(other); }

CheckBox& CheckBox::operator=(const CheckBox& other) {
  if (this != &other) CopyFields(other);
  return *this;
}

CheckBox::~CheckBox() = default;

void CheckBox::CopyFields(const CheckBox& other) {
  state_ = other.state_;
  for (int i = 0; i < kStateCount; ++i) {
    textures_[i] = other.textures_[i];
    offsetX_[i] = other.offsetX_[i];
    offsetY_[i] = other.offsetY_[i];
  }
  clickSound_ = other.clickSound_;
  onSound_ = other.onSound_;
  hitRectSet_ = other.hitRectSet_;
  hitRect_ = other.hitRect_;
}

void CheckBox::SetState(int32_t state) {
  state_ = state;
  Invalidate();
}

void CheckBox::SetTexture(int32_t state, Texture* texture) {
  if (!ValidState(state)) return;
  textures_[state] = texture;
  Invalidate();
}

Texture* CheckBox::GetTexture(int32_t state) const {
  return ValidState(state) ? textures_[state] : nullptr;
}

void CheckBox::SetHitRect(int32_t x, int32_t y, int32_t width, int32_t height) {
  hitRect_ = Rect(x, y, width, height);
  hitRectSet_ = true;
}

void CheckBox::SetStateOffset(int32_t state, int32_t x, int32_t y) {
  if (!ValidState(state)) return;
  offsetX_[state] = x;
  offsetY_[state] = y;
  Invalidate();
}

void CheckBox::GetStateOffset(int32_t state, int32_t* x, int32_t* y) const {
  if (!ValidState(state)) return;
  if (x) *x = offsetX_[state];
  if (y) *y = offsetY_[state];
}

void CheckBox::OnBoundsChanged(int32_t, int32_t, int32_t width, int32_t height) {
  if (!hitRectSet_) hitRect_ = Rect(0, 0, width, height);
}

// Input comes through here so that motion which leaves the state alone causes no repaint.
void CheckBox::ChangeState(int32_t state) {
  if (state == state_) return;
  state_ = state;
  Invalidate();
}

bool CheckBox::HandleEvent(const Event& event) {
  Rect b;
  GetBounds(b, false);
  // Summed in 64 bits so that bounds near the int32 limits cannot overflow. The far edges are
  // exclusive: left 10 and width 20 accept x from 10 to 29.
  int64_t left = int64_t(b.x) + hitRect_.x;
  int64_t top = int64_t(b.y) + hitRect_.y;
  auto inside = [&](int64_t px, int64_t py) {
    return left <= px && px < left + hitRect_.width && top <= py && py < top + hitRect_.height;
  };
  if (event.type == Event::kMouseMotion) {
    if (inside(event.motion.x, event.motion.y)) {
      if (state_ == kOff) ChangeState(kOffHover);
      if (state_ == kOn) ChangeState(kOnHover);
      return true;
    }
    if (state_ == kOffHover) ChangeState(kOff);
    if (state_ == kOnHover) ChangeState(kOn);
    return false;
  }
  if (event.type == Event::kMouseButtonDown && event.button.button == Event::kButtonLeft &&
      inside(event.button.x, event.button.y)) {
    // A press lands on the plain states, not the hover ones; the next motion inside adds the
    // hover. From state 1 a press gives 3, motion then gives 2, and another press gives 0.
    if (state_ == kOff || state_ == kOffHover) {
      if (onSound_) onSound_->Play();
      state_ = kOn;
    } else if (state_ == kOnHover || state_ == kOn) {
      state_ = kOff;
    }
    if (clickSound_) clickSound_->Play();
    Invalidate();
    return true;
  }
  return false;
}

void CheckBox::Draw(Canvas* canvas) {
  if (!canvas || !ValidState(state_) || !textures_[state_]) return;
  Rect b;
  GetBounds(b, false);
  // The state's offset moves only the destination; the source is cut from the texture's top left
  // corner at the size of the bounds.
  canvas->DrawTexture(textures_[state_], 0, 0, b.width, b.height,
                      ClampToInt32(int64_t(b.x) + offsetX_[state_]),
                      ClampToInt32(int64_t(b.y) + offsetY_[state_]));
}
