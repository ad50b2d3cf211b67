#include "game/elements/ListBox.h"

#include "game/elements/GameElementFactory.h"

ListBox::ListBox() : Control(kTypeListBox) {}

ListBox::~ListBox() {}

bool ListBox::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void GameElementFactory::ReadListBoxAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
