#include "game/elements/JswPiece.h"

#include "game/elements/GameElementFactory.h"

JswPiece::JswPiece() : Control(kTypeJswPiece) {}

JswPiece::~JswPiece() {}

bool JswPiece::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void GameElementFactory::ReadJswPieceAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
