/*
 * Draws a dialog frame of variable size from nine textures: Tile repeats the middle and the edges,
 * then DrawWhole puts the four corners on top. ReadDialogImgAttributes looks the textures up by
 * fixed ids and stores them through SetPiece, and Draw checks all of them before it draws the
 * first.
 */
#include "game/elements/DialogImg.h"

#include <algorithm>

#include "framework/render/Canvas.h"
#include "framework/render/Texture.h"
#include "game/elements/GameElementFactory.h"

namespace {

// Tiles the texture over the rectangle from its top-left corner; the last
// column and row are cut at the right and bottom edges.
void Tile(Canvas* canvas, Texture* texture, int left, int top, int right, int bottom) {
  const int w = texture->GetWidth();
  const int h = texture->GetHeight();
  // Width and height must be above 0 or the loops would not advance; Draw checks this beforehand.
  // A texture 64 wide tiled from 10 to 150 gives columns at 10, 74 and 138, the last cut to 12. An
  // empty or reversed rectangle draws nothing.
  for (int x = left; x < right; x += w) {
    const int cutW = std::min(w, right - x);
    for (int y = top; y < bottom; y += h) {
      canvas->DrawTexture(texture, 0, 0, cutW, std::min(h, bottom - y), x, y);
    }
  }
}

void DrawWhole(Canvas* canvas, Texture* texture, int x, int y) {
  canvas->DrawTexture(texture, 0, 0, texture->GetWidth(), texture->GetHeight(), x, y);
}

}  // namespace

DialogImg::DialogImg() : Control(kTypeDialogImg) {}

DialogImg::~DialogImg() {}

bool DialogImg::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void DialogImg::SetPiece(int32_t index, Texture* texture) {
  if (index >= 0 && index < kPieceCount) pieces_[index] = texture;
}

void DialogImg::Draw(Canvas* canvas) {
  if (!canvas) return;
  for (Texture* piece : pieces_) {
    // A piece of no size would never end its run.
    if (!piece || piece->GetWidth() <= 0 || piece->GetHeight() <= 0) return;
  }
  Rect b;
  GetBounds(b, false);
  auto W = [this](int n) { return static_cast<int>(pieces_[n]->GetWidth()); };
  auto H = [this](int n) { return static_cast<int>(pieces_[n]->GetHeight()); };
  // The inside is what the corners leave over, measured from three of them. A frame at x 100, 400
  // wide, with corners 32 wide has its inside from 132 to 468.
  const int left = b.x + W(kTopLeft);
  const int top = b.y + H(kTopLeft);
  const int right = b.x + b.width - W(kTopRight);
  const int bottom = b.y + b.height - H(kBottomLeft);
  Tile(canvas, pieces_[kMiddle], left, top, right, bottom);
  // Each edge runs along the inside for its length but takes its thickness from its own texture.
  Tile(canvas, pieces_[kTop], left, b.y, right, b.y + H(kTop));
  Tile(canvas, pieces_[kBottom], left, bottom, right, bottom + H(kBottom));
  Tile(canvas, pieces_[kLeft], b.x, top, b.x + W(kLeft), bottom);
  Tile(canvas, pieces_[kRight], right, top, right + W(kRight), bottom);
  DrawWhole(canvas, pieces_[kTopRight], b.x + b.width - W(kTopRight), b.y);
  DrawWhole(canvas, pieces_[kTopLeft], b.x, b.y);
  // The corner is placed by its own size, so it ends exactly at the frame's right and bottom
  // edges.
  DrawWhole(canvas, pieces_[kBottomRight], b.x + b.width - W(kBottomRight),
            b.y + b.height - H(kBottomRight));
  DrawWhole(canvas, pieces_[kBottomLeft], b.x, b.y + b.height - H(kBottomLeft));
}

Texture* DialogImg::GetPiece(int32_t index) const {
  return index >= 0 && index < kPieceCount ? pieces_[index] : nullptr;
}

void GameElementFactory::ReadDialogImgAttributes(Node*, Node* node, const AttributeList&,
                                                 IdMap& ids, int pass) {
  if (pass != 1) return;
  // The frame takes no attributes: its pieces are fixed texture ids.
  static const char* const kPieceIds[DialogImg::kPieceCount] = {
      "qvx_diag_tleft", "qvx_diag_tmid", "qvx_diag_tright",
      "qvx_diag_left",  "qvx_diag_mid",  "qvx_diag_right",
      "qvx_diag_bleft", "qvx_diag_bmid", "qvx_diag_bright",
  };
  DialogImg* frame = static_cast<DialogImg*>(node);
  // The place in the table is the piece index, so the table must keep the order of the enum.
  for (int32_t i = 0; i < DialogImg::kPieceCount; ++i) frame->SetPiece(i, FindTexture(ids, kPieceIds[i]));
}
