/*
 * Counts play time toward a limit and turns the whole seconds left into notices and a caption.
 * When a step changes the whole second, Update asks for a repaint and runs CheckWarnings, which
 * reports through Send, and only then adds the step.
 */
#include "game/elements/Clock.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "framework/core/Region.h"
#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "game/app/Game.h"
#include "game/elements/GameElementFactory.h"

Clock::Clock() : Control(kTypeGameClock) {
  label_.SetHAlign(Label::kLeft);
  label_.SetVAlign(Label::kMiddle);
}

Clock::~Clock() {}

bool Clock::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void Clock::SetElapsed(float seconds) {
  elapsed_ = seconds;
  Invalidate();
}

int64_t Clock::WholeSeconds(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0f) return 0;
  // The bound is tested before the conversion because converting a float beyond the integer's
  // range is undefined; infinity and NaN were answered above.
  if (seconds >= float(INT32_MAX)) return INT32_MAX;
  return int64_t(seconds);
}

// Without a hook the owner is used unchecked, so a caller must make sure that one of them is set,
// as CheckWarnings does.
void Clock::Send(int32_t code) {
  if (hook_) {
    hook_(hookContext_, code);
  } else if (code == 0) {
    owner_->OnTimeUp();
  } else {
    owner_->OnTimeWarning(code);
  }
}

void Clock::CheckWarnings() {
  if (!owner_ && !hook_) return;
  if (elapsed_ >= limit_) {
    Send(0);
    return;
  }
  // Both times are cut to whole seconds first: a limit of 600 and 420.3 elapsed leave 180, which
  // sends code 3.
  switch (WholeSeconds(limit_) - WholeSeconds(elapsed_)) {
    case 180: Send(3); break;
    case 120: Send(2); break;
    case 60: Send(1); break;
    case 10: Send(4); break;
    default: break;
  }
}

void Clock::Update(float seconds) {
  if (WholeSeconds(elapsed_ + seconds) % 60 != WholeSeconds(elapsed_) % 60) {
    Invalidate();
    // The owner may move or pause the clock; elapsed is added after.
    CheckWarnings();
  }
  if (!paused_) elapsed_ += seconds;
}

std::string Clock::GetCaption() const {
  int64_t t = WholeSeconds(limit_) - WholeSeconds(elapsed_);
  if (t < 0) t = 0;
  if (owner_ && owner_->IsUnlimitedMode()) t = WholeSeconds(elapsed_);
  char text[64];
  // The precision of 2 pads each part with zeros: 3725 seconds give "01:02:05".
  std::snprintf(text, sizeof text, "%.02lld:%.02lld:%.02lld", (long long)(t / 3600),
                (long long)(t / 60 % 60), (long long)(t % 60));
  return text;
}

void Clock::Draw(Canvas* canvas) {
  Rect bounds;
  GetBounds(bounds, false);
  label_.SetBounds(bounds.x, bounds.y, bounds.width, bounds.height, true);
  label_.InvalidateRegion(Region(bounds));
  label_.SetCaption(GetCaption());
  label_.Paint(canvas);
}

void GameElementFactory::ReadClockAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  if (pass != 1) return;
  static_cast<Clock*>(node)->SetFont(FindFont(ids, AttributeText(attributes, "font")));
}
