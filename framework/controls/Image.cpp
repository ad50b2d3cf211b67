/*
 * Cuts a cell out of a texture, steps through the cells over time and fades the texture's alpha.
 * Texture, origin and frame size define a grid; UpdateFrameCount turns it into a cell count,
 * Update and NextFrame advance the current cell within it, and Draw turns the cell number back
 * into a row and column. The alpha goes into the surface of a borrowed texture, while the rotated
 * copy belongs to the image.
 */
#include "framework/controls/Image.h"

#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "driver/PlatformDriver.h"
#include "framework/controls/ControlAlpha.h"
#include "framework/render/Canvas.h"
#include "framework/render/Texture.h"

namespace {

// The game's random numbers are 15-bit (0 to 32767) whatever the C
// library's range.
int RandomWord() { return std::rand() & 0x7FFF; }

}  // namespace

Image::Image() : Control(kTypeImage) {}

Image::Image(uint32_t type) : Control(type) {}

Image::Image(const Image& other) : Control(other) { CopyFields(other); }

Image& Image::operator=(const Image& other) {
  // Without this test a self-assignment would delete rotated_ in CopyFields and then copy from the
  // deleted texture.
  if (this != &other) {
    Control::operator=(other);
    CopyFields(other);
  }
  return *this;
}

Image::~Image() { delete rotated_; }

void Image::CopyFields(const Image& other) {
  texture_ = other.texture_;
  frameOriginX_ = other.frameOriginX_;
  frameOriginY_ = other.frameOriginY_;
  alpha_ = other.alpha_;
  fadeTarget_ = other.fadeTarget_;
  fadeSeconds_ = other.fadeSeconds_;
  fadeElapsed_ = other.fadeElapsed_;
  frameWidth_ = other.frameWidth_;
  frameHeight_ = other.frameHeight_;
  frameCount_ = other.frameCount_;
  frameInterval_ = other.frameInterval_;
  frameTime_ = 0.0f;
  angle_ = other.angle_;
  // In the copy constructor rotated_ is still null from its initialiser, so the delete does
  // nothing there.
  delete rotated_;
  rotated_ = other.rotated_ ? new Texture(*other.rotated_) : nullptr;
  direction_ = other.direction_;
  loopMode_ = other.loopMode_;
  tag_ = other.tag_;
  currentFrame_ = other.currentFrame_;
}

void Image::SetTexture(Texture* texture) {
  texture_ = texture;
  UpdateFrameCount();
  Invalidate();
}

void Image::SetFrameOrigin(int32_t x, int32_t y) {
  frameOriginX_ = x;
  frameOriginY_ = y;
  Invalidate();
}

void Image::GetFrameOrigin(int32_t* x, int32_t* y) const {
  if (x) *x = frameOriginX_;
  if (y) *y = frameOriginY_;
}

void Image::SetFrameSize(int32_t width, int32_t height) {
  frameWidth_ = width;
  frameHeight_ = height;
  UpdateFrameCount();
  Invalidate();
}

void Image::GetFrameSize(int32_t* width, int32_t* height) const {
  if (width) *width = frameWidth_;
  if (height) *height = frameHeight_;
}

void Image::SetDirection(int32_t direction) {
  // 16383 of the 32768 possible words pick 0 and the other 16385 pick 1, close to an even chance.
  // The choice is made once, here, and direction_ never keeps the 2.
  direction_ = direction == 2 ? (RandomWord() < 16383 ? 0 : 1) : direction;
}

void Image::SetLoopMode(int32_t mode) {
  loopMode_ = mode == 2 ? (RandomWord() < 16383 ? 0 : 1) : mode;
}

void Image::SetFrame(int32_t frame) {
  if (frame == -1) {
    // With 8 cells the word 16383 gives 3.9998, cut to cell 3, and 32767 gives exactly 8, which
    // the next test brings back to 7.
    frame = static_cast<int32_t>(RandomWord() / 32767.0 * frameCount_);
    // The top of the random range would name the cell past the last one.
    if (frameCount_ > 0 && frame >= frameCount_) frame = frameCount_ - 1;
  }
  currentFrame_ = frame;
  Invalidate();
}

void Image::UpdateFrameCount() {
  SetUpdating(true);
  frameCount_ = 0;
  if (!texture_) return;
  // The whole-texture size is stored, so a texture set later is cut by that size until
  // SetFrameSize is called again.
  if (frameWidth_ < 1 || frameHeight_ < 1) {
    frameWidth_ = texture_->GetWidth();
    frameHeight_ = texture_->GetHeight();
    if (frameWidth_ < 1 || frameHeight_ < 1) return;
  }
  // Cells that do not fit whole are dropped: a 100 by 70 texture with origin 4, 0 and 32 by 32
  // cells has 96 / 32 = 3 columns and 70 / 32 = 2 rows, so 6 cells.
  int64_t columns = (int64_t(texture_->GetWidth()) - frameOriginX_) / frameWidth_;
  int64_t rows = (int64_t(texture_->GetHeight()) - frameOriginY_) / frameHeight_;
  frameCount_ = ClampToInt32(columns * rows);
}

