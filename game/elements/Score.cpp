#include "game/elements/Score.h"

#include "game/elements/GameElementFactory.h"

Score::Score() : Control(kTypeScore) {}

Score::~Score() {}

bool Score::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void GameElementFactory::ReadScoreAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
