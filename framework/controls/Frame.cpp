/*
 * Holds a colour and an alpha as plain integers and hands them, with the bounds, to the canvas on
 * each Draw. The setters only store and invalidate, so a change shows at the next repaint.
 */
#include "framework/controls/Frame.h"

#include "framework/render/Canvas.h"

Frame::Frame() : Control(kTypeFrame) {}

Frame::Frame(uint32_t type) : Control(type) {}

Frame::Frame(const Frame& other)
    : Control(kTypeFrame), red_(other.red_), green_(other.green_), blue_(other.blue_),
      alpha_(other.alpha_) {}

Frame& Frame::operator=(const Frame& other) {
  red_ = other.red_;
  green_ = other.green_;
  blue_ = other.blue_;
  alpha_ = other.alpha_;
  return *this;
}

Frame::~Frame() = default;

void Frame::SetColor(int32_t red, int32_t green, int32_t blue) {
  red_ = red;
  green_ = green;
  blue_ = blue;
  Invalidate();
}

void Frame::GetColor(int32_t* red, int32_t* green, int32_t* blue) const {
  if (red) *red = red_;
  if (green) *green = green_;
  if (blue) *blue = blue_;
}

void Frame::SetAlpha(int32_t alpha) {
  alpha_ = alpha;
  Invalidate();
}

void Frame::Draw(Canvas* canvas) {
  if (!canvas) return;
  Rect b;
  GetBounds(b, false);
  // The fill takes only a rectangle, so colour and alpha must be set on the canvas first.
  canvas->SetColor(red_, green_, blue_);
  canvas->SetAlpha(alpha_);
  canvas->FillRect(b);
}
