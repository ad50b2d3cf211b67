#include "game/elements/MatchBoard.h"

#include "game/elements/GameElementFactory.h"

MatchBoard::MatchBoard() : Container(kTypeMatchBoard) {}

MatchBoard::~MatchBoard() {}

bool MatchBoard::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void GameElementFactory::ReadMatchBoardAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
