/*
 * Runs a tile's flip, picks its texture and draws it. Changes of value, highlight or face mark the
 * texture dirty and invalidate; Draw then calls UpdateTexture, so several changes between two
 * draws cost one choice. A flip keeps the old face until its last step, when Update turns it over
 * through SetFaceUp.
 */
#include "game/elements/Tile.h"

#include <cstring>

#include "framework/core/Event.h"
#include "framework/render/Canvas.h"
#include "framework/render/Texture.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/MatchBoard.h"

namespace {

// Progress per update; a flip ends when four times the progress reaches 1.
const float kFlipStep = 0.06f;

}  // namespace

Tile::Tile() : Control(kTypeTile) {}

Tile::~Tile() {}

bool Tile::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void Tile::SetValue(int32_t value) {
  value_ = value;
  textureDirty_ = true;
  Invalidate();
}

void Tile::SetHighlight(int32_t highlight) {
  highlight_ = highlight;
  textureDirty_ = true;
  Invalidate();
}

void Tile::SetFaceUp(bool faceUp) {
  if (flipping_ || faceUp == faceUp_) return;
  faceUp_ = faceUp;
  textureDirty_ = true;
  Invalidate();
}

void Tile::Flip() {
  if (flipping_) return;
  flipping_ = true;
  flipProgress_ = 0.0f;
}

// The face stays as it was, and the progress left over does no harm because Flip restarts it at 0.
void Tile::StopFlip() { flipping_ = false; }

void Tile::UpdateTexture() {
  textureDirty_ = false;
  if (faceUp_) {
    drawnTexture_ = image_;
    return;
  }
  // The cast to MatchBoard is valid only after the type check. A parent of another type gives no
  // texture, and with no parent the last choice stays.
  Node* parent = GetParent();
  if (!parent) return;
  drawnTexture_ = parent->IsA(kTypeMatchBoard)
                      ? static_cast<MatchBoard*>(parent)->GetTexture(highlight_)
                      : nullptr;
}

void Tile::Update(float) {
  if (!flipping_) return;
  flipProgress_ += kFlipStep;
  // The scaled progress runs 0.24, 0.48, 0.72, 0.96, 1.20, so the fifth update ends the flip.
  if (flipProgress_ * 4.0f >= 1.0f) {
    // Must come before SetFaceUp, which ignores calls while a flip runs.
    flipping_ = false;
    flipProgress_ = 0.0f;
    SetFaceUp(!faceUp_);
    return;
  }
  textureDirty_ = true;
  Invalidate();
}

void Tile::Draw(Canvas* canvas) {
  if (textureDirty_) UpdateTexture();
  if (!drawnTexture_ || !canvas) return;
  int32_t w = drawnTexture_->GetWidth();
  int32_t h = drawnTexture_->GetHeight();
  // Halves are taken separately in whole pixels: a width of 101 and a texture of 64 give an offset
  // of 50 - 32 = 18. A texture larger than the bounds sticks out on both sides.
  int32_t x = bounds_.x + bounds_.width / 2 - w / 2;
  int32_t y = bounds_.y + bounds_.height / 2 - h / 2;
  canvas->DrawTexture(drawnTexture_, 0, 0, w, h, x, y);
}

bool Tile::HandleEvent(const Event& event) {
  if (event.type == Event::kMouseButtonDown && event.button.button == Event::kButtonLeft &&
      highlight_ == kHighlightHovered && faceUp_) {
    Rect bounds;
    GetBounds(bounds, false);
    int32_t x = event.button.x;
    int32_t y = event.button.y;
    // The right and bottom edges are outside, so tiles that touch never both take one press.
    if (x >= bounds.x && x < bounds.Right() && y >= bounds.y && y < bounds.Bottom()) {
      highlight_ = kHighlightSelected;
      textureDirty_ = true;
      Invalidate();
    }
  }
  // Returned even after a selection, so the press is not reported as consumed.
  return false;
}

void Tile::OnBoundsChanged(int32_t, int32_t, int32_t, int32_t) {}

void GameElementFactory::ReadTileAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  if (pass != 1) return;
  Tile* tile = static_cast<Tile*>(node);
  tile->SetValue(AttributeInt(attributes, "value"));
  tile->SetImage(FindTexture(ids, AttributeText(attributes, "image")));
  // Any other text keeps the group.
  const char* group = AttributeText(attributes, "group");
  if (std::strcmp(group, "first") == 0) {
    tile->SetGroup(1);
  } else if (std::strcmp(group, "second") == 0) {
    tile->SetGroup(2);
  } else if (std::strcmp(group, "third") == 0) {
    tile->SetGroup(3);
  }
}
