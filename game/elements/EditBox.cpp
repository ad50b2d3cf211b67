#include "game/elements/EditBox.h"

#include "game/elements/GameElementFactory.h"

EditBox::EditBox() : Control(kTypeEditBox) {}

EditBox::~EditBox() {}

bool EditBox::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void GameElementFactory::ReadEditBoxAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
