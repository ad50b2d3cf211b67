#include "game/elements/FinaleClock.h"

#include "game/elements/GameElementFactory.h"

FinaleClock::FinaleClock() : Control(kTypeFinaleClock) {}

FinaleClock::~FinaleClock() {}

bool FinaleClock::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void GameElementFactory::ReadFinaleClockAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
