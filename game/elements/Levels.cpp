#include "game/elements/Levels.h"

#include "game/elements/GameElementFactory.h"

Levels::Levels() : Container(kTypeLevels) {}

Levels::~Levels() {}

bool Levels::IsA(uint32_t code) const { return code == Node::GetType() || code == 6; }

void GameElementFactory::ReadLevelsAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
