#include "game/elements/EyeSpyImage.h"

#include "driver/PlatformDriver.h"
#include "framework/controls/ControlAlpha.h"
#include "framework/core/Container.h"
#include "framework/render/Canvas.h"
#include "framework/render/Texture.h"
#include "game/elements/EyeSpySet.h"
#include "game/elements/GameElementFactory.h"

namespace {

// Updates per half pulse are the half pulse's seconds over this.
const float kPulseTick = 0.04f;
const float kPulseScale = 1.25f;
const float kHalfPulse = 0.2f;
const float kRiseStep = 0.5f;
const float kFastestRise = -10.0f;
// Sums of float steps land a hair short of their end.
const float kScaleSlack = 1e-4f;

// The integer part, plus one when the fraction is at least one half.
int32_t RoundHalfUp(float value) {
  int32_t whole = static_cast<int32_t>(value);
  if (value - static_cast<float>(whole) >= 0.5f) ++whole;
  return whole;
}

}  // namespace

EyeSpyImage::EyeSpyImage() : Image(kTypeEyeSpyImage) {}

EyeSpyImage::~EyeSpyImage() { delete scaledTexture_; }

bool EyeSpyImage::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 9; }

void EyeSpyImage::SetSet(EyeSpySet* set) {
  set_ = set;
  Invalidate();
}

void EyeSpyImage::StartFoundAnimation() {
  Node* parent = GetParent();
  if (!parent || !parent->IsA(kTypeContainer)) return;
  Rect b;
  GetBounds(b, false);
  centre_ = Point(b.x + b.width / 2, b.y + b.height / 2);
  // Drawn above the whole scene while it pulses and rises; without an area
  // above it the picture stays where it is.
  Node* area = parent->GetParent();
  while (area && !area->IsA(kTypeEyeSpyArea)) area = area->GetParent();
  if (area) {
    home_ = static_cast<Container*>(parent);
    static_cast<Container*>(area)->AddChild(this);
  }
  found_ = 1;
  SetUpdating(true);
  phase_ = 1;
  pulses_ = 0;
  halfPulse_ = kHalfPulse;
  scaleFrom_ = 1.0f;
  scaleTo_ = kPulseScale;
  scaleStep_ = (kPulseScale - 1.0f) / (kHalfPulse / kPulseTick);
  scale_ = 1.0f;
  savedY_ = b.y;
  alphaAtFind_ = GetAlpha();
  Invalidate();
}

void EyeSpyImage::SetFound() {
  StartFoundAnimation();
  gone_ = 1;
  ReturnToContainer();
}

// Without a home the picture never left its container and stays there.
void EyeSpyImage::ReturnToContainer() {
  if (!home_) return;
  Container* home = home_;
  home_ = nullptr;
  DetachFromParent();
  home->AddChild(this);
}

void EyeSpyImage::Collect() {
  ClearFlag(kFlagsShown);
  ReturnToContainer();
  gone_ = 1;
  if (set_) set_->OnPictureGone();
}

void EyeSpyImage::Restore() {
  if (!found_) return;
  ReturnToContainer();
  Rect b;
  GetBounds(b, false);
  delay_ = kRiseDelay;
  phase_ = 0;
  scale_ = 0.0f;
  SetPosition(b.x, savedY_);
  savedY_ = 0;
  found_ = 0;
  gone_ = 0;
  SetFlag(kFlagUpdate | kFlagRender, true);
}

void EyeSpyImage::Update(float seconds) {
  Image::Update(seconds);
  if (!found_) return;

  delay_ -= seconds;
  if (delay_ <= 0.0f) {
    velocity_ -= kRiseStep;
    if (velocity_ < kFastestRise) velocity_ = kFastestRise;
    Rect b;
    GetBounds(b, false);
    int32_t y = b.y + static_cast<int32_t>(velocity_);
    SetPosition(b.x, y);
    if (y < -b.height && !gone_) {
      ClearFlag(kFlagsShown);
      ReturnToContainer();
      gone_ = 1;
      if (set_) set_->OnPictureGone();
    }
  }

  if (gone_ || phase_ == 0) return;
  if (phase_ == 1) {
    scale_ += scaleStep_;
    if (scale_ > scaleTo_ - kScaleSlack) scale_ = scaleTo_;
    if (scale_ >= scaleTo_) {
      phase_ = 2;
      scaleFrom_ = scaleTo_;
      scaleTo_ = 1.0f;
      scaleStep_ = (1.0f - scaleFrom_) / (halfPulse_ / kPulseTick);
    }
  } else if (phase_ == 2) {
    scale_ += scaleStep_;
    if (scale_ < scaleTo_ + kScaleSlack) scale_ = scaleTo_;
    if (scale_ <= scaleTo_) {
      ++pulses_;
      if (pulses_ >= 2) {
        phase_ = 0;
        scale_ = scaleTo_;
        Texture* texture = GetTexture();
        SetSize(texture ? texture->GetWidth() : 0, texture ? texture->GetHeight() : 0);
      } else {
        phase_ = 1;
        scaleFrom_ = scaleTo_;
        scaleTo_ = kPulseScale;
        scaleStep_ = (kPulseScale - scaleFrom_) / (halfPulse_ / kPulseTick);
      }
    }
  }
  Texture* texture = GetTexture();
  float width = texture ? texture->GetWidth() * scale_ : 0.0f;
  float height = texture ? texture->GetHeight() * scale_ : 0.0f;
  SetBounds(RoundHalfUp(centre_.x - width * 0.5f), RoundHalfUp(centre_.y - height * 0.5f),
            static_cast<int32_t>(width), static_cast<int32_t>(height), true);
}

void EyeSpyImage::Draw(Canvas* canvas) {
  Texture* texture = GetTexture();
  const int alpha = AlphaByte(alphaAtFind_);
  if (texture) texture->SetAlpha(alpha, 1);
  if (scale_ == 0.0f || scale_ == 1.0f || !texture) {
    Image::Draw(canvas);
    return;
  }
  int32_t width = RoundHalfUp(texture->GetWidth() * scale_);
  int32_t height = RoundHalfUp(texture->GetHeight() * scale_);
  DriverSurface* source = texture->GetSurface();
  const float angle = GetAngle();
  if (!scaledTexture_ || !source || scaledFrom_ != source || scaledScale_ != scale_ ||
      scaledAngle_ != angle) {
    delete scaledTexture_;
    scaledTexture_ = nullptr;
    DriverSurface* surface =
        source ? PlatformDriver::RotozoomSurface(source, angle, scale_, scale_, 1) : nullptr;
    if (!surface) return;
    scaledTexture_ = new Texture();
    scaledTexture_->SetSurface(surface);
    scaledFrom_ = source;
    scaledScale_ = scale_;
    scaledAngle_ = angle;
  }
  // The copy is drawn as translucent as the picture was when found (set at
  // each draw: a copy kept from before a put-back may meet a new find).
  scaledTexture_->SetAlpha(alpha, 1);
  // The bounds take the copy's rounded size, so that the next update
  // repaints all of it; once they have it, a draw for another dirty
  // rectangle, or in a frame without an update, repaints nothing more.
  Rect b;
  GetBounds(b, false);
  if (b.width != width || b.height != height) SetBounds(b.x, b.y, width, height, true);
  if (canvas) canvas->DrawTexture(scaledTexture_, 0, 0, width, height, b.x, b.y);
}
