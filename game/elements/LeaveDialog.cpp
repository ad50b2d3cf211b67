/*
 * Switches between a screen and the dialog laid over it. Open clears the live flags of the
 * underlay and the animation node and shows the overlay; Close sets them up again and hides it.
 * Both work on nodes the attribute reader looked up by id on pass 1, and each ends with its own
 * sound.
 */
#include "game/elements/LeaveDialog.h"

#include "game/elements/AllButton.h"
#include "game/elements/DialogParts.h"
#include "game/elements/GameElementFactory.h"

LeaveDialog::LeaveDialog() : LinkedDialog(kTypeLeaveDialog, kSoundCount) {}

LeaveDialog::~LeaveDialog() {}

bool LeaveDialog::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 7; }

void LeaveDialog::Open(int32_t) {
  ChangeLinkFlags(underlay_, kFlagsLive, false);
  if (animNode_) animNode_->SetFlag(kFlagsLive, false);
  if (overlay_) {
    ChangeLinkFlags(overlay_, kFlagsShown, true);
    // Runs after the overlay is shown, so its buttons are refreshed in their visible state.
    RefreshButtonHover(overlay_, false);
  }
  PlaySound(sounds_[kSoundOpen]);
}

void LeaveDialog::Close(int32_t) {
  if (underlay_) {
    ChangeLinkFlags(underlay_, kFlagsShown, true);
    // The underlay's buttons are refreshed only if there was an overlay to cover them.
    if (overlay_) RefreshButtonHover(underlay_, true);
  }
  if (animNode_) animNode_->SetFlag(kFlagsLive, true);
  ChangeLinkFlags(overlay_, kFlagsShown, false);
  PlaySound(sounds_[kSoundClose]);
}

// The leading :: picks the free function; without it this method would call itself without end.
void LeaveDialog::RefreshButtonHover(Node* node, bool withDisabled) {
  ::RefreshButtonHover(node, withDisabled);
}

void GameElementFactory::ReadLeaveDialogAttributes(Node*, Node* node, const AttributeList& attributes,
                                                   IdMap& ids, int pass) {
  if (pass != 1) return;
  LeaveDialog* dialog = static_cast<LeaveDialog*>(node);
  dialog->SetUnderlay(FindById(ids, AttributeText(attributes, "underlay")));
  dialog->SetOverlay(FindById(ids, AttributeText(attributes, "overlay")));
  dialog->SetAnimNode(FindById(ids, AttributeText(attributes, "animnode")));
  dialog->SetSound(LeaveDialog::kSoundOpen, FindSfx(ids, AttributeText(attributes, "opendialogsfx")));
  dialog->SetSound(LeaveDialog::kSoundClose, FindSfx(ids, AttributeText(attributes, "closedialogsfx")));
  dialog->SetSound(1, FindSfx(ids, AttributeText(attributes, "specialsfx1")));
  dialog->SetSound(2, FindSfx(ids, AttributeText(attributes, "specialsfx2")));
  dialog->SetSound(3, FindSfx(ids, AttributeText(attributes, "specialsfx3")));
  dialog->SetSound(4, FindSfx(ids, AttributeText(attributes, "specialsfx4")));
}
