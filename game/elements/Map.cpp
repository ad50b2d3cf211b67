/*
 * Keeps the scene map's display in step with the level and the player's profile. Scene buttons are
 * found by walking the direct children and are matched by name against a level's scenes or a
 * profile's counts, while the remaining texts go to labels that may be null. The unlimited reveal
 * is a small state machine: ResetUnlimitedReveal hides its parts, SetRevealState(1) starts it, and
 * repeated UpdateUnlimitedReveal calls carry it back to 0. The factory reader at the end connects
 * the labels, buttons and font by id.
 */
#include "game/elements/Map.h"

#include <cstdio>
#include <string>

#include "framework/controls/Label.h"
#include "game/elements/AllButton.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/Level.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/SceneButton.h"

namespace {

// The button of the final level stays when the scene buttons hide.
const char kFinaleButtonName[] = "finalelevel";

}  // namespace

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
  // The profile gets the font only if the font is already set; SetPlayerFont merely stores it, so
  // it has to come before SetProfile.
  if (profile_ && playerFont_) profile_->SetFont(playerFont_);
  Invalidate();
}

void Map::SetMissionPlayerName(const std::string& name) {
  if (missionPlayerNameLabel_) missionPlayerNameLabel_->SetCaption(name);
}

void Map::ShowFinaleButton(bool show) {
  if (finaleButton_) finaleButton_->SetFlag(kFlagsShown, show);
}

// The type check comes before the cast, so visit gets real scene buttons. The walk goes by index,
// so visit must not add or remove children.
template <typename Visit>
void Map::ForEachSceneButton(Visit visit) {
  for (int32_t i = 0; i < GetChildCount(); ++i) {
    Control* child = GetChild(i);
    if (child && child->IsA(kTypeSceneButton)) visit(static_cast<SceneButton*>(child));
  }
}

// Buttons outside the level are hidden and lose their glow. The finale button has no exception
// here, unlike in ShowSceneButtons: it shows only if the level lists its name.
void Map::ShowLevelScenes(Level* level, bool steady) {
  if (!level) return;
  ForEachSceneButton([&](SceneButton* button) {
    bool inLevel = level->HasScene(button->GetName());
    button->SetFlag(kFlagsShown, inLevel);
    button->SetGlow(inLevel, steady);
  });
}

void Map::ShowSceneButtons(bool show) {
  ForEachSceneButton([&](SceneButton* button) {
    // This return leaves the visitor only; the walk goes on with the next button.
    if (button->GetName() == kFinaleButtonName) return;
    if (show) {
      button->SetFlag(kFlagsShown, true);
    } else {
      // The glow ends together with the visibility. Showing the buttons again does not bring it
      // back; ShowLevelScenes does.
      button->SetGlow(false, false);
      button->SetFlag(kFlagsShown, false);
    }
  });
}

void Map::SetSceneCount(const std::string& name, int32_t count) {
  ForEachSceneButton([&](SceneButton* button) {
    if (button->GetName() == name) button->SetItemCount(count);
  });
}

void Map::SetSceneCountsFromProfile(Level* level, PlayerProfile* profile) {
  if (!level || !profile) return;
  ForEachSceneButton([&](SceneButton* button) {
    const std::string& name = button->GetName();
    // Buttons of scenes outside the level keep their old count, whereas SetSceneCountsFromLevel
    // writes to every scene button.
    if (level->HasScene(name)) button->SetItemCount(profile->GetSceneItemCount(name));
  });
}

void Map::SetSceneCountsFromLevel(Level* level) {
  if (!level) return;
  ForEachSceneButton([&](SceneButton* button) {
    button->SetItemCount(level->GetSetsLeftByName(button->GetName()));
  });
}

void Map::UpdateSceneCount(Level* level, const std::string& name) {
  if (!level) return;
  // A plain loop rather than ForEachSceneButton, because a return inside a visitor could not end
  // the walk at the first match.
  for (int32_t i = 0; i < GetChildCount(); ++i) {
    Control* child = GetChild(i);
    if (!child || !child->IsA(kTypeSceneButton)) continue;
    SceneButton* button = static_cast<SceneButton*>(child);
    if (button->GetName() != name) continue;
    button->SetItemCount(level->GetSetsLeftByName(name));
    return;
  }
}

void Map::ShowClueNumber() {
  std::string text;
  if (profile_ && clueTextLabel_) {
    char number[16];
    std::snprintf(number, sizeof number, "%d", static_cast<int>(profile_->GetClues()));
    // With the caption "Clues" and 7 clues the text is "Clues 7". Without a profile or a text
    // label it stays empty, which clears the number label.
    text = clueTextLabel_->GetCaption() + " " + number;
  }
  if (clueNumberLabel_) clueNumberLabel_->SetCaption(text);
}

void Map::ResetUnlimitedReveal() {
  for (int32_t i = 0; i < kUnlimitedLabelCount; ++i) {
    Label* label = unlimitedLabels_[i];
    if (!label) continue;
    // The fade in UpdateUnlimitedReveal starts from this 0. The state and timer are not touched
    // here.
    label->SetAlpha(0.0f);
    label->SetFlag(kFlagsShown, false);
    // The second text addresses the player by name, as in "Ann!".
    if (i == 1 && profile_) label->SetCaption(profile_->GetUserName() + "!");
  }
  if (finishedButton_) {
    finishedButton_->SetAlpha(0.0f);
    finishedButton_->SetFlag(kFlagsShown, false);
  }
}

void Map::UpdateUnlimitedReveal(float seconds) {
  switch (revealState_) {
    case 1:
      for (Label* label : unlimitedLabels_) {
        if (!label) continue;
        label->SetFlag(kFlagsShown, true);
        label->FadeAlpha(1.0f, 2.4f);
      }
      revealState_ = 2;
      break;
    case 2:
      // The third label stands for all three, as their fades start together; without it the state
      // stays at 2.
      if (unlimitedLabels_[2] && unlimitedLabels_[2]->GetAlpha() >= 1.0f) {
        revealState_ = 3;
        revealTimer_ = 2.0f;
      }
      break;
    case 3:
      revealTimer_ -= seconds;
      if (revealTimer_ <= 0.0f) {
        revealTimer_ = 0.0f;
        if (finishedButton_) {
          finishedButton_->SetFlag(kFlagUpdate | kFlagRender, true);
          finishedButton_->FadeAlpha(1.0f, 2.4f);
        }
        revealState_ = 4;
      }
      break;
    case 4:
      if (finishedButton_ && finishedButton_->GetAlpha() >= 1.0f) {
        // The full kFlagsShown set is given only once the button is opaque; during the fade it has
        // just update and render.
        finishedButton_->SetFlag(kFlagsShown, true);
        revealState_ = 0;
      }
      break;
    default:
      break;
  }
}

void GameElementFactory::ReadMapAttributes(Node*, Node* node, const AttributeList& attributes,
                                           IdMap& ids, int pass) {
  // The references are resolved in pass 1 alone; other passes leave the map as it is.
  if (pass != 1) return;
  Map* map = static_cast<Map*>(node);
  map->SetPlayerFont(FindFont(ids, AttributeText(attributes, "playerfont")));
  map->SetFinaleButton(static_cast<AllButton*>(
      FindByIdOfType(ids, AttributeText(attributes, "finalebutton"), kTypeAllButton)));
  map->SetMissionPlayerNameLabel(FindLabel(ids, AttributeText(attributes, "missionplayername")));
  for (int32_t i = 0; i < Map::kRankLabelCount; ++i) {
    // Attribute names count from 1 and indices from 0: "rank1" fills index 0 and "rank15" index
    // 14.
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
