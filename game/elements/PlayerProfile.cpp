/*
 * Holds one player's saved progress, guards several values that serve as indices or sizes, and
 * draws a short text summary of it. The reader fills the profile on pass 1 from attributes, and
 * takes best scores, best times and scene item lists from containers found by id. Level and
 * unlimited scenes are kept apart, chosen by a flag. The clue counter decides which entry of the
 * best lists the current level's score and time go to.
 */
#include "game/elements/PlayerProfile.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/core/Container.h"
#include "game/app/Game.h"
#include "game/elements/Map.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/GameNumbers.h"

PlayerProfile::PlayerProfile() : Control(kTypePlayerProfile) {
  // Starting high lets the first real time win in LowerBestTime, which stores only smaller values.
  for (float& best : bestTimes_) best = kNoBestTime;
  text_.SetHAlign(Label::kRight);
  text_.SetVAlign(Label::kTop);
}

PlayerProfile::~PlayerProfile() {}

bool PlayerProfile::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

// Paints up to five lines with one shared label, moved in steps of 16 pixels. A missing rank title
// leaves its gap, so the score stays at offset 32.
void PlayerProfile::Draw(Canvas* canvas) {
  bool unlimited = owner_ && owner_->IsUnlimitedMode();
  const Rect& at = GetStoredBounds();
  auto line = [&](int32_t offset, const std::string& caption) {
    text_.SetBounds(at.x, at.y + offset, 227, 20, true);
    text_.SetCaption(caption);
    Rect area;
    text_.GetBounds(area, false);
    text_.InvalidateRegion(Region(area));
    text_.Paint(canvas);
  };
  line(0, strings_[0] + " " + userName_);
  Node* parent = GetParent();
  // The titles come from the map, so under another parent the line is skipped. Ranks count from 1
  // and labels from 0; SetRank sets no lower limit, hence the check.
  if (parent && parent->IsA(kTypeMap) && rank_ >= 1) {
    if (Label* title = static_cast<Map*>(parent)->GetRankLabel(rank_ - 1)) line(16, title->GetCaption());
  }
  int64_t shownScore = unlimited ? int64_t(unlimitedScore_) : int64_t(levelScore_) + score_;
  line(32, strings_[2] + " " + GroupDigits(shownScore));
  if (unlimited) return;
  char clues[32];
  // The counter runs one ahead of the number shown: clues 5 prints "4 of 20".
  std::snprintf(clues, sizeof clues, "%lld of 20", static_cast<long long>(clues_) - 1);
  line(48, strings_[1] + " " + clues);
  if (gameReplayed_) line(64, strings_[3] + " " + GroupDigits(bestTotalScore_));
}

void PlayerProfile::SetFont(Font* font) {
  font_ = font;
  text_.SetFont(font);
}

void PlayerProfile::SetLevel(int32_t level) {
  level_ = level;
  Invalidate();
}

// The count is part of the drawn summary, hence the repaint; the two score setters below do the
// same.
void PlayerProfile::SetClues(int32_t clues) {
  clues_ = clues;
  Invalidate();
}

void PlayerProfile::SetScore(int32_t score) {
  score_ = score;
  Invalidate();
}

void PlayerProfile::SetLevelScore(int32_t score) {
  levelScore_ = score;
  Invalidate();
}

void PlayerProfile::SetRank(int32_t rank) {
  // A rank above kMaxRank is dropped, not lowered to it: the old rank stays.
  if (rank <= kMaxRank) rank_ = rank;
}

void PlayerProfile::SetKeys(int32_t keys) {
  // The key count sizes the key bar: keep it inside the bar.
  if (keys > kMaxKeys) keys = kMaxKeys;
  if (keys < 0) keys = 0;
  keys_ = keys;
  // This only switches the bonus scene on; a later drop in keys does not lock it again.
  if (keys_ == kMaxKeys) bonusSceneUnlocked_ = true;
}

void PlayerProfile::SetObjKeyHint(int32_t count) {
  if (count <= kMaxObjKeyHint) objKeyHint_ = count;
}

void PlayerProfile::SetString(int32_t index, const std::string& text) {
  if (index >= 0 && index < kStringCount) strings_[index] = text;
}

const std::string& PlayerProfile::GetString(int32_t index) const {
  static const std::string kEmpty;
  return index >= 0 && index < kStringCount ? strings_[index] : kEmpty;
}

void PlayerProfile::SetBestScore(int32_t index, int32_t score) {
  if (index >= 0 && index < kBestScoreCount) bestScores_[index] = score;
}

int32_t PlayerProfile::GetBestScore(int32_t index) const {
  return index >= 0 && index < kBestScoreCount ? bestScores_[index] : 0;
}

void PlayerProfile::RaiseBestScore(int32_t index, int32_t score) {
  if (index >= 0 && index < kBestScoreCount && score > bestScores_[index]) bestScores_[index] = score;
}

void PlayerProfile::SetBestTime(int32_t index, float seconds) {
  if (index >= 0 && index < kBestTimeCount) bestTimes_[index] = seconds;
}

