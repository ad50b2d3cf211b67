// DialogImg: a dialog's frame drawn from nine textures: four corners, four
// edges tiled along the sides and the middle tiled over the inside. The
// textures are the document's "qvx_diag_..." textures; none is owned.
// Without all nine pieces, or with a piece of no width or height (a texture
// that did not load), nothing is drawn.
#pragma once

#include <cstdint>

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class Canvas;
class Texture;

class DialogImg : public Control {
 public:
  // Piece indices.
  enum : int32_t {
    kTopLeft = 0,
    kTop = 1,
    kTopRight = 2,
    kLeft = 3,
    kMiddle = 4,
    kRight = 5,
    kBottomLeft = 6,
    kBottom = 7,
    kBottomRight = 8,
  };
  static const int32_t kPieceCount = 9;

  DialogImg();
  ~DialogImg() override;

  bool IsA(uint32_t code) const override;
  // The middle tiled over the inside, the edges tiled along the sides, the
  // corners last, all placed from the element's position.
  void Draw(Canvas* canvas) override;

  // Indices 0 to 8; others are ignored (GetPiece answers null).
  void SetPiece(int32_t index, Texture* texture);
  Texture* GetPiece(int32_t index) const;

 private:
  Texture* pieces_[kPieceCount] = {};
};
