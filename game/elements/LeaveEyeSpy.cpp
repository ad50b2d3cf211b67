#include "game/elements/LeaveEyeSpy.h"

#include "game/elements/GameElementFactory.h"

LeaveEyeSpy::LeaveEyeSpy() : Dialog(kTypeLeaveEyeSpy) {}

LeaveEyeSpy::~LeaveEyeSpy() {}

bool LeaveEyeSpy::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 7; }

void GameElementFactory::ReadLeaveEyeSpyAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
