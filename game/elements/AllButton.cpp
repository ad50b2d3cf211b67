#include "game/elements/AllButton.h"

#include "game/elements/GameElementFactory.h"

AllButton::AllButton() : Button(kTypeAllButton) {}

AllButton::~AllButton() {}

bool AllButton::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 4; }

void GameElementFactory::ReadAllButtonAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
