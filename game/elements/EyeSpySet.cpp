#include "game/elements/EyeSpySet.h"

#include "game/elements/GameElementFactory.h"

EyeSpySet::EyeSpySet() : Control(kTypeEyeSpySet) {}

EyeSpySet::~EyeSpySet() {}

bool EyeSpySet::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void GameElementFactory::ReadEyeSpySetAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