float PlayerProfile::GetBestTime(int32_t index) const {
  // Outside the table the answer is 0, which is not the kNoBestTime mark of an unset entry.
  return index >= 0 && index < kBestTimeCount ? bestTimes_[index] : 0.0f;
}

void PlayerProfile::LowerBestTime(int32_t index, float seconds) {
  if (index >= 0 && index < kBestTimeCount && bestTimes_[index] > seconds) bestTimes_[index] = seconds;
}

// The clue counter comes from the save file: below 2 there is no entry
// (and clues - 2 must not overflow).
void PlayerProfile::RaiseCurrentBestScore() {
  // Counter 2 writes entry 0 and counter 5 entry 3; RaiseBestScore ignores an index past the
  // table.
  if (clues_ >= 2) RaiseBestScore(clues_ - 2, levelScore_);
}

void PlayerProfile::LowerCurrentBestTime() {
  if (clues_ >= 2) LowerBestTime(clues_ - 2, levelTime_);
}

// Ten objects are expected per scene: 7 scenes need exactly 70, and 71 answers false. Both sides
// are 64-bit so that ten times the scene count cannot overflow.
bool PlayerProfile::FoundAllObjects() const {
  return static_cast<int64_t>(countAllObjects_) == 10 * static_cast<int64_t>(sceneCount_);
}

void PlayerProfile::SetSceneItems(const std::string& scene, const TextList& items, bool unlimited) {
  if (scene.empty()) return;
  Scenes(unlimited)[scene] = items;
}

// Looking up an unknown scene adds it with an empty list, so HasScene is true afterwards; ask
// HasScene first where that matters. The caller gets a copy.
PlayerProfile::TextList PlayerProfile::GetSceneItems(const std::string& scene, bool unlimited) {
  return Scenes(unlimited)[scene];
}

PlayerProfile::TextList PlayerProfile::GetSceneNames(bool unlimited) const {
  TextList names;
  for (const auto& entry : Scenes(unlimited)) names.Append(entry.first);
  return names;
}

bool PlayerProfile::HasScene(const std::string& scene, bool unlimited) const {
  return Scenes(unlimited).count(scene) != 0;
}

void PlayerProfile::ClearScenes(bool unlimited) { Scenes(unlimited).clear(); }

// A scene with no stored list counts as 10 items, the same ten per scene FoundAllObjects uses,
// while a stored empty list counts as 0. The lookup goes through find so that asking adds no
// entry.
int32_t PlayerProfile::GetSceneItemCount(const std::string& scene) const {
  if (scene.empty()) return 10;
  SceneMap::const_iterator found = levelScenes_.find(scene);
  return found == levelScenes_.end() ? 10 : found->second.GetCount();
}

// Label captions become the items in child order; other children are skipped. A container without
// labels still stores an empty list, whereas a missing container stores nothing.
void PlayerProfile::ReadSceneLists(const std::string& scene, Container* container, bool unlimited) {
  if (!container || scene.empty()) return;
  TextList items;
  for (int32_t i = 0; i < container->GetChildCount(); ++i) {
    Control* child = container->GetChild(i);
    if (child && child->IsA(kTypeLabel)) items.Append(static_cast<Label*>(child)->GetCaption());
  }
  SetSceneItems(scene, items, unlimited);
}

// Case matters, and an unknown or null text gives -1, which the reader takes as leave unchanged.
int32_t PlayerProfile::ParseGender(const char* text) {
  if (!text) return -1;
  if (std::strcmp(text, "generic") == 0) return 0;
  if (std::strcmp(text, "male") == 0) return 1;
  if (std::strcmp(text, "female") == 0) return 2;
  return -1;
}

namespace {

// The non-empty runs between commas.
PlayerProfile::TextList SplitList(const char* text) {
  PlayerProfile::TextList tokens;
  const char* start = text;
  for (const char* p = text;; ++p) {
    if (*p == ',' || *p == '\0') {
      if (p > start) tokens.Append(std::string(start, p));
      if (*p == '\0') break;
      start = p + 1;
    }
  }
  return tokens;
}

Container* FindContainer(const IdMap& ids, const char* id) {
  return static_cast<Container*>(FindByIdOfType(ids, id, kTypeContainer));
}

// Label child i of the container holds entry i; other children keep their
// index and change nothing.
void ReadBestScores(PlayerProfile* profile, Container* container) {
  if (!container) return;
  for (int32_t i = 0; i < container->GetChildCount() && i < PlayerProfile::kBestScoreCount; ++i) {
    Control* child = container->GetChild(i);
    if (child && child->IsA(kTypeLabel))
      profile->SetBestScore(i, ParseInteger(static_cast<Label*>(child)->GetCaption().c_str()));
  }
}

// A time that is no finite float keeps "none" (9999) rather than reading
// as a best time of 0.
void ReadBestTimes(PlayerProfile* profile, Container* container) {
  if (!container) return;
  for (int32_t i = 0; i < container->GetChildCount() && i < PlayerProfile::kBestTimeCount; ++i) {
    Control* child = container->GetChild(i);
    if (!child || !child->IsA(kTypeLabel)) continue;
    const char* caption = static_cast<Label*>(child)->GetCaption().c_str();
    double value = std::strtod(caption, nullptr);
    // The strtod result serves only as a test here. 1e39 is finite as a double but above FLT_MAX,
    // about 3.4e38, so it is skipped and the entry keeps its value.
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) continue;
    profile->SetBestTime(i, ParseFraction(caption));
  }
}

}  // namespace

