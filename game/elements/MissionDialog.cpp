/*
 * Identifies the briefing's click area by type code, passes its click on to the game, and links
 * hotspots to the nodes they act on. The attribute reader serves both this dialog and the unpause
 * hotspot, since they share the underlay and overlay of PanelHotspot.
 */
#include "game/elements/MissionDialog.h"

#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "game/app/Game.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/UnpauseHotspot.h"

MissionDialog::MissionDialog() : PanelHotspot(kTypeMissionDialog) {}

MissionDialog::~MissionDialog() {}

bool MissionDialog::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void MissionDialog::TellOwner(Game* owner) { owner->OnBriefingClicked(); }

void GameElementFactory::ReadHotspotAttributes(Node*, Node* node, const AttributeList& attributes,
                                               IdMap& ids, int pass) {
  if (pass != 1 || !node) return;
  Node* underlay = FindById(ids, AttributeText(attributes, "underlay"));
  Node* overlay = FindById(ids, AttributeText(attributes, "overlay"));
  PanelHotspot* hotspot = nullptr;
  // The type code picks the cast; a node of neither type is left alone.
  if (node->IsA(kTypeMissionDialog)) {
    hotspot = static_cast<MissionDialog*>(node);
  } else if (node->IsA(kTypeUnpauseHotspot)) {
    hotspot = static_cast<UnpauseHotspot*>(node);
  }
  if (!hotspot) return;
  hotspot->SetUnderlay(underlay);
  hotspot->SetOverlay(overlay);
}
