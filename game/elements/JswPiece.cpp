/*
 * Stores where a jigsaw piece belongs and fills a new piece from its element's attributes.
 */
#include "game/elements/JswPiece.h"

#include "game/elements/GameElementFactory.h"

JswPiece::JswPiece() : Control(kTypeJswPiece) {}

JswPiece::~JswPiece() {}

bool JswPiece::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void JswPiece::SetTarget(int32_t x, int32_t y, int32_t w, int32_t h) {
  targetX_ = x;
  targetY_ = y;
  targetW_ = w;
  targetH_ = h;
}

// Waits for the jigsaw puzzle's dragging and dropping.
void JswPiece::Drop(int32_t, int32_t) {}

// Waits for the jigsaw puzzle's dragging and dropping.
void JswPiece::MoveBetweenTrayAndBoard() {}

// Waits for the jigsaw puzzle's drawing.
void JswPiece::RenderRotated() {}

// The node is cast without a check, so it must already be a JswPiece. Any pass other than 1 leaves
// the piece as it was.
void GameElementFactory::ReadJswPieceAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  if (pass != 1) return;
  JswPiece* piece = static_cast<JswPiece*>(node);
  // The target rectangle and angle are stored as written; the board's offset is not added here.
  piece->SetTarget(AttributeInt(attributes, "targetx"), AttributeInt(attributes, "targety"),
                   AttributeInt(attributes, "targetw"), AttributeInt(attributes, "targeth"));
  piece->SetTargetAngle(AttributeFloat(attributes, "targetangle"));
  // Both pictures are looked up by id among the loaded elements.
  piece->SetSmallPiece(FindTexture(ids, AttributeText(attributes, "smallpiece")));
  piece->SetLargePiece(FindTexture(ids, AttributeText(attributes, "largepiece")));
}