void Image::NextFrame() {
  if (frameCount_ <= 1) {
    currentFrame_ = 0;
    return;
  }
  if (direction_ == 0) {
    // The hook runs before the step and still sees the last cell; a frame set inside it is stepped
    // on from at once.
    if (currentFrame_ == frameCount_ - 1) OnCycleEnd();
    if (++currentFrame_ >= frameCount_) {
      // With four cells a ping-pong runs 0 1 2 3 3 2 1 0 1: the upper turn holds the last cell for
      // a second step, the lower one goes straight to cell 1, which exists because the count is
      // above 1 here.
      if (loopMode_ == 1) {
        direction_ = 1;
        currentFrame_ = frameCount_ - 1;
      } else {
        currentFrame_ = 0;
      }
    }
  } else if (direction_ == 1) {
    if (currentFrame_ == 1) OnCycleEnd();
    if (--currentFrame_ < 0) {
      if (loopMode_ == 1) {
        direction_ = 0;
        currentFrame_ = 1;
      } else {
        currentFrame_ = frameCount_ - 1;
      }
    }
  }
  Invalidate();
}

void Image::OnCycleEnd() {}

void Image::SetAlpha(float alpha) {
  if (alpha != alpha_) Invalidate();
  alpha_ = ClampAlpha(alpha);
  if (texture_ && texture_->GetSurface()) texture_->SetAlpha(AlphaByte(alpha_), 1);
}

// Replaces a fade already running; seconds of 0 or less end it and leave the alpha where it is.
void Image::FadeAlpha(float target, float seconds) {
  fadeTarget_ = target;
  fadeSeconds_ = seconds;
  fadeElapsed_ = 0.0f;
  SetUpdating(true);
}

void Image::SetAngle(float degrees) {
  angle_ = degrees;
  delete rotated_;
  // Turned from the original texture each time, so repeated calls do not add up their angles.
  rotated_ = new Texture();
  if (texture_ && texture_->GetSurface()) {
    rotated_->SetSurface(PlatformDriver::RotateSurface(texture_->GetSurface(), degrees, 1));
  }
}

bool Image::TakesMotion() const { return typeid(*this) != typeid(Image); }

// typeid compares the exact type, so a derived image, whose Update may do more than ImageIdle
// knows of, answers false.
bool Image::CanRest() const { return typeid(*this) == typeid(Image); }

void Image::Update(float seconds) {
  if (fadeSeconds_ > 0.0f) {
    fadeElapsed_ += seconds;
    if (fadeElapsed_ >= fadeSeconds_) {
      SetAlpha(fadeTarget_);
      fadeTarget_ = alpha_;
      fadeSeconds_ = 0.0f;
      fadeElapsed_ = 0.0f;
    } else {
      // The share of the whole time is applied to the distance still left, so the curve is not
      // linear: from 1 to 0 over 1 second in steps of 0.25 the alpha goes 0.75, 0.375, 0.09375, 0.
      SetAlpha(alpha_ + (fadeTarget_ - alpha_) * (fadeElapsed_ / fadeSeconds_));
    }
  }
  if (frameCount_ > 0 && frameInterval_ > 0.0f) {
    frameTime_ += seconds;
    // A long update steps several cells and carries the rest over: 0.625 seconds at an interval of
    // 0.25 makes two steps and keeps 0.125.
    while (frameTime_ >= frameInterval_) {
      float left = frameTime_ - frameInterval_;
      if (!(left < frameTime_)) {
        // An interval below the float's resolution (or an endless time)
        // would never use the time up: keep only what is left of a cell.
        frameTime_ = std::isfinite(frameTime_) ? std::fmod(frameTime_, frameInterval_) : 0.0f;
        break;
      }
      frameTime_ = left;
      NextFrame();
    }
  }
}

void Image::Draw(Canvas* canvas) {
  if (!canvas || !texture_ || frameWidth_ < 1 || frameHeight_ < 1) return;
  int64_t columns = (int64_t(texture_->GetWidth()) - frameOriginX_) / frameWidth_;
  // An origin beyond the texture leaves no column to cut cells from.
  if (columns < 1) return;
  // Cells are numbered row by row. With 3 columns, origin 4, 0 and 32 by 32 cells, cell 5 is row
  // 1, column 2, cut at x 68, y 32.
  int64_t row = currentFrame_ / columns;
  int64_t column = currentFrame_ % columns;
  int32_t sourceX = ClampToInt32(frameOriginX_ + column * frameWidth_);
  int32_t sourceY = ClampToInt32(frameOriginY_ + row * frameHeight_);
  Rect b;
  GetBounds(b, false);
  if (angle_ == 0.0f) {
    canvas->DrawTexture(texture_, sourceX, sourceY, frameWidth_, frameHeight_, b.x, b.y);
  } else if (rotated_) {
    canvas->DrawTexture(rotated_, sourceX, sourceY, rotated_->GetWidth(), rotated_->GetHeight(),
                        b.x, b.y);
  }
}
