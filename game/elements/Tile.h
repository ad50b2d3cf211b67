// Tile: one tile of the match board ("tile"). It shows its face texture
// when face up, else the board's back, hover or select texture; two tiles
// pair when their values are equal and they are not in the same non-zero
// group.
#pragma once

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class Texture;

class Tile : public Control {
 public:
  // Highlights, which also index the board's face-down textures.
  enum { kHighlightNone = 0, kHighlightHovered = 1, kHighlightSelected = 2 };

  Tile();
  ~Tile() override;

  bool IsA(uint32_t code) const override;

  // Sets the texture dirty and invalidates.
  void SetValue(int32_t value);
  int32_t GetValue() const { return value_; }
  // The face texture; not owned.
  void SetImage(Texture* image) { image_ = image; }
  Texture* GetImage() const { return image_; }
  // 0 none, 1 "first", 2 "second", 3 "third".
  void SetGroup(int32_t group) { group_ = group; }
  int32_t GetGroup() const { return group_; }

  // Stores, sets the texture dirty, invalidates.
  void SetHighlight(int32_t highlight);
  int32_t GetHighlight() const { return highlight_; }
  // Ignored while flipping or when unchanged; otherwise stores, sets the
  // texture dirty and invalidates.
  void SetFaceUp(bool faceUp);
  bool IsFaceUp() const { return faceUp_; }

  // Starts a flip unless one runs; the face changes on its fifth update.
  void Flip();
  void StopFlip();
  bool IsFlipping() const { return flipping_; }

  // Chooses the drawn texture: the face when face up, else the parent
  // board's texture of the highlight (none outside a board).
  void UpdateTexture();
  Texture* GetDrawnTexture() const { return drawnTexture_; }

  // Advances a flip by one step per call.
  void Update(float seconds) override;
  // The drawn texture whole, centred on the bounds.
  void Draw(Canvas* canvas) override;
  // A left press inside a hovered face-up tile selects it; never handled.
  bool HandleEvent(const Event& event) override;
  void OnBoundsChanged(int32_t x, int32_t y, int32_t width, int32_t height) override;

 private:
  int32_t highlight_ = kHighlightNone;
  bool faceUp_ = false;
  int32_t value_ = 0;
  int32_t group_ = 0;
  Texture* image_ = nullptr;
  // The texture shown now; not owned.
  Texture* drawnTexture_ = nullptr;
  bool textureDirty_ = true;
  bool flipping_ = false;
  float flipProgress_ = 0.0f;
};
