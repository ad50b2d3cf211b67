#include "game/elements/Key.h"

#include "game/elements/GameElementFactory.h"

Key::Key() : Image(kTypeKey) {}

Key::~Key() {}

bool Key::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 9; }

void GameElementFactory::ReadKeyAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
