// CheckBox: a box toggled between off and on by a left press, with a
// texture for each state and for each state under the pointer. States: 0
// off, 1 off under the pointer, 2 on under the pointer, 3 on.
#pragma once

#include <cstdint>

#include "framework/core/Control.h"

class Canvas;
class Sfx;
class Texture;

class CheckBox : public Control {
 public:
  enum : int32_t { kOff = 0, kOffHover = 1, kOnHover = 2, kOn = 3 };
  static const int32_t kStateCount = 4;

  CheckBox();
  // A fresh control of type 5 with the check box's own fields.
  CheckBox(const CheckBox& other);
  // The check box's own fields only.
  CheckBox& operator=(const CheckBox& other);
  // Touches no texture or sound.
  ~CheckBox() override;

  // The state's texture at the bounds' position plus the state's offset.
  void Draw(Canvas* canvas) override;
  // Motion sets the hover states; a left press inside toggles.
  bool HandleEvent(const Event& event) override;
  // The hit rectangle follows the bounds' size until SetHitRect is called.
  void OnBoundsChanged(int32_t x, int32_t y, int32_t width, int32_t height) override;

  // Stores and invalidates; states 2 and 3 mean on.
  void SetState(int32_t state);
  int32_t GetState() const { return state_; }
  // States 0 to 3 (others ignored / null); not owned; invalidates.
  void SetTexture(int32_t state, Texture* texture);
  Texture* GetTexture(int32_t state) const;
  // Played on every toggle; not owned.
  void SetSfx(Sfx* sfx) { clickSound_ = sfx; }
  Sfx* GetSfx() const { return clickSound_; }
  // Played (before the click sound) when the box turns on; not owned.
  void SetSfxOn(Sfx* sfx) { onSound_ = sfx; }
  Sfx* GetSfxOn() const { return onSound_; }
  // Relative to the bounds' position; from now on it stays as set.
  void SetHitRect(int32_t x, int32_t y, int32_t width, int32_t height);
  const Rect& GetHitRect() const { return hitRect_; }
  bool HasHitRect() const { return hitRectSet_; }
  // States 0 to 3; invalidates. Outs may be null; unchanged for a bad state.
  void SetStateOffset(int32_t state, int32_t x, int32_t y);
  void GetStateOffset(int32_t state, int32_t* x, int32_t* y) const;

 private:
  void CopyFields(const CheckBox& other);
  void ChangeState(int32_t state);

  int32_t state_ = kOff;
  Texture* textures_[kStateCount] = {};
  Sfx* clickSound_ = nullptr;
  Sfx* onSound_ = nullptr;
  bool hitRectSet_ = false;
  Rect hitRect_;
  int32_t offsetX_[kStateCount] = {};
  int32_t offsetY_[kStateCount] = {};
};
