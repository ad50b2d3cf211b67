#include "game/elements/LeaveDialog.h"

#include "driver/PlatformDriver.h"
#include "framework/controls/Button.h"
#include "framework/controls/Sfx.h"
#include "framework/core/Container.h"
#include "game/elements/GameElementFactory.h"

namespace {

void Freeze(Node* node, bool frozen) {
  if (!node) return;
  node->SetFlag(kFlagsLive, !frozen);
}

void ShowNode(Node* node, bool shown) {
  if (!node) return;
  node->SetFlag(kFlagsShown, shown);
  if (node->IsA(kTypeControl)) static_cast<Control*>(node)->Invalidate();
}

void Play(Sfx* sound) {
  if (sound) sound->Play();
}

}  // namespace

LeaveDialog::LeaveDialog() : Dialog(kTypeLeaveDialog) {}

LeaveDialog::~LeaveDialog() {}

bool LeaveDialog::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 7; }

void LeaveDialog::Open(int32_t) {
  if (underlay_) {
    Freeze(underlay_, true);
    if (underlay_->IsA(kTypeControl)) static_cast<Control*>(underlay_)->Invalidate();
  }
  Freeze(animNode_, true);
  if (overlay_) {
    ShowNode(overlay_, true);
    RefreshButtonHover(overlay_, false);
  }
  Play(sounds_[kSoundOpen]);
}

void LeaveDialog::Close(int32_t) {
  if (underlay_) {
    ShowNode(underlay_, true);
    if (overlay_) RefreshButtonHover(underlay_, true);
  }
  Freeze(animNode_, false);
  ShowNode(overlay_, false);
  Play(sounds_[kSoundClose]);
}

void LeaveDialog::Reserved(int32_t) {}

void LeaveDialog::Update(float) {}

void LeaveDialog::RefreshButtonHover(Node* node, bool withDisabled) {
  if (!node || !node->IsA(kTypeContainer)) return;
  Container* container = static_cast<Container*>(node);
  int x = 0;
  int y = 0;
  PlatformDriver::GetMouseState(&x, &y);
  Rect area;
  container->GetBounds(area, false);
  for (int32_t i = 0; i < container->GetChildCount(); ++i) {
    Control* child = container->GetChild(i);
    if (!child || !child->IsA(kTypeButton)) continue;
    Button* button = static_cast<Button*>(child);
    if (!withDisabled && button->GetState() == Button::kDisabled) continue;
    Rect b;
    button->GetBounds(b, false);
    const int64_t left = int64_t(area.x) + b.x;
    const int64_t top = int64_t(area.y) + b.y;
    bool inside = x >= left && x <= left + b.width && y >= top && y <= top + b.height;
    button->SetState(inside ? Button::kHover : Button::kNormal);
  }
}

void LeaveDialog::SetSound(int32_t index, Sfx* sound) {
  if (index >= 0 && index < kSoundCount) sounds_[index] = sound;
}

Sfx* LeaveDialog::GetSound(int32_t index) const {
  return index >= 0 && index < kSoundCount ? sounds_[index] : nullptr;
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
