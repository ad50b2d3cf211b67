#include "game/elements/UnpauseHotspot.h"

#include "framework/core/Event.h"
#include "game/app/Game.h"
#include "game/elements/AllButton.h"
#include "game/elements/MissionDialog.h"
#include "game/elements/GameElementFactory.h"

UnpauseHotspot::UnpauseHotspot() : Control(kTypeUnpauseHotspot) {}

UnpauseHotspot::~UnpauseHotspot() {}

bool UnpauseHotspot::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

bool UnpauseHotspot::HandleEvent(const Event& event) {
  if (!IsHotspotPress(this, event)) return false;
  ChangeLinkFlags(underlay_, kFlagsLive, true);
  ChangeLinkFlags(overlay_, kFlagsShown, false);
  if (owner_) owner_->OnUnpauseClicked();
  return true;
}
