#include "game/elements/Map.h"

#include "game/elements/GameElementFactory.h"

Map::Map() : Container(kTypeMap) {}

Map::~Map() {}

bool Map::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void GameElementFactory::ReadMapAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
