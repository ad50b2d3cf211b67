// EyeSpyImage: the game's "eyespyimage" element, one hidden picture of a
// scene. When found it pulses, rises off the top of the screen and is put
// back, hidden, in its container.
//
// Owned: the scaled copy drawn while pulsing. Not owned: the set, the home
// container.
#pragma once

#include <cstdint>

#include "driver/PlatformDriver.h"
#include "framework/controls/Image.h"
#include "framework/core/Geometry.h"
#include "game/elements/GameTypeCodes.h"

class Container;
class EyeSpySet;
class Texture;

class EyeSpyImage final : public Image {
 public:
  // Pointer motion changes nothing here.
  bool TakesMotion() const override { return false; }
  // Seconds between the find and the rise.
  static constexpr float kRiseDelay = 0.85f;

  EyeSpyImage();
  EyeSpyImage(const EyeSpyImage&) = delete;
  EyeSpyImage& operator=(const EyeSpyImage&) = delete;
  // Deletes the scaled copy.
  ~EyeSpyImage() override;

  bool IsA(uint32_t code) const override;
  // Rise and pulse of a found picture, after the image's own update.
  void Update(float seconds) override;
  // Idle while not found, when the image's own update has nothing to do.
  bool CanRest() const override { return true; }
  bool UpdateIdle() const override { return !found_ && ImageIdle(); }
  // The scaled copy while pulsing, else the image's draw.
  void Draw(Canvas* canvas) override;

  // Hit (or restored as found).
  bool IsFound() const { return found_ != 0; }
  // Left the scene: risen off the top, collected, or applied from a record.
  bool IsGone() const { return gone_ != 0; }
  // The set that lists this picture; stores and invalidates.
  void SetSet(EyeSpySet* set);
  EyeSpySet* GetSet() const { return set_; }
  // The container the picture came from while it lives in the area.
  Container* GetHome() const { return home_; }
  float GetDelay() const { return delay_; }
  float GetVelocity() const { return velocity_; }
  int32_t GetSavedY() const { return savedY_; }
  float GetScale() const { return scale_; }

  // The pulse and rise of a hit picture.
  void StartFoundAnimation();
  // Found and gone at once (a record applied on scene entry).
  void SetFound();
  // Out of its parent and, with a home, back into it as the last child.
  void ReturnToContainer();
  // Hidden, back home, gone; its set is told.
  void Collect();
  // A found picture back to idle at the place it was found.
  void Restore();

 private:
  uint8_t found_ = 0;
  float velocity_ = 0.0f;
  EyeSpySet* set_ = nullptr;
  float delay_ = kRiseDelay;
  int32_t savedY_ = 0;
  float alphaAtFind_ = 1.0f;
  uint8_t gone_ = 0;
  Container* home_ = nullptr;
  // The scaled, turned copy last drawn, and what it was made from: drawn
  // again while those stay the same.
  Texture* scaledTexture_ = nullptr;
  DriverSurface* scaledFrom_ = nullptr;
  float scaledScale_ = 0.0f;
  float scaledAngle_ = 0.0f;
  int32_t phase_ = 0;
  int32_t pulses_ = 0;
  float halfPulse_ = 0.0f;
  float scaleFrom_ = 0.0f;
  float scaleTo_ = 0.0f;
  float scaleStep_ = 0.0f;
  Point centre_;
  float scale_ = 0.0f;
};
