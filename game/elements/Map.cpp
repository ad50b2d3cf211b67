#include "game/elements/Map.h"

#include <string>

#include "framework/controls/Label.h"
#include "game/elements/AllButton.h"
#include "game/elements/GameElementFactory.h"

Map::Map() : Container(kTypeMap) {}

Map::~Map() {}

bool Map::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void Map::SetRankLabel(int32_t index, Label* label) {
  if (index >= 0 && index < kRankLabelCount) rankLabels_[index] = label;
}

Label* Map::GetRankLabel(int32_t index) const {
  return index >= 0 && index < kRankLabelCount ? rankLabels_[index] : nullptr;
}

void Map::SetUnlimitedLabel(int32_t index, Label* label) {
  if (index >= 0 && index < kUnlimitedLabelCount) unlimitedLabels_[index] = label;
}

Label* Map::GetUnlimitedLabel(int32_t index) const {
  return index >= 0 && index < kUnlimitedLabelCount ? unlimitedLabels_[index] : nullptr;
}

void Map::SetProfile(PlayerProfile* profile) {
  profile_ = profile;
  // Waits for the profile's name display: the player font goes to it here.
  Invalidate();
}

// Waits for the mission briefing's player name.
void Map::SetMissionPlayerName(const std::string&) {}

// Waits for the finale's entry on the map.
void Map::ShowFinaleButton(bool) {}

// Waits for the map's scene buttons.
void Map::ShowLevelScenes(Level*, bool) {}

// Waits for the map's scene buttons.
void Map::ShowSceneButtons(bool) {}

// Waits for the map's item counts.
void Map::SetSceneCount(const std::string&, int32_t) {}

// Waits for the map's item counts.
void Map::SetSceneCountsFromProfile(Level*, PlayerProfile*) {}

// Waits for the map's item counts.
void Map::SetSceneCountsFromLevel(Level*) {}

// Waits for the map's item counts.
void Map::UpdateSceneCount(Level*, const std::string&) {}

// Waits for the map's clue number.
void Map::ShowClueNumber() {}

// Waits for the unlimited mode's closing reveal.
void Map::ResetUnlimitedReveal() {}

// Waits for the unlimited mode's closing reveal.
void Map::UpdateUnlimitedReveal(float) {}

void GameElementFactory::ReadMapAttributes(Node*, Node* node, const AttributeList& attributes,
                                           IdMap& ids, int pass) {
  if (pass != 1) return;
  Map* map = static_cast<Map*>(node);
  map->SetPlayerFont(FindFont(ids, AttributeText(attributes, "playerfont")));
  map->SetFinaleButton(static_cast<AllButton*>(
      FindByIdOfType(ids, AttributeText(attributes, "finalebutton"), kTypeAllButton)));
  map->SetMissionPlayerNameLabel(FindLabel(ids, AttributeText(attributes, "missionplayername")));
  for (int32_t i = 0; i < Map::kRankLabelCount; ++i) {
    std::string name = "rank" + std::to_string(i + 1);
    map->SetRankLabel(i, FindLabel(ids, AttributeText(attributes, name.c_str())));
  }
  for (int32_t i = 0; i < Map::kUnlimitedLabelCount; ++i) {
    std::string name = "lblunlimited" + std::to_string(i + 1);
    map->SetUnlimitedLabel(i, FindLabel(ids, AttributeText(attributes, name.c_str())));
  }
  map->SetFinishedButton(static_cast<AllButton*>(
      FindByIdOfType(ids, AttributeText(attributes, "btnunlimitedfinished"), kTypeAllButton)));
  map->SetClueNumberLabel(FindLabel(ids, AttributeText(attributes, "cluenumlbl")));
  map->SetClueNumberText(FindLabel(ids, AttributeText(attributes, "cluenumtext")));
}
