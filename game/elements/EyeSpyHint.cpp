#include "game/elements/EyeSpyHint.h"

#include "game/elements/GameElementFactory.h"

EyeSpyHint::EyeSpyHint() : Button(kTypeEyeSpyHint) {}

EyeSpyHint::~EyeSpyHint() {}

bool EyeSpyHint::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 4; }

void GameElementFactory::ReadEyeSpyHintAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
