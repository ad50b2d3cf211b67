#include "game/elements/HScoreRow.h"

#include "game/elements/GameElementFactory.h"

HScoreRow::HScoreRow() : Control(kTypeHScoreRow) {}

HScoreRow::~HScoreRow() {}

bool HScoreRow::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void GameElementFactory::ReadHScoreRowAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
