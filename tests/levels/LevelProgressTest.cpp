// Level sets and level progress: loading the set of the mode, fresh and
// resumed starts, advancing, unlimited mode and the finale stage, with a
// profile in memory and small level documents in a folder source.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <string>

#include "LevelsTesting.h"
#include "driver/ResourceSource.h"
#include "game/app/Game.h"
#include "game/elements/AllButton.h"
#include "game/elements/Clock.h"
#include "game/elements/Level.h"
#include "game/elements/Levels.h"
#include "game/elements/Map.h"
#include "game/elements/Pda.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/SceneButton.h"
#include "game/elements/Score.h"
#include "tests/app/TempFolder.h"

namespace {

// Checks how the game loads a level set and starts, resumes, advances and releases levels. For
// each test the fixture writes small documents into a temporary folder, makes that the working
// folder, binds a Game to the interface document and lends it a profile. A test then puts values
// into the profile, calls the game, and reads the outcome from the map's buttons, the side panel's
// clock and score, and the profile itself. The documents must exist and the source must be current
// before anything is loaded, and the profile must be taken back before the fixture's members go.
void WriteFile(const std::string& path, const std::string& text) {
  // The stream closes at the end of the function, so the text is complete on disk before a test
  // loads it.
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// The ids link the parts: the map finds its finale button through 'fin', and the panel its score
// and clock. The order of the scene buttons is the order in which ShownScenes lists them.
const char kEnvironment[] =
    "<xui>"
    "<qvx:map id='map' finalebutton='fin'>"
    "<qvx:scenebutton name='cafe'/><qvx:scenebutton name='bar'/>"
    "<qvx:scenebutton name='garage'/><qvx:scenebutton name='library'/>"
    "<qvx:scenebutton name='backyard'/><qvx:scenebutton name='finalelevel'/>"
    "</qvx:map>"
    "<qvx:allbutton id='fin' value='323'/>"
    "<qvx:score id='score'/><qvx:clock id='clock'/>"
    "<qvx:pda score='score' clock='clock'/>"
    "</xui>";

// The two levels differ in scenes, objects and time, so a test can tell from 18 objects or a limit
// of 600 that level 2 was taken. Level 3 is one past the end of this set.
const char kLevels1[] =
    "<xui><qvx:levels mode='seekfind'>"
    "<qvx:level scenes='cafe,bar' bonus='match1' clue='1' objects='20' time='900'/>"
    "<qvx:level scenes='garage,library' bonus='match1' clue='2' objects='18' time='600'/>"
    "</qvx:levels></xui>";

// The second set lies deeper in its document.
const char kLevels2[] =
    "<xui><group><group><qvx:levels mode='seekfind'>"
    "<qvx:level scenes='library,garage' clue='1' objects='20' time='700'/>"
    "<qvx:level scenes='bar,cafe' clue='2' objects='20' time='800'/>"
    "</qvx:levels></group></group></xui>";

// The counts go by scene: the cafe's 10 is the second entry and the backyard's 12 the sixth, and
// the five scenes sum to 4 * 10 + 12 = 52. The 7 at the end belongs to the bonus scene and joins
// the sum only when that is unlocked.
const char kUnlimited[] =
    "<xui><qvx:levels mode='seekfind'>"
    "<qvx:level scenes='cafe,bar,garage,library,backyard'"
    " setsinscene='0,10,10,10,10,12,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7'/>"
    "</qvx:levels></xui>";

class LevelProgressTest : public testing::Test {
 protected:
  void SetUp() override {
    char buffer[4096];
    // The old working folder is kept for TearDown, because the working folder belongs to the whole
    // process and would carry over into other tests.
    folder_ = getcwd(buffer, sizeof buffer) ? buffer : "";
    base_ = tmp_.path();
    // File names are appended directly, so the path has to end in a slash.
    WriteFile(base_ + "envs.qve", kEnvironment);
    WriteFile(base_ + "levels_1.xui", kLevels1);
    WriteFile(base_ + "levels_2.xui", kLevels2);
    WriteFile(base_ + "unlimited.xui", kUnlimited);
    // The folder is changed before the source is added, since AddDirectorySource gets a name but
    // no path to the documents.
    ASSERT_EQ(chdir(base_.c_str()), 0);
    AddDirectorySource("levelstest");
    SetCurrentSource("levelstest");
    game_.BindUi(base_ + "envs.qve");
    map_ = LevelsTestAccess::GetMap(game_);
    panel_ = LevelsTestAccess::GetSidePanel(game_);
    // The helpers and tests use these pointers unchecked. A fatal failure here keeps the test body
    // from running, while TearDown still runs.
    ASSERT_NE(map_, nullptr);
    ASSERT_NE(panel_, nullptr);
    ASSERT_NE(panel_->GetClock(), nullptr);
    ASSERT_NE(panel_->GetScore(), nullptr);
    LevelsTestAccess::SetProfile(game_, &profile_);
  }

  void TearDown() override {
    // The profile is the test's own: the game lets go of it first.
    LevelsTestAccess::SetProfile(game_, nullptr);
    RemoveSource("levelstest");
    // The process leaves the temporary folder here, before tmp_ is destroyed.
    if (chdir(folder_.c_str()) != 0) std::perror("chdir");
  }

  // Other children of the map are skipped by the type check before the cast. An unknown name gives
  // null, which the tests do not check for, so they have to ask for names from kEnvironment.
  SceneButton* Button(const std::string& name) {
    for (int32_t i = 0; i < map_->GetChildCount(); ++i) {
      Control* child = map_->GetChild(i);
      if (child->IsA(kTypeSceneButton) && static_cast<SceneButton*>(child)->GetName() == name)
        return static_cast<SceneButton*>(child);
    }
    return nullptr;
  }

  // The names of the shown scene buttons, in map order.
  std::string ShownScenes() {
    std::string names;
    // The result follows the map and not the level's own list: a level with scenes 'bar,cafe'
    // would read "cafe,bar".
    for (int32_t i = 0; i < map_->GetChildCount(); ++i) {
      Control* child = map_->GetChild(i);
      if (!child->IsA(kTypeSceneButton) || !Shown(child)) continue;
      if (!names.empty()) names += ",";
      names += static_cast<SceneButton*>(child)->GetName();
    }
    return names;
  }

  // "(none)" means that there is no current level, while an empty result means a level without
  // scenes.
  std::string FirstScene() {
    Level* level = LevelsTestAccess::GetCurrentLevel(game_);
    if (!level) return "(none)";
    DynArray<std::string> scenes;
    level->GetScenes(scenes);
    return scenes.GetCount() > 0 ? scenes[0] : "";
  }

  Clock* GetClock() { return panel_->GetClock(); }
  AllButton* FinaleButton() { return map_->GetFinaleButton(); }

  // Members are destroyed in reverse order, so the temporary folder outlives the game.
  TempFolder tmp_;
  std::string folder_, base_;
  Game game_;
  // Declared after game_ and so destroyed before it; a pointer still held by the game would dangle
  // in its destructor, which is why TearDown clears it.
  PlayerProfile profile_;
  Map* map_ = nullptr;
  Pda* panel_ = nullptr;
};

// The list number plus one names the document: 0 loads levels_1.xui and 1 loads levels_2.xui. For
// 2 there is no document, and INT_MAX cannot be raised by one without overflow; these and -1 end
// with no level set.
TEST_F(LevelProgressTest, LevelsListChoosesTheDocument) {
  struct Case {
    int32_t list;
    const char* firstScene;
  };
  const Case cases[] = {{0, "cafe"}, {1, "library"}, {2, "(none)"}, {INT_MAX, "(none)"},
                        {-1, "(none)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    profile_.SetLevelsList(c.list);
    game_.LoadLevels(false);
    EXPECT_EQ(FirstScene(), c.firstScene);
    EXPECT_EQ(LevelsTestAccess::GetLevels(game_) != nullptr, std::string(c.firstScene) != "(none)");
  }
  // Without a profile nothing happens, not even the release.
  profile_.SetLevelsList(0);
  // The last case left no set behind, so one is loaded first; otherwise the call without a profile
  // would have nothing to keep.
  game_.LoadLevels(false);
  LevelsTestAccess::SetProfile(game_, nullptr);
  game_.LoadLevels(false);
  EXPECT_EQ(FirstScene(), "cafe");
}

TEST_F(LevelProgressTest, FreshStartTakesTheProfilesLevel) {
  // Everything set from here to the load is a leftover that a fresh start has to clear, except the
  // level number, which it follows: level 2 is the second entry, with the garage first.
  profile_.SetLevel(2);
  profile_.SetCountAllObjects(9);
  profile_.SetKeysPerLevel(3);
  GetClock()->SetElapsed(77.0f);
  panel_->GetScore()->SetTotal(500);
  LevelsTestAccess::SetFinaleStage(game_, true);
  LevelsTestAccess::SetLevelSetFinished(game_, true);
  FinaleButton()->SetFlag(kFlagsShown, true);
  ASSERT_TRUE(LevelsTestAccess::FirstMapVisit(game_));

  game_.LoadLevels(false);
  EXPECT_EQ(FirstScene(), "garage");
  // The count starts at the level's full 18 objects and stands for those still to be found, as the
  // resume cases with 0 and less show.
  EXPECT_EQ(profile_.GetPickedObjects(), 18);
  EXPECT_EQ(profile_.GetSceneCount(), 2);
  EXPECT_EQ(profile_.GetCountAllObjects(), 0);
  EXPECT_EQ(profile_.GetKeysPerLevel(), 0);
  EXPECT_FALSE(profile_.IsFirstTimeMap());
  EXPECT_EQ(ShownScenes(), "garage,library");
  // The garage's share is 10 of the 18, not an even 9.
  EXPECT_EQ(Button("garage")->GetItemCount(), 10);
  EXPECT_TRUE(Hidden(FinaleButton()));
  EXPECT_EQ(GetClock()->GetLimit(), 600.0f);
  EXPECT_EQ(GetClock()->GetElapsed(), 0.0f);
  EXPECT_EQ(panel_->GetScore()->GetTotal(), 0);
  EXPECT_FALSE(LevelsTestAccess::FinaleStage(game_));
  EXPECT_FALSE(LevelsTestAccess::LevelSetFinished(game_));
  EXPECT_FALSE(LevelsTestAccess::AllObjectsFound(game_));
}

// A resume takes limit and scenes from the level but elapsed time, score and remaining objects
// from the profile. With none left, all objects count as found; -2 has the same effect and is kept
// as it is, not raised to 0.
TEST_F(LevelProgressTest, ResumeTakesTheSavedTimeScoreAndObjects) {
  struct Case {
    int32_t left;
    bool allFound;
  };
  for (const Case& c : {Case{5, false}, Case{0, true}, Case{-2, true}}) {
    SCOPED_TRACE(c.left);
    // Needed in each round: a profile before its first map visit would start fresh in spite of the
    // resume argument.
    profile_.SetFirstTimeMap(false);
    profile_.SetLevel(2);
    profile_.SetLevelTime(55.0f);
    profile_.SetLevelScore(1234);
    profile_.SetPickedObjectsLevels(c.left);
    profile_.SetKeysPerLevel(3);
    game_.LoadLevels(true);
    EXPECT_EQ(FirstScene(), "garage");
    EXPECT_EQ(ShownScenes(), "garage,library");
    EXPECT_EQ(GetClock()->GetLimit(), 600.0f);
    EXPECT_EQ(GetClock()->GetElapsed(), 55.0f);
    EXPECT_EQ(panel_->GetScore()->GetTotal(), 1234);
    EXPECT_EQ(profile_.GetPickedObjects(), c.left);
    EXPECT_EQ(profile_.GetKeysPerLevel(), 3);  // kept on a resume
    EXPECT_EQ(LevelsTestAccess::AllObjectsFound(game_), c.allFound);
  }
  // A profile still before its first map visit starts fresh.
  profile_.SetFirstTimeMap(true);
  game_.LoadLevels(true);
  EXPECT_EQ(GetClock()->GetElapsed(), 0.0f);
  EXPECT_EQ(profile_.GetPickedObjects(), 18);
}

// The set itself loads, but no level is chosen, so object count, time limit and scene buttons stay
// as they were. INT_MIN is included because turning a number into an index by subtracting 1 would
// overflow there.
TEST_F(LevelProgressTest, LevelZeroOrBelowIsNoLevel) {
  for (int32_t number : {0, -3, INT_MIN}) {
    for (bool resume : {false, true}) {
      SCOPED_TRACE(std::to_string(number) + (resume ? " resumed" : " fresh"));
      profile_.SetFirstTimeMap(!resume);
      profile_.SetLevel(number);
      profile_.SetPickedObjects(4);
      // The 12 and the 4 above are markers that no level in the documents uses, so any write would
      // show.
      GetClock()->SetLimit(12.0f);
      game_.LoadLevels(resume);
      ASSERT_NE(LevelsTestAccess::GetLevels(game_), nullptr);
      EXPECT_EQ(LevelsTestAccess::GetCurrentLevel(game_), nullptr);
      EXPECT_EQ(profile_.GetPickedObjects(), 4);
      EXPECT_EQ(GetClock()->GetLimit(), 12.0f);
      EXPECT_EQ(ShownScenes(), "cafe,bar,garage,library,backyard,finalelevel");
    }
  }
  // A fresh start past the set finds nothing either.
  profile_.SetFirstTimeMap(true);
  // Level 3 of a set of two gives no level on a fresh start, whereas a resume with the same number
  // enters the finale stage, as the next test shows.
  profile_.SetLevel(3);
  game_.LoadLevels(false);
  EXPECT_EQ(LevelsTestAccess::GetCurrentLevel(game_), nullptr);
}

TEST_F(LevelProgressTest, ResumeOnePastTheLastEntersTheFinaleStage) {
  for (bool puzzleDone : {false, true}) {
    SCOPED_TRACE(puzzleDone);
    profile_.SetFirstTimeMap(false);
    // The set has two levels, so 3 is exactly one past the last.
    profile_.SetLevel(3);
    profile_.SetLevelTime(30.0f);
    profile_.SetLevelScore(777);
    profile_.SetPickedObjectsLevels(6);
    profile_.SetPuzzleCompleted(puzzleDone);
    game_.LoadLevels(true);
    // The finale stage has its own limit of 900 s: RestartFinaleStage sets the same value without
    // a level set loaded.
    EXPECT_EQ(GetClock()->GetLimit(), 900.0f);
    EXPECT_EQ(GetClock()->GetElapsed(), 30.0f);
    EXPECT_EQ(panel_->GetScore()->GetTotal(), 777);
    EXPECT_EQ(profile_.GetPickedObjects(), 6);
    EXPECT_EQ(ShownScenes(), "finalelevel");
    // The finale button appears only after the puzzle is done; the scene list is the same in both
    // cases.
    EXPECT_EQ(Shown(FinaleButton()), puzzleDone);
    EXPECT_TRUE(LevelsTestAccess::FinaleStage(game_));
    EXPECT_FALSE(LevelsTestAccess::AllObjectsFound(game_));
  }
}

TEST_F(LevelProgressTest, AdvanceStartsTheNextLevelOrFinishesTheSet) {
  profile_.SetLevel(1);
  game_.LoadLevels(false);
  // AdvanceLevel does not raise the number itself. The caller stores the new one in the profile
  // first, and the game starts that level, or marks the set finished when it lies past the end.
  profile_.SetLevel(2);
  panel_->GetScore()->SetTotal(4000);
  game_.AdvanceLevel();
  EXPECT_EQ(FirstScene(), "garage");
  EXPECT_EQ(profile_.GetPickedObjects(), 18);
  EXPECT_EQ(panel_->GetScore()->GetTotal(), 0);
  EXPECT_FALSE(LevelsTestAccess::LevelSetFinished(game_));

  profile_.SetLevel(3);
  panel_->GetScore()->SetTotal(4000);
  game_.AdvanceLevel();
  EXPECT_TRUE(LevelsTestAccess::LevelSetFinished(game_));
  EXPECT_EQ(panel_->GetScore()->GetTotal(), 0);
  EXPECT_EQ(FirstScene(), "garage");  // the last level stays current

  // Without a level set it does nothing.
  game_.ReleaseLevels();
  LevelsTestAccess::SetLevelSetFinished(game_, false);
  game_.AdvanceLevel();
  EXPECT_FALSE(LevelsTestAccess::LevelSetFinished(game_));
}

// The mode comes from the game's flag, not from the document, which still says 'seekfind'. Time
// and score are taken from the profile's unlimited values even though the load is not a resume,
// and a limit of 0 replaces the level's time.
TEST_F(LevelProgressTest, UnlimitedModeUsesItsOwnCountsTimeAndScore) {
  LevelsTestAccess::SetUnlimited(game_, true);
  profile_.SetUnlimitedTime(321.0f);
  profile_.SetUnlimitedScore(4567);
  // First start: the document's own counts; the bonus scene is not counted.
  game_.LoadLevels(false);
  ASSERT_NE(LevelsTestAccess::GetLevels(game_), nullptr);
  EXPECT_EQ(LevelsTestAccess::GetLevels(game_)->GetMode(), Levels::kModeUnlimited);
  EXPECT_TRUE(profile_.IsUnlimitedStarted());
  EXPECT_EQ(profile_.GetSceneCount(), 5);
  EXPECT_EQ(profile_.GetPickedObjects(), 52);
  EXPECT_EQ(ShownScenes(), "cafe,bar,garage,library,backyard");
  EXPECT_EQ(Button("backyard")->GetItemCount(), 12);
  EXPECT_EQ(Button("finalelevel")->GetItemCount(), 0);
  EXPECT_EQ(Button("cafe")->GetGlowMode(), SceneButton::kGlowSteady);
  EXPECT_TRUE(Hidden(FinaleButton()));
  EXPECT_FALSE(LevelsTestAccess::FirstMapVisit(game_));
  EXPECT_EQ(GetClock()->GetLimit(), 0.0f);
  EXPECT_EQ(GetClock()->GetElapsed(), 321.0f);
  EXPECT_EQ(panel_->GetScore()->GetTotal(), 4567);

  // The counts are stored and read back at the next start, with the bonus
  // scene once it is unlocked.
  LevelsTestAccess::GetCurrentLevel(game_)->SubtractSetsLeft("cafe", 4);
  // Taking 4 from the cafe turns its entry from 10 into 6. The text is written back in the
  // document's layout, with the bonus scene's 7 at the end although it is still locked.
  game_.StoreSetsInScene();
  EXPECT_EQ(profile_.GetSetsInScene(), "0,6,10,10,10,12,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7");
  profile_.SetBonusSceneUnlocked(true);
  game_.LoadLevels(false);
  EXPECT_EQ(profile_.GetSceneCount(), 6);
  // The sum is now 6 + 3 * 10 + 12 + 7 = 55, over six scenes.
  EXPECT_EQ(profile_.GetPickedObjects(), 55);
  EXPECT_EQ(Button("cafe")->GetItemCount(), 6);
  // This scene is not in the document's list, so the game adds it to the level on loading.
  EXPECT_TRUE(LevelsTestAccess::GetCurrentLevel(game_)->HasScene("livingroombonus"));

  // An empty stored text keeps the document's counts.
  profile_.SetSetsInScene("");
  profile_.SetBonusSceneUnlocked(false);
  game_.LoadLevels(false);
  EXPECT_EQ(profile_.GetPickedObjects(), 52);
}

TEST_F(LevelProgressTest, StoreSetsInSceneOnlyInUnlimitedMode) {
  // The marker would be overwritten if the normal mode stored its counts too.
  profile_.SetSetsInScene("kept");
  game_.LoadLevels(false);
  game_.StoreSetsInScene();
  EXPECT_EQ(profile_.GetSetsInScene(), "kept");
}

// Each restart adds a flat 300 s to the profile's total, whatever the clock shows: 1000 becomes
// 1300 and then 1600, although 899 s had elapsed the first time and none the second. No level set
// needs to be loaded.
TEST_F(LevelProgressTest, RestartFinaleStageAddsTimeEveryTime) {
  profile_.SetTime(1000.0f);
  profile_.SetPuzzleCompleted(true);
  GetClock()->SetElapsed(899.0f);
  game_.RestartFinaleStage();
  EXPECT_EQ(profile_.GetTime(), 1300.0f);
  EXPECT_FALSE(profile_.IsPuzzleCompleted());
  EXPECT_TRUE(LevelsTestAccess::FinaleStage(game_));
  EXPECT_TRUE(LevelsTestAccess::LevelSetFinished(game_));
  EXPECT_EQ(GetClock()->GetLimit(), 900.0f);
  EXPECT_EQ(GetClock()->GetElapsed(), 0.0f);
  game_.RestartFinaleStage();
  EXPECT_EQ(profile_.GetTime(), 1600.0f);
}

TEST_F(LevelProgressTest, ReleaseDeletesTheWholeDocument) {
  // A set nested deeper, and a document without a set it can reach: both
  // are deleted whole (the sanitizer build checks for leaks).
  profile_.SetLevelsList(1);
  game_.LoadLevels(false);
  ASSERT_NE(LevelsTestAccess::GetLevels(game_), nullptr);
  game_.ReleaseLevels();
  EXPECT_EQ(LevelsTestAccess::GetLevels(game_), nullptr);
  EXPECT_EQ(LevelsTestAccess::GetCurrentLevel(game_), nullptr);
  EXPECT_EQ(LevelsTestAccess::GetLevelsDocument(game_), nullptr);

  // A set inside a container is only adopted by it, out of the search's
  // reach: the document has no levels element.
  WriteFile(base_ + "levels_1.xui",
            "<xui><container><qvx:levels><qvx:level scenes='cafe'/></qvx:levels>"
            "</container></xui>");
  profile_.SetLevelsList(0);
  game_.LoadLevels(false);
  // No set was found, yet the document stays loaded. Releasing therefore has to go by the document
  // and not by the set, or this one would be leaked.
  EXPECT_EQ(LevelsTestAccess::GetLevels(game_), nullptr);
  EXPECT_NE(LevelsTestAccess::GetLevelsDocument(game_), nullptr);
  game_.ReleaseLevels();
  EXPECT_EQ(LevelsTestAccess::GetLevelsDocument(game_), nullptr);

  // The game's destructor releases what is still loaded.
  profile_.SetLevelsList(1);
  // Left loaded on purpose. TearDown takes away the profile and the source first, so the
  // destructor has to manage without either.
  game_.LoadLevels(false);
}

}  // namespace
