#include "game/elements/HScoreTable.h"

#include "game/elements/GameElementFactory.h"

HScoreTable::HScoreTable() : Container(kTypeHScoreTable) {}

HScoreTable::~HScoreTable() {}

bool HScoreTable::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void GameElementFactory::ReadHScoreTableAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
