// ImageFader: a hover highlight. Its image's alpha moves towards one value
// while the pointer is inside a hotspot (a circle or a rectangle) and
// towards another while it is outside, and up to two labels fade in and out
// with it. It draws nothing itself; none of its pointers is owned.
#pragma once

#include <cstdint>

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class Image;
class Label;

class ImageFader : public Control {
 public:
  enum : int32_t { kCircle = 0, kRectangle = 1 };

  ImageFader();
  ~ImageFader() override;

  bool IsA(uint32_t code) const override;
  // Moves the image's alpha towards the target by the speed.
  void Update(float seconds) override;
  // Mouse motion sets the target from the hotspot; never takes the event.
  bool HandleEvent(const Event& event) override;

  void SetImage(Image* image) { image_ = image; }
  Image* GetImage() const { return image_; }
  void SetHotspotKind(int32_t kind) { hotspotKind_ = kind; }
  int32_t GetHotspotKind() const { return hotspotKind_; }
  // Relative to the image's position (to the parent's origin without one).
  void SetHotspotRect(int32_t x, int32_t y, int32_t width, int32_t height) {
    hotspotRect_ = Rect(x, y, width, height);
  }
  const Rect& GetHotspotRect() const { return hotspotRect_; }
  void SetHotspotCentre(int32_t x, int32_t y) { centre_ = Point(x, y); }
  const Point& GetHotspotCentre() const { return centre_; }
  void SetRadius(float radius) { radius_ = radius; }
  float GetRadius() const { return radius_; }
  // The image's alpha while the pointer is inside, and outside.
  void SetHotspotAlpha(float alpha) { hotspotAlpha_ = alpha; }
  float GetHotspotAlpha() const { return hotspotAlpha_; }
  void SetOuterAlpha(float alpha) { outerAlpha_ = alpha; }
  float GetOuterAlpha() const { return outerAlpha_; }
  // Alpha change per update; 0 or less jumps at once.
  void SetSpeed(float speed) { speed_ = speed; }
  float GetSpeed() const { return speed_; }
  void SetLabel(Label* label) { label_ = label; }
  Label* GetLabel() const { return label_; }
  void SetLabel2(Label* label) { label2_ = label; }
  Label* GetLabel2() const { return label2_; }
  // The alpha the labels fade to.
  void SetLabelAlpha(float alpha) { labelAlpha_ = alpha; }
  float GetLabelAlpha() const { return labelAlpha_; }
  float GetCurrentAlpha() const { return currentAlpha_; }
  float GetTargetAlpha() const { return targetAlpha_; }
  bool IsInside() const { return inside_; }

 private:
  Image* image_ = nullptr;
  Label* label_ = nullptr;
  Label* label2_ = nullptr;
  int32_t hotspotKind_ = kCircle;
  Rect hotspotRect_;
  Point centre_;
  float radius_ = 0.0f;
  float hotspotAlpha_ = 0.0f;
  float outerAlpha_ = 0.0f;
  float speed_ = 0.0f;
  float currentAlpha_ = 0.0f;
  float targetAlpha_ = 0.0f;
  float labelAlpha_ = 1.0f;
  bool inside_ = false;
};
