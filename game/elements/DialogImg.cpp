#include "game/elements/DialogImg.h"

#include "game/elements/GameElementFactory.h"

DialogImg::DialogImg() : Control(kTypeDialogImg) {}

DialogImg::~DialogImg() {}

bool DialogImg::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void GameElementFactory::ReadDialogImgAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
