#include "game/elements/FinaleLevel.h"

#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/controls/Sfx.h"
#include "game/elements/AllButton.h"
#include "game/elements/GameElementFactory.h"

namespace {

const std::string kNoText;

const char* const kLabelNames[FinaleLevel::kLabelCount] = {
    "welldone", "welldoneplayer", "congratulations", "youfound", "lbltimeout",
};
const char* const kStringNames[FinaleLevel::kStringCount] = {
    "stringtotalscore", "stringtotaltime", "stringnewhscore", "stringrank",
    "stringkeys",       "stringofkeys",    "stringtimeout1",  "stringtimeout2",
};
const char* const kResultLabelNames[FinaleLevel::kResultLabelCount] = {
    "lbltotalscore", "lbltotaltime", "lblhscore", "lblrank", "lblkeys",
};

}  // namespace

FinaleLevel::FinaleLevel() : Container(kTypeFinaleLevel) {}

FinaleLevel::~FinaleLevel() {}

bool FinaleLevel::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void FinaleLevel::SetScene(int32_t index, Container* scene) {
  if (index >= 0 && index < kSceneCount) scenes_[index] = scene;
}

Container* FinaleLevel::GetScene(int32_t index) const {
  return index >= 0 && index < kSceneCount ? scenes_[index] : nullptr;
}

void FinaleLevel::SetLabel(int32_t index, Label* label) {
  if (index >= 0 && index < kLabelCount) labels_[index] = label;
}

Label* FinaleLevel::GetLabel(int32_t index) const {
  return index >= 0 && index < kLabelCount ? labels_[index] : nullptr;
}

void FinaleLevel::SetString(int32_t index, const std::string& text) {
  if (index >= 0 && index < kStringCount) strings_[index] = text;
}

const std::string& FinaleLevel::GetString(int32_t index) const {
  return index >= 0 && index < kStringCount ? strings_[index] : kNoText;
}

void FinaleLevel::SetResultLabel(int32_t index, Label* label) {
  if (index >= 0 && index < kResultLabelCount) resultLabels_[index] = label;
}

Label* FinaleLevel::GetResultLabel(int32_t index) const {
  return index >= 0 && index < kResultLabelCount ? resultLabels_[index] : nullptr;
}

void FinaleLevel::SetState(int32_t state) {
  state_ = state;
  if (state == 3) timer_ = 1.0f;
}

// Waits for the final level's ordered hotspots.
bool FinaleLevel::CheckOrder(int32_t) { return false; }

// Waits for the final level's second scene.
void FinaleLevel::NextScene() {}

// Waits for the final level's start.
void FinaleLevel::Reset() {}

// Waits for the final level's start.
void FinaleLevel::ResetPuzzleElements(Node*) {}

// Waits for the final level's celebration.
void FinaleLevel::SetPlayerName(const std::string&) {}

// Waits for the final level's time-out text.
void FinaleLevel::ShowTimeOutText(bool) {}

// Waits for the final level's results.
void FinaleLevel::ShowResults(PlayerProfile*, Map*) {}

// Waits for the results' number formatting.
void FinaleLevel::AddThousandsCommas(std::string&) {}

void GameElementFactory::ReadFinaleLevelAttributes(Node*, Node* node,
                                                   const AttributeList& attributes, IdMap& ids,
                                                   int pass) {
  if (pass != 1) return;
  FinaleLevel* level = static_cast<FinaleLevel*>(node);
  level->SetScene(0, static_cast<Container*>(
                         FindByIdOfType(ids, AttributeText(attributes, "firstscene"), kTypeContainer)));
  level->SetScene(1, static_cast<Container*>(FindByIdOfType(
                         ids, AttributeText(attributes, "secondscene"), kTypeContainer)));
  level->SetTicket(FindImage(ids, AttributeText(attributes, "ticket")));
  level->SetDresserScene(FindImage(ids, AttributeText(attributes, "dresserscene")));
  level->SetNewspaper(FindImage(ids, AttributeText(attributes, "finalnewspaper")));
  level->SetTicketHotspot(static_cast<AllButton*>(
      FindByIdOfType(ids, AttributeText(attributes, "tickethotspot"), kTypeAllButton)));
  for (int32_t i = 0; i < FinaleLevel::kLabelCount; ++i)
    level->SetLabel(i, FindLabel(ids, AttributeText(attributes, kLabelNames[i])));
  for (int32_t i = 0; i < FinaleLevel::kStringCount; ++i)
    level->SetString(i, AttributeText(attributes, kStringNames[i]));
  for (int32_t i = 0; i < FinaleLevel::kResultLabelCount; ++i)
    level->SetResultLabel(i, FindLabel(ids, AttributeText(attributes, kResultLabelNames[i])));
  level->SetSound(FindSfx(ids, AttributeText(attributes, "sfxcongratulations")));
}
