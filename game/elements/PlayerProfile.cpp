#include "game/elements/PlayerProfile.h"

#include "game/elements/GameElementFactory.h"

PlayerProfile::PlayerProfile() : Control(kTypePlayerProfile) {}

PlayerProfile::~PlayerProfile() {}

bool PlayerProfile::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void GameElementFactory::ReadPlayerProfileAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
