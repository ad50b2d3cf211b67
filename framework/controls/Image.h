// Image: the control that shows a texture, either whole, as one cell of a
// sprite sheet, or as an animation stepping through the sheet's cells. The
// alpha lives in the texture's surface, so images sharing a texture share
// it. A rotated copy of the texture can be shown instead of the original.
#pragma once

#include <cstdint>

#include "framework/core/Control.h"

class Canvas;
class Texture;

class Image : public Control {
 public:
  Image();
  // The base constructor of the game's image classes.
  explicit Image(uint32_t type);
  // Every field is copied except that the frame time restarts at 0; the
  // copy holds its own rotated copy sharing the same surface.
  Image(const Image& other);
  Image& operator=(const Image& other);
  // Deletes the rotated copy; the texture is not touched.
  ~Image() override;

  // Steps the alpha fade and the animation.
  void Update(float seconds) override;
  // False for a plain image only: it takes no events.
  bool TakesMotion() const override;
  // For a plain image only; it is idle as ImageIdle tells.
  bool CanRest() const override;
  bool UpdateIdle() const override { return ImageIdle(); }
  // The current cell (or the rotated copy) at the image's position.
  void Draw(Canvas* canvas) override;
  // Called at the end of each animation pass; empty here.
  virtual void OnCycleEnd();

  // Not owned. Recomputes the frame count and invalidates.
  void SetTexture(Texture* texture);
  Texture* GetTexture() const { return texture_; }
  // Pixel position of cell 0; invalidates, the frame count is kept.
  void SetFrameOrigin(int32_t x, int32_t y);
  void GetFrameOrigin(int32_t* x, int32_t* y) const;
  // Recomputes the frame count and invalidates. Below 1 means the whole
  // texture is one cell.
  void SetFrameSize(int32_t width, int32_t height);
  void GetFrameSize(int32_t* width, int32_t* height) const;
  int32_t GetFrameWidth() const { return frameWidth_; }
  int32_t GetFrameHeight() const { return frameHeight_; }
  int32_t GetFrameCount() const { return frameCount_; }
  // Seconds per cell; 0 stops the animation.
  void SetFrameInterval(float seconds) {
    frameInterval_ = seconds;
    SetUpdating(true);
  }
  float GetFrameInterval() const { return frameInterval_; }
  // 0 forward, 1 backward; 2 picks one of the two at random.
  void SetDirection(int32_t direction);
  int32_t GetDirection() const { return direction_; }
  // 0 wrap around, 1 ping-pong; 2 picks one of the two at random.
  void SetLoopMode(int32_t mode);
  int32_t GetLoopMode() const { return loopMode_; }
  // -1 picks a random cell; invalidates.
  void SetFrame(int32_t frame);
  int32_t GetFrame() const { return currentFrame_; }
  // One animation step in the current direction and loop mode.
  void NextFrame();
  // Kept for the game; the image never reads it.
  void SetTag(int32_t tag) { tag_ = tag; }
  int32_t GetTag() const { return tag_; }

  // Clamped to 0..1 and written into the texture's surface alpha;
  // invalidates when the value changes.
  void SetAlpha(float alpha);
  float GetAlpha() const { return alpha_; }
  // Fades towards target over the seconds (0 or less starts nothing).
  void FadeAlpha(float target, float seconds);
  // Replaces the rotated copy by one turned by the degrees (does not
  // invalidate). The copy is empty when the driver cannot rotate.
  void SetAngle(float degrees);
  float GetAngle() const { return angle_; }
  // The rotated copy (owned by the image), or null before SetAngle.
  Texture* GetRotatedTexture() const { return rotated_; }

 protected:
  // The number of cells of the grid; 0 without a texture.
  void UpdateFrameCount();
  // No fade runs and no animation plays: the image's own Update has
  // nothing to do.
  bool ImageIdle() const {
    return !(fadeSeconds_ > 0.0f) && !(frameCount_ > 0 && frameInterval_ > 0.0f);
  }

 private:
  void CopyFields(const Image& other);

  Texture* texture_ = nullptr;
  int32_t frameOriginX_ = 0, frameOriginY_ = 0;
  float alpha_ = 1.0f;
  float fadeTarget_ = 1.0f;
  float fadeSeconds_ = 0.0f;
  float fadeElapsed_ = 0.0f;
  int32_t frameWidth_ = 0, frameHeight_ = 0;
  int32_t frameCount_ = 0;
  float frameInterval_ = 0.0f;
  float frameTime_ = 0.0f;
  float angle_ = 0.0f;
  Texture* rotated_ = nullptr;
  int32_t direction_ = 0;
  int32_t loopMode_ = 0;
  int32_t tag_ = -1;
  int32_t currentFrame_ = 0;
};
