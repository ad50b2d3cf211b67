/*
 * Gives the game's dialogs, buttons and hotspots their common click and hover work. Links are
 * switched through ChangeLinkFlags: OpenClickLinks hides or freezes the underlay and shows the
 * overlays, while a press on a PanelHotspot resumes the underlay and hides the overlay.
 */
#include "game/elements/DialogParts.h"

#include "driver/PlatformDriver.h"
#include "framework/controls/Button.h"
#include "framework/controls/Sfx.h"
#include "framework/core/Container.h"
#include "framework/core/Event.h"
#include "game/elements/AllButton.h"

void RefreshButtonHover(Node* node, bool withDisabled) {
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
    // A button's bounds are relative to the container, so the container's position is added, in 64
    // bits to avoid overflow. A container at x 100 with a button at 20, 50 wide, covers 120 to
    // 170.
    const int64_t left = int64_t(area.x) + b.x;
    const int64_t top = int64_t(area.y) + b.y;
    bool inside = x >= left && x <= left + b.width && y >= top && y <= top + b.height;
    button->SetState(inside ? Button::kHover : Button::kNormal);
  }
}

void OpenClickLinks(Node* underlay, Node* overlay, Node* overlay2, int32_t value) {
  bool freezeOnly = value == 30 || value == 200;
  ChangeLinkFlags(underlay, freezeOnly ? kFlagsLive : kFlagsShown, false);
  if (overlay) {
    ChangeLinkFlags(overlay, kFlagsShown, true);
    RefreshButtonHover(overlay, true);
  }
  ChangeLinkFlags(overlay2, kFlagsShown, true);
}

void LinkedDialog::Reserved(int32_t) {}

void LinkedDialog::Update(float) {}

void LinkedDialog::SetSound(int32_t index, Sfx* sound) {
  // soundCount_ is the only bound tested here, so it must not exceed the size of the array.
  if (index >= 0 && index < soundCount_) sounds_[index] = sound;
}

Sfx* LinkedDialog::GetSound(int32_t index) const {
  return index >= 0 && index < soundCount_ ? sounds_[index] : nullptr;
}

void PlaySound(Sfx* sound) {
  if (sound) sound->Play();
}

bool IsHotspotPress(Control* hotspot, const Event& event) {
  // The type is tested first because the button fields belong to button events.
  if (event.type != Event::kMouseButtonDown || event.button.button != Event::kButtonLeft) {
    return false;
  }
  Rect b;
  hotspot->GetBounds(b, false);
  int x = event.button.x, y = event.button.y;
  return b.x <= x && x < b.x + b.width && b.y <= y && y < b.y + b.height;
}

bool PanelHotspot::HandleEvent(const Event& event) {
  if (!IsHotspotPress(this, event)) return false;
  // The links change before the owner is told, so whatever TellOwner does to these nodes comes
  // last. Without an owner the panel still closes and the press still counts as handled.
  ChangeLinkFlags(underlay_, kFlagsLive, true);
  ChangeLinkFlags(overlay_, kFlagsShown, false);
  if (owner_) TellOwner(owner_);
  return true;
}
