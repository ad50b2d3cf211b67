#include "game/elements/MissionDialog.h"

#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/UnpauseHotspot.h"

MissionDialog::MissionDialog() : Control(kTypeMissionDialog) {}

MissionDialog::~MissionDialog() {}

bool MissionDialog::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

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
