// Frame: a rectangle filled with one colour at one alpha, blended over what
// lies below it (dialog backdrops, the screen fader).
#pragma once

#include <cstdint>

#include "framework/core/Control.h"

class Canvas;

class Frame : public Control {
 public:
  // Black, alpha 255.
  Frame();
  // The base constructor of derived frames.
  explicit Frame(uint32_t type);
  // Copy and assignment take colour and alpha (a copy is a fresh frame).
  Frame(const Frame& other);
  Frame& operator=(const Frame& other);
  ~Frame() override;

  // Fills the bounds with the colour and alpha.
  void Draw(Canvas* canvas) override;

  // Components 0 to 255, stored as given (not clamped); each setter
  // invalidates.
  void SetColor(int32_t red, int32_t green, int32_t blue);
  // Any out may be null.
  void GetColor(int32_t* red, int32_t* green, int32_t* blue) const;
  void SetAlpha(int32_t alpha);
  int32_t GetAlpha() const { return alpha_; }

 private:
  int32_t red_ = 0, green_ = 0, blue_ = 0;
  int32_t alpha_ = 255;
};
