#include "game/elements/RadioButton.h"

#include "game/elements/GameElementFactory.h"

RadioButton::RadioButton() : Container(kTypeRadioButton) {}

RadioButton::~RadioButton() {}

bool RadioButton::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void GameElementFactory::ReadRadioButtonAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
