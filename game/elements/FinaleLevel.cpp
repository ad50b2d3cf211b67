#include "game/elements/FinaleLevel.h"

#include "game/elements/GameElementFactory.h"

FinaleLevel::FinaleLevel() : Container(kTypeFinaleLevel) {}

FinaleLevel::~FinaleLevel() {}

bool FinaleLevel::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void GameElementFactory::ReadFinaleLevelAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
