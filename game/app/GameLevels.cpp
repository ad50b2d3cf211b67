// Level sets, the current level's start and progress, and the finale
// stage's clock.
#include <climits>
#include <cstdio>
#include <string>

#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/elements/Clock.h"
#include "game/elements/Level.h"
#include "game/elements/Levels.h"
#include "game/elements/Map.h"
#include "game/elements/Pda.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/Score.h"

namespace {

// Scene name appended to the unlimited level once the profile has the bonus unlocked.
const char kBonusScene[] = "livingroombonus";
const float kFinaleSeconds = 900.0f;
const float kFinaleRestartPenalty = 300.0f;

// Writes limit and elapsed time together so a new limit is not left with an old reading. A panel
// without a clock is passed over.
void SetPanelClock(Pda* panel, float limit, float elapsed) {
  if (Clock* clock = panel->GetClock()) {
    clock->SetLimit(limit);
    clock->SetElapsed(elapsed);
  }
}

void SetPanelScore(Pda* panel, int32_t total) {
  if (Score* score = panel->GetScore()) score->SetTotal(total);
}

// The level at a 1-based number, null for a number outside the set (0 and
// below included) or a child that is no level.
Level* LevelAt(Levels* levels, int32_t number) {
  // Level numbers count from 1 and children from 0, so level 1 is child 0 and level 5 is child 4.
  if (!levels || number < 1) return nullptr;
  Control* child = levels->GetChild(number - 1);
  return child && child->IsA(kTypeLevel) ? static_cast<Level*>(child) : nullptr;
}

}  // namespace

// Replaces the loaded level document. In the normal game it opens the profile's level set and
// leaves the rest to StartLevel; in unlimited mode it does the whole setup here, always with the
// document's first level. A document that does not load leaves the level pointers null, because
// ReleaseLevels has already run.
void Game::LoadLevels(bool resume) {
  if (!profile_) return;
  ReleaseLevels();
  if (!unlimitedMode_) {
    char name[40];
    // The stored list number counts from 0 and the files from 1: list 0 opens levels_1.xui. The
    // longest 64-bit number needs 32 bytes with its prefix, extension and terminator, so 40 is
    // enough.
    std::snprintf(name, sizeof name, "levels_%lld.xui",
                  static_cast<long long>(profile_->GetLevelsList()) + 1);
    levelsDocument_ = LoadXui(name);
    if (!levelsDocument_) return;
    levels_ = FindFirst<Levels>(levelsDocument_);
    StartLevel(resume);
    return;
  }

  levelsDocument_ = LoadXui("unlimited.xui");
  if (!levelsDocument_) return;
  levels_ = FindFirst<Levels>(levelsDocument_);
  if (!levels_) return;
  levels_->SetMode(Levels::kModeUnlimited);
  currentLevel_ = LevelAt(levels_, 1);
  if (!currentLevel_) return;

  // The bonus scene goes in before the saved sets are restored and before the scene and set counts
  // are read, so that those steps see the level with it.
  bool bonus = profile_->IsBonusSceneUnlocked();
  if (bonus) currentLevel_->AddScene(kBonusScene);
  // The first unlimited game only records that it has started and keeps the level's own set
  // counts. Later ones restore the text written by StoreSetsInScene, unless it is empty.
  if (!profile_->IsUnlimitedStarted()) {
    profile_->SetUnlimitedStarted(true);
  } else if (!profile_->GetSetsInScene().empty()) {
    currentLevel_->SetSetsInScene(profile_->GetSetsInScene().c_str());
  }
  profile_->SetSceneCount(currentLevel_->GetSceneCount());
  profile_->SetPickedObjects(currentLevel_->GetTotalSetsLeft(bonus));

  firstMapVisit_ = false;
  if (map_) {
    map_->ShowLevelScenes(currentLevel_, true);
    map_->ShowFinaleButton(false);
    map_->SetSceneCountsFromLevel(currentLevel_);
  }
  if (sidePanel_) {
    SetPanelClock(sidePanel_, 0.0f, profile_->GetUnlimitedTime());
    SetPanelScore(sidePanel_, profile_->GetUnlimitedScore());
    allObjectsFound_ = false;
    sidePanel_->ShowButton(2, false);
    sidePanel_->AddKey(true, true);
    sidePanel_->RefreshTexts(18, true);
  }
}

// levels_ and currentLevel_ point into the document, so they are cleared with it and must not be
// used after this call.
void Game::ReleaseLevels() {
  // The whole document kept at load, whatever depth its levels had.
  delete levelsDocument_;
  levelsDocument_ = nullptr;
  levels_ = nullptr;
  currentLevel_ = nullptr;
}

