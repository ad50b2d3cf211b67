#include "game/elements/PauseButton.h"

#include "game/elements/GameElementFactory.h"

PauseButton::PauseButton() : Button(kTypePauseButton) {}

PauseButton::~PauseButton() {}

bool PauseButton::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 4; }

void GameElementFactory::ReadPauseButtonAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
