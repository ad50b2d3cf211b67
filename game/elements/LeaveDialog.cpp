#include "game/elements/LeaveDialog.h"

#include "game/elements/GameElementFactory.h"

LeaveDialog::LeaveDialog() : Dialog(kTypeLeaveDialog) {}

LeaveDialog::~LeaveDialog() {}

bool LeaveDialog::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 7; }

void GameElementFactory::ReadLeaveDialogAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
