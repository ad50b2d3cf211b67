#include "game/elements/FloatingPoints.h"

#include "game/elements/GameElementFactory.h"

FloatingPoints::FloatingPoints() : Control(kTypeFloatingPoints) {}

FloatingPoints::~FloatingPoints() {}

bool FloatingPoints::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void GameElementFactory::ReadFloatingPointsAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
