#include "game/elements/ScreenFader.h"

#include "game/elements/GameElementFactory.h"

ScreenFader::ScreenFader() : Frame(kTypeScreenFader) {}

ScreenFader::~ScreenFader() {}

bool ScreenFader::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 8; }

void GameElementFactory::ReadScreenFaderAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
