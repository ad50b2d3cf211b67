// Slider: a knob moved along a track texture, smoothly (type 0) or in whole
// steps (type 1), mapping the knob's position to an integer value between
// min and max. Knob states: 0 normal, 1 under the pointer, 2 dragged. A
// missing texture measures 0 by 0.
#pragma once

#include <cstdint>

#include "framework/core/Control.h"

class Canvas;
class Sfx;
class Texture;

// Truncated toward zero, plus 1 when the fraction left is 0.5 or more (so a
// negative value is truncated). Saturates at the int range; NaN gives 0.
int32_t RoundToInt(float value);

class Slider : public Control {
 public:
  enum : int32_t { kSmooth = 0, kDiscrete = 1 };
  enum : int32_t { kKnobNormal = 0, kKnobHover = 1, kKnobDragged = 2 };
  static const int32_t kKnobStateCount = 3;

  Slider();
  // The base constructor of the game's sliders.
  explicit Slider(uint32_t type);
  // A fresh control of type 11 with every slider field.
  Slider(const Slider& other);
  // Every slider field.
  Slider& operator=(const Slider& other);
  // Touches no texture or sound.
  ~Slider() override;

  // The track, then the knob of the current knob state.
  void Draw(Canvas* canvas) override;
  // Hover, press on the knob, drag and release.
  bool HandleEvent(const Event& event) override;
  // Called on every drag motion after the value was recomputed; empty here.
  virtual void OnValueChanged();

  // Smooth or discrete; invalidates. (These hide the node's type code:
  // Node::GetType still answers that.)
  void SetType(int32_t type);
  int32_t GetType() const { return type_; }
  // Invalidates; the knob stays until the next SetValue or drag.
  void SetRange(int32_t min, int32_t max);
  int32_t GetMin() const { return min_; }
  int32_t GetMax() const { return max_; }
  // Outs may be null.
  void GetRange(int32_t* min, int32_t* max) const;
  // Clamps to min..max, stores and places the knob; invalidates. With min
  // equal to max the knob sits at the track's left end.
  void SetValue(int32_t value);
  int32_t GetValue() const { return value_; }
  // Not owned; invalidates.
  void SetBackTexture(Texture* texture);
  Texture* GetBackTexture() const { return track_; }
  // Knob states 0 to 2 (others ignored / null); not owned; invalidates.
  void SetKnobTexture(Texture* texture, int32_t knobState);
  Texture* GetKnobTexture(int32_t knobState) const;
  // Slot 0 only, the click sound (others ignored / null); not owned.
  void SetSfx(int32_t slot, Sfx* sfx);
  Sfx* GetSfx(int32_t slot) const;
  // Drawing offsets; they do not move the knob's hit area and do not
  // invalidate.
  void SetKnobOffset(int32_t x, int32_t y);
  void GetKnobOffset(int32_t* x, int32_t* y) const;
  void SetBackOffset(int32_t x, int32_t y);
  void GetBackOffset(int32_t* x, int32_t* y) const;

  int32_t GetKnobState() const { return knobState_; }
  // Pixels from the track's left end.
  int32_t GetKnobPosition() const { return knobPosition_; }
  // The bounds' position moved right by the knob position, with the size
  // of the current knob state's texture.
  Rect GetKnobRect();

 private:
  void CopyFields(const Slider& other);
  // Track width less the width of the knob texture of that state.
  int32_t Range(int32_t knobState) const;
  // Pixels per unit of value; 0 when min equals max.
  double Scale(int32_t range) const;
  void Drag(int32_t pointerX);

  int32_t type_ = kSmooth;
  int32_t min_ = 0, max_ = 0;
  int32_t value_ = 0;
  Texture* track_ = nullptr;
  Texture* knobs_[kKnobStateCount] = {};
  int32_t knobState_ = kKnobNormal;
  int32_t knobPosition_ = 0;
  int32_t grabOffset_ = 0;
  Sfx* clickSound_ = nullptr;
  int32_t knobOffsetX_ = 0, knobOffsetY_ = 0;
  int32_t trackOffsetX_ = 0, trackOffsetY_ = 0;
};
