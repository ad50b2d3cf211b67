#include "game/elements/Level.h"

#include "game/elements/GameElementFactory.h"

Level::Level() : Control(kTypeLevel) {}

Level::~Level() {}

bool Level::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void GameElementFactory::ReadLevelAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
