#include "game/elements/EyeSpyArea.h"

#include "game/elements/GameElementFactory.h"

EyeSpyArea::EyeSpyArea() : Container(kTypeEyeSpyArea) {}

EyeSpyArea::~EyeSpyArea() {}

bool EyeSpyArea::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void GameElementFactory::ReadEyeSpyAreaAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
