#include "game/elements/FinaleHotspot.h"

#include "game/elements/GameElementFactory.h"

FinaleHotspot::FinaleHotspot() : Control(kTypeFinaleHotspot) {}

FinaleHotspot::~FinaleHotspot() {}

bool FinaleHotspot::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void GameElementFactory::ReadFinaleHotspotAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