// Takes one of three paths from the profile's level number: a fresh start, a resumed level, or the
// finale stage when the number is past the set. Only the resumed paths put the saved time, score
// and object count back.
void Game::StartLevel(bool resume) {
  if (!levels_ || !profile_) return;
  int32_t number = profile_->GetLevel();
  int32_t count = levels_->GetChildCount();

  // A profile that has not seen the map yet starts fresh even when a resume was asked for, as it
  // has no progress to restore.
  if (!resume || profile_->IsFirstTimeMap()) {
    Level* level = LevelAt(levels_, number);
    if (!level) return;
    currentLevel_ = level;
    if (firstMapVisit_) profile_->SetFirstTimeMap(false);
    profile_->SetPickedObjects(level->GetObjects());
    profile_->SetSceneCount(level->GetSceneCount());
    profile_->SetCountAllObjects(0);
    profile_->SetKeysPerLevel(0);
    if (map_) {
      map_->ShowLevelScenes(level, false);
      map_->SetSceneCountsFromProfile(level, profile_);
      map_->ShowFinaleButton(false);
    }
    if (sidePanel_) {
      SetPanelClock(sidePanel_, level->GetTime(), 0.0f);
      SetPanelScore(sidePanel_, 0);
      allObjectsFound_ = false;
      sidePanel_->ShowButton(2, false);
      sidePanel_->RefreshTexts(18, false);
      sidePanel_->AddKey(true, false);
    }
    finaleStage_ = false;
    levelSetFinished_ = false;
    return;
  }

  // A level number of 0 or below is no level at all.
  if (number < 1) return;
  // With 5 levels, number 5 gives 4 < 5 and resumes the last level; number 6 gives 5 and falls
  // through to the finale.
  if (number - 1 < count) {
    Level* level = LevelAt(levels_, number);
    if (!level) return;
    currentLevel_ = level;
    profile_->SetSceneCount(level->GetSceneCount());
    if (map_) {
      map_->ShowLevelScenes(level, false);
      map_->SetSceneCountsFromProfile(level, profile_);
      map_->ShowFinaleButton(false);
    }
    if (!sidePanel_) return;
    SetPanelClock(sidePanel_, level->GetTime(), profile_->GetLevelTime());
    SetPanelScore(sidePanel_, profile_->GetLevelScore());
    // The saved count must be copied back before allObjectsFound_ is worked out from it two lines
    // below. A count of 0 means everything was found, and button 2 is shown again.
    profile_->SetPickedObjects(profile_->GetPickedObjectsLevels());
    sidePanel_->AddKey(true, false);
    allObjectsFound_ = profile_->GetPickedObjects() < 1;
    sidePanel_->ShowButton(2, allObjectsFound_);
    sidePanel_->RefreshTexts(18, false);
    finaleStage_ = false;
    levelSetFinished_ = false;
    return;
  }

  // Past the last level: the finale stage.
  if (!sidePanel_) return;
  // SetFinaleClock sets the elapsed time to 0, so the saved time has to be written after it.
  SetFinaleClock();
  if (Clock* clock = sidePanel_->GetClock()) clock->SetElapsed(profile_->GetLevelTime());
  SetPanelScore(sidePanel_, profile_->GetLevelScore());
  profile_->SetPickedObjects(profile_->GetPickedObjectsLevels());
  allObjectsFound_ = false;
  sidePanel_->ShowButton(2, false);
  sidePanel_->RefreshTexts(18, false);
  if (map_) {
    map_->ShowSceneButtons(false);
    map_->ShowFinaleButton(profile_->IsPuzzleCompleted());
  }
  sidePanel_->ShowLabel(0, false);
  sidePanel_->ShowLabel(9, true);
  finaleStage_ = true;
  sidePanel_->AddKey(true, false);
}

// Starts the level the profile now points at, or marks the set as finished. With 5 levels, number
// 5 still starts a level and number 6 sets levelSetFinished_.
void Game::AdvanceLevel() {
  if (!profile_ || !sidePanel_ || !levels_) return;
  if (profile_->GetLevel() <= levels_->GetChildCount()) {
    StartLevel(false);
    if (currentLevel_) profile_->SetPickedObjects(currentLevel_->GetObjects());
    SetPanelScore(sidePanel_, 0);
    sidePanel_->RefreshTexts(1, false);
    levelSetFinished_ = false;
  } else {
    levelSetFinished_ = true;
    SetPanelScore(sidePanel_, 0);
  }
}

void Game::SetFinaleClock() {
  if (sidePanel_) SetPanelClock(sidePanel_, kFinaleSeconds, 0.0f);
}

// Each restart adds 300 seconds to the profile's total time, so a total of 1200 becomes 1500,
// while the stage clock itself goes back to 0 of 900.
void Game::RestartFinaleStage() {
  if (profile_) {
    profile_->SetTime(profile_->GetTime() + kFinaleRestartPenalty);
    profile_->SetPuzzleCompleted(false);
  }
  finaleStage_ = true;
  levelSetFinished_ = true;
  SetFinaleClock();
}

// Saves the sets left in each scene as one comma-separated text, in scene order. Counts of 3, 0
// and 5 would begin it as "3,0,5"; LoadLevels hands the text back to the level.
void Game::StoreSetsInScene() {
  if (!unlimitedMode_ || !currentLevel_ || !profile_) return;
  std::string text;
  for (int32_t i = 0; i < Level::kSceneCount; ++i) {
    char number[16];
    std::snprintf(number, sizeof number, i == 0 ? "%d" : ",%d",
                  static_cast<int>(currentLevel_->GetSetsLeft(i)));
    text += number;
  }
  profile_->SetSetsInScene(text);
}
