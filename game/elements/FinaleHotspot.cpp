#include "game/elements/FinaleHotspot.h"

#include <cstring>
#include <string>

#include "framework/controls/Image.h"
#include "game/elements/FinaleClock.h"
#include "game/elements/FinaleLevel.h"
#include "game/elements/GameElementFactory.h"

namespace {

struct ActionName {
  const char* name;
  int32_t type;
};

const ActionName kActions[] = {
    {"image", FinaleHotspot::kActionImage},
    {"imageopen", FinaleHotspot::kActionImageOpen},
    {"animation", FinaleHotspot::kActionAnimation},
    {"counter", FinaleHotspot::kActionCounter},
    {"nextsceneimage", FinaleHotspot::kActionNextSceneImage},
    {"nextscene", FinaleHotspot::kActionNextScene},
};

}  // namespace

FinaleHotspot::FinaleHotspot() : Control(kTypeFinaleHotspot) {}

FinaleHotspot::~FinaleHotspot() {}

bool FinaleHotspot::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

// Waits for the final level's hotspots.
void FinaleHotspot::Reset() {}

// Waits for the final level's hotspots.
void FinaleHotspot::ShowNodes(bool) {}

void GameElementFactory::ReadFinaleHotspotAttributes(Node*, Node* node,
                                                     const AttributeList& attributes, IdMap& ids,
                                                     int pass) {
  if (pass != 1) return;
  FinaleHotspot* hotspot = static_cast<FinaleHotspot*>(node);
  // An unknown action keeps the type.
  const char* action = AttributeText(attributes, "actiontype");
  for (const ActionName& entry : kActions) {
    if (std::strcmp(action, entry.name) == 0) {
      hotspot->SetActionType(entry.type);
      break;
    }
  }
  hotspot->SetOrder(AttributeInt(attributes, "order"));
  hotspot->SetImage(FindImage(ids, AttributeText(attributes, "image")));
  hotspot->SetFinaleLevel(static_cast<FinaleLevel*>(
      FindByIdOfType(ids, AttributeText(attributes, "flevel"), kTypeFinaleLevel)));
  hotspot->SetClock(static_cast<FinaleClock*>(
      FindByIdOfType(ids, AttributeText(attributes, "fclock"), kTypeFinaleClock)));
  // Ids separated by commas; empty pieces are skipped, an unknown id adds
  // null.
  const char* p = AttributeText(attributes, "nodes");
  while (*p) {
    const char* end = std::strchr(p, ',');
    if (!end) end = p + std::strlen(p);
    if (end > p) hotspot->AddNode(FindById(ids, std::string(p, end - p).c_str()));
    p = *end ? end + 1 : end;
  }
}
