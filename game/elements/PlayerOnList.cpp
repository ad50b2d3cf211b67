#include "game/elements/PlayerOnList.h"

#include "game/elements/GameElementFactory.h"

PlayerOnList::PlayerOnList() : Control(kTypePlayerOnList) {}

PlayerOnList::~PlayerOnList() {}

bool PlayerOnList::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void GameElementFactory::ReadPlayerOnListAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
