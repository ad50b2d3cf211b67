#include "game/elements/WinContainer.h"

#include "game/elements/GameElementFactory.h"

WinContainer::WinContainer() : Container(kTypeWinContainer) {}

WinContainer::~WinContainer() {}

bool WinContainer::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void GameElementFactory::ReadWinContainerAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
