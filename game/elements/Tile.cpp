#include "game/elements/Tile.h"

#include "game/elements/GameElementFactory.h"

Tile::Tile() : Control(kTypeTile) {}

Tile::~Tile() {}

bool Tile::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void GameElementFactory::ReadTileAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
