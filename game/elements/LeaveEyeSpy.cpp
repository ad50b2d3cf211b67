/*
 * Opens and closes a dialog by switching flags on the nodes it is linked to, not on itself.
 * ReadLeaveEyeSpyAttributes sets the links and the two sound slots from ids, and Open and Close
 * then work on whatever those hold. The animated node is optional: both methods test it before
 * use.
 */
#include "game/elements/LeaveEyeSpy.h"

#include "game/elements/AllButton.h"
#include "game/elements/DialogParts.h"
#include "game/elements/GameElementFactory.h"

LeaveEyeSpy::LeaveEyeSpy() : LinkedDialog(kTypeLeaveEyeSpy, kSoundCount) {}

LeaveEyeSpy::~LeaveEyeSpy() {}

bool LeaveEyeSpy::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 7; }

void LeaveEyeSpy::Open(int32_t) {
  ChangeLinkFlags(underlay_, kFlagsLive, false);
  if (animNode_) animNode_->SetFlag(kFlagsLive, false);
  ChangeLinkFlags(overlay_, kFlagsShown, true);
  PlaySound(sounds_[kSoundOpen]);
}

void LeaveEyeSpy::Close(int32_t) {
  ChangeLinkFlags(underlay_, kFlagsShown, true);
  if (animNode_) animNode_->SetFlag(kFlagsLive, true);
  if (overlay_) {
    ChangeLinkFlags(overlay_, kFlagsShown, false);
    // Open does no hover refresh of its own, so the overlay's buttons must get their look here,
    // before it is shown again.
    RefreshButtonHover(overlay_, true);
  }
  PlaySound(sounds_[kSoundClose]);
}

void GameElementFactory::ReadLeaveEyeSpyAttributes(Node*, Node* node, const AttributeList& attributes,
                                                   IdMap& ids, int pass) {
  if (pass != 1) return;
  LeaveEyeSpy* dialog = static_cast<LeaveEyeSpy*>(node);
  dialog->SetUnderlay(FindById(ids, AttributeText(attributes, "underlay")));
  dialog->SetOverlay(FindById(ids, AttributeText(attributes, "overlay")));
  dialog->SetAnimNode(FindById(ids, AttributeText(attributes, "animnode")));
  dialog->SetSound(LeaveEyeSpy::kSoundOpen, FindSfx(ids, AttributeText(attributes, "opendialogsfx")));
  dialog->SetSound(LeaveEyeSpy::kSoundClose, FindSfx(ids, AttributeText(attributes, "closedialogsfx")));
}
