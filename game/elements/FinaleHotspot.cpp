/*
 * Maps a left press inside an area to the action chosen by its "actiontype" attribute. Actions
 * show or hide a picture and a list of nodes, or call the level to change the scene or check the
 * finding order. open_ remembers whether the area has been opened, which makes some actions toggle
 * and others work once until Reset. The attribute reader links the picture, level, clock and nodes
 * that the actions use.
 */
#include "game/elements/FinaleHotspot.h"

#include <cstring>
#include <string>

#include "framework/controls/Image.h"
#include "framework/core/Event.h"
#include "game/elements/FinaleClock.h"
#include "game/elements/FinaleLevel.h"
#include "game/elements/GameElementFactory.h"

namespace {

struct ActionName {
  const char* name;
  int32_t type;
};

// kActionNone has no name here, so a hotspot whose action text matches no entry keeps that default
// and its presses do nothing.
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

bool FinaleHotspot::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

FinaleHotspot::~FinaleHotspot() {}

// Closes the hotspot whatever its action. The action type, the order and the links stay, so it can
// be played again.
void FinaleHotspot::Reset() {
  open_ = false;
  if (image_) image_->SetFlag(kFlagsShown, false);
  ShowNodes(false);
}

void FinaleHotspot::ShowNodes(bool show) {
  // Unknown ids of "nodes" left null entries.
  for (Node* node : nodes_) {
    if (node) node->SetFlag(kFlagsShown, show);
  }
}

// Unlike Reset, this leaves the event flag of the picture as it was.
void FinaleHotspot::ShowImage(bool show) {
  if (image_) image_->SetFlag(kFlagUpdate | kFlagRender, show);
}

bool FinaleHotspot::HandleEvent(const Event& event) {
  if (event.type != Event::kMouseButtonDown || event.button.button != Event::kButtonLeft)
    return false;
  Rect b;
  GetBounds(b, false);
  int32_t x = event.button.x, y = event.button.y;
  if (x < b.x || x >= int64_t(b.x) + b.width || y < b.y || y >= int64_t(b.y) + b.height)
    return false;
  switch (actionType_) {
    case kActionImage:
      // Both calls need the old value of open_, so it is flipped last.
      ShowImage(!open_);
      ShowNodes(!open_);
      open_ = !open_;
      break;
    case kActionImageOpen:
      if (!open_) {
        ShowImage(true);
        ShowNodes(true);
        open_ = true;
      }
      break;
    case kActionAnimation:
      ShowImage(!open_);
      open_ = !open_;
      break;
    case kActionNextScene:
      if (finaleLevel_) finaleLevel_->NextScene();
      break;
    // Takes two presses: the first shows the picture, the second asks the level for the next
    // scene.
    case kActionNextSceneImage:
      if (!open_) {
        ShowImage(true);
        open_ = true;
      } else if (finaleLevel_) {
        finaleLevel_->NextScene();
      }
      break;
    case kActionCounter:
      // CheckOrder must stay last in the test because it advances the level's count when it
      // accepts. Tested earlier, a press before the clock is solved would use up the step. A
      // second press on a found hotspot is refused, as the count has already reached its order,
      // and the picture stays shown.
      if (clock_ && clock_->GetState() == FinaleClock::kSolved && finaleLevel_ &&
          finaleLevel_->CheckOrder(order_))
        ShowImage(true);
      break;
    default:
      break;
  }
  return true;
}

void GameElementFactory::ReadFinaleHotspotAttributes(Node*, Node* node,
                                                     const AttributeList& attributes, IdMap& ids,
                                                     int pass) {
  // The pass test also keeps the node list right: AddNode appends, so reading the attributes twice
  // would enter every node twice.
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
  // For "a,,b" this adds the elements of a and b. At the last piece p stops on the terminating
  // zero instead of stepping past it, which ends the loop.
  while (*p) {
    const char* end = std::strchr(p, ',');
    if (!end) end = p + std::strlen(p);
    if (end > p) hotspot->AddNode(FindById(ids, std::string(p, end - p).c_str()));
    p = *end ? end + 1 : end;
  }
}
