#include "game/elements/MissionDialog.h"

#include "framework/core/Event.h"
#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "game/app/Game.h"
#include "game/elements/AllButton.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/UnpauseHotspot.h"

MissionDialog::MissionDialog() : Control(kTypeMissionDialog) {}

MissionDialog::~MissionDialog() {}

bool MissionDialog::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

bool IsHotspotPress(Control* hotspot, const Event& event) {
  if (event.type != Event::kMouseButtonDown || event.button.button != Event::kButtonLeft) {
    return false;
  }
  Rect b;
  hotspot->GetBounds(b, false);
  int x = event.button.x, y = event.button.y;
  return b.x <= x && x < b.x + b.width && b.y <= y && y < b.y + b.height;
}

bool MissionDialog::HandleEvent(const Event& event) {
  if (!IsHotspotPress(this, event)) return false;
  ChangeLinkFlags(underlay_, kFlagsLive, true);
  ChangeLinkFlags(overlay_, kFlagsShown, false);
  if (owner_) owner_->OnBriefingClicked();
  return true;
}

void GameElementFactory::ReadHotspotAttributes(Node*, Node* node, const AttributeList& attributes,
                                               IdMap& ids, int pass) {
  if (pass != 1 || !node) return;
  Node* underlay = FindById(ids, AttributeText(attributes, "underlay"));
  Node* overlay = FindById(ids, AttributeText(attributes, "overlay"));
  if (node->IsA(kTypeMissionDialog)) {
    MissionDialog* dialog = static_cast<MissionDialog*>(node);
    dialog->SetUnderlay(underlay);
    dialog->SetOverlay(overlay);
  } else if (node->IsA(kTypeUnpauseHotspot)) {
    UnpauseHotspot* hotspot = static_cast<UnpauseHotspot*>(node);
    hotspot->SetUnderlay(underlay);
    hotspot->SetOverlay(overlay);
  }
}
