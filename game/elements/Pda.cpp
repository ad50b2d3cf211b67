#include "game/elements/Pda.h"

#include "game/elements/GameElementFactory.h"

Pda::Pda() : Container(kTypePda) {}

Pda::~Pda() {}

bool Pda::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void GameElementFactory::ReadPdaAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
