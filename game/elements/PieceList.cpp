#include "game/elements/PieceList.h"

#include "game/elements/GameElementFactory.h"

PieceList::PieceList() : Container(kTypePieceList) {}

PieceList::~PieceList() {}

bool PieceList::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void GameElementFactory::ReadPieceListAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
