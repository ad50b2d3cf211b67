#include "game/elements/MatchGame.h"

#include "game/elements/GameElementFactory.h"

MatchGame::MatchGame() : Container(kTypeMatchGame) {}

MatchGame::~MatchGame() {}

bool MatchGame::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void GameElementFactory::ReadMatchGameAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