void GameElementFactory::ReadPlayerProfileAttributes(Node*, Node* node, const AttributeList& attributes,
                                                     IdMap& ids, int pass) {
  if (pass != 1) return;
  PlayerProfile* profile = static_cast<PlayerProfile*>(node);
  const AttributeList& a = attributes;
  profile->SetClues(AttributeInt(a, "clues"));
  profile->SetLevel(AttributeInt(a, "level"));
  profile->SetUserName(AttributeText(a, "username"));
  profile->SetScore(AttributeInt(a, "score"));
  profile->SetLevelScore(AttributeInt(a, "levelscore"));
  profile->SetTime(AttributeFloat(a, "time"));
  profile->SetLevelTime(AttributeFloat(a, "leveltime"));
  profile->SetFont(FindFont(ids, AttributeText(a, "font")));
  profile->SetUnlimitedScore(AttributeInt(a, "unlimitedscore"));
  profile->SetUnlimitedTime(AttributeFloat(a, "unlimitedtime"));
  profile->SetGameReplayed(ParseBool(AttributeText(a, "isgamereplayed")) != 0);
  profile->SetBonusSceneUnlocked(ParseBool(AttributeText(a, "isbonussceneunlocked")) != 0);
  profile->SetPuzzleCompleted(ParseBool(AttributeText(a, "ispuzzlecompleted")) != 0);
  profile->SetFirstTimeEyeSpy(ParseBool(AttributeText(a, "firsttimeeyespy")) != 0);
  profile->SetFirstTimeMap(ParseBool(AttributeText(a, "firsttimemap")) != 0);
  profile->SetUnlimitedStarted(ParseBool(AttributeText(a, "isunlimitedstarted")) != 0);
  profile->SetShownMissedPenalty(ParseBool(AttributeText(a, "shownmissedpenalty")) != 0);
  profile->SetSeenHint(ParseBool(AttributeText(a, "seenhint")) != 0);
  profile->SetAskToLeave(ParseBool(AttributeText(a, "asktoleave")) != 0);
  // Read after isbonussceneunlocked: a full key count then unlocks the bonus scene even when the
  // saved flag says no. In the other order the flag would overwrite that.
  profile->SetKeys(AttributeInt(a, "keys"));
  profile->SetKeysPerLevel(AttributeInt(a, "keysperlevel"));
  profile->SetRank(AttributeInt(a, "rank"));
  profile->SetPickedObjects(AttributeInt(a, "pickedobjects"));
  profile->SetPickedObjectsLevels(AttributeInt(a, "pickedobjectslevels"));
  profile->SetPickedObjectsUnlimited(AttributeInt(a, "pickedobjectsunlimited"));
  profile->SetLevelsList(AttributeInt(a, "levelslist"));
  profile->SetObjKeyHint(AttributeInt(a, "objkeyhint"));
  profile->SetBestTotalScore(AttributeInt(a, "besttotalscore"));
  profile->SetCountAllObjects(AttributeInt(a, "countallobjects"));
  ReadBestScores(profile, FindContainer(ids, AttributeText(a, "bestscore")));
  ReadBestTimes(profile, FindContainer(ids, AttributeText(a, "besttime")));
  // The text of string1 lands in slot 0; Draw uses slots 0 to 3 as the captions before name,
  // clues, score and best total.
  static const char* const kStringNames[PlayerProfile::kStringCount] = {
      "string1", "string2", "string3", "string4", "string5", "string6", "string7"};
  for (int32_t i = 0; i < PlayerProfile::kStringCount; ++i)
    profile->SetString(i, AttributeText(a, kStringNames[i]));
  profile->SetSetsInScene(AttributeText(a, "setsinscene"));
  // Any other gender text leaves the field as it is.
  int32_t gender = PlayerProfile::ParseGender(AttributeText(a, "gender"));
  if (gender >= 0) profile->SetGender(gender);
  for (const std::string& scene : SplitList(AttributeText(a, "scenes")))
    profile->ReadSceneLists(scene, FindContainer(ids, scene.c_str()), false);
  // The prefix keeps the two lists of one scene apart among the ids: scene "attic" reads container
  // "attic" above and "unlimited_attic" here.
  for (const std::string& scene : SplitList(AttributeText(a, "unlimitedscenes")))
    profile->ReadSceneLists(scene, FindContainer(ids, ("unlimited_" + scene).c_str()), true);
  for (const std::string& scene : SplitList(AttributeText(a, "keyspicked")))
    profile->AddPickedKey(scene);
}
