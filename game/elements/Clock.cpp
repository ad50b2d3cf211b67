#include "game/elements/Clock.h"

#include "game/elements/GameElementFactory.h"

Clock::Clock() : Control(kTypeGameClock) {}

Clock::~Clock() {}

bool Clock::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void GameElementFactory::ReadClockAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
