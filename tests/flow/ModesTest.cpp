// Screen modes: what a change hides, shows, saves and plays, the map's
// follow-up command, the main menu's faders, music per screen and the name
// checks of the new-player dialog.
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "game/app/GameFinders.h"
#include "framework/controls/Button.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/Level.h"
#include "game/elements/Pda.h"
#include "game/elements/PlayerOnList.h"
#include "game/elements/ScreenFader.h"

namespace {

using A = FlowTestAccess;

class ModesTest : public FlowTest {
 protected:
  ScreenFader* Fader() { return FindFirst<ScreenFader>(game().GetEnvironmentRoot()); }
  // Puts the game in a mode without running the change.
  void Enter(int mode) {
    A::Mode(game()) = mode;
    for (int m = 1; m <= 6; ++m) A::ModeRoot(game(), m)->SetFlag(kFlagsShown, m == mode);
  }
};

TEST_F(ModesTest, AChangeHidesTheOldRootShowsTheNewSavesAndChoosesTheMusic) {
  struct Case {
    int from, to;
    int musicKind;  // after the change, starting from kind 0
    int saves;
    bool mapDrawn;
  } cases[] = {
      {0, 1, 0, 0, false},  // the intro started the music already
      {1, 2, 0, 0, true},   {2, 1, 1, 1, false}, {2, 3, 2, 0, false},
      {3, 2, 1, 1, true},   {3, 1, 1, 1, false}, {4, 2, 1, 1, true},
      {4, 1, 1, 1, false},  // the map behind the match game goes too
      {5, 2, 1, 0, true},   {6, 1, 1, 1, false}, {2, 4, 3, 0, true},
      {2, 5, 3, 0, true},   {2, 6, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    Bind(FlowEnvironment());
    Enter(c.from);
    if (c.from == 4 || c.from == 5) A::ModeRoot(game(), 2)->SetFlag(kFlagRender, true);
    game().SetMode(c.to);
    EXPECT_EQ(game().GetMode(), c.to);
    EXPECT_EQ(game().GetMusicKind(), c.musicKind);
    EXPECT_EQ(A::Saves(game()), c.saves);
    EXPECT_TRUE(A::ModeRoot(game(), c.to)->HasFlags(kFlagsShown));
    if (c.from != 0 && c.from != 2) {
      EXPECT_FALSE(A::ModeRoot(game(), c.from)->HasFlags(kFlagRender));
    }
    EXPECT_EQ(A::ModeRoot(game(), 2)->HasFlags(kFlagRender), c.mapDrawn);
  }
}

TEST_F(ModesTest, TheMatchGameAndJigsawKeepTheMapDrawnButFrozen) {
  Enter(2);
  game().SetMode(4);
  Node* map = A::ModeRoot(game(), 2);
  EXPECT_TRUE(map->HasFlags(kFlagRender));
  EXPECT_FALSE(map->HasFlags(kFlagUpdate));
  EXPECT_FALSE(map->HasFlags(kFlagEvents));
}

TEST_F(ModesTest, TheSameModeTwiceChangesAndSavesNothing) {
  Enter(3);
  game().SetMode(2);
  ASSERT_EQ(A::Saves(game()), 1);
  TakePlayed();
  A::ModeRoot(game(), 2)->SetFlag(kFlagUpdate, false);
  game().SetMode(2);
  EXPECT_EQ(A::Saves(game()), 1);
  EXPECT_EQ(TakePlayed(), "");
  EXPECT_FALSE(A::ModeRoot(game(), 2)->HasFlags(kFlagUpdate));
  game().SetMode(0);  // outside the six screens: ignored
  game().SetMode(7);
  EXPECT_EQ(game().GetMode(), 2);
}

TEST_F(ModesTest, TheMainMenuMusicIsNotRestartedFromTheMap) {
  Enter(2);
  game().PlayMusicFor(1);
  EXPECT_EQ(TakePlayed(), "mainmenu");
  game().SetMode(1);
  EXPECT_EQ(TakePlayed(), "");

  // From the main menu, the map plays the bonus music only in the finale
  // stage with the puzzle done.
  A::FinaleStage(game()) = true;
  profile_.SetPuzzleCompleted(true);
  game().SetMode(2);
  EXPECT_EQ(TakePlayed(), "bonusgame");
}

TEST_F(ModesTest, EnteringTheMapGivesTheFaderItsFollowUpCommand) {
  struct Case {
    const char* name;
    bool first, matchNext, advanced, finished, unlimited;
    int command;  // -1: none given (the old one stays)
  } cases[] = {
      {"first visit", true, true, true, true, true, 312},
      {"match game next", false, true, true, true, true, 299},
      {"level advanced", false, false, true, true, true, 317},
      {"level set finished", false, false, false, true, false, 318},
      {"unlimited set finished", false, false, false, true, true, 319},
      {"unlimited", false, false, false, false, true, 319},
      {"none", false, false, false, false, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bind(FlowEnvironment());
    Enter(1);
    A::FirstMapVisit(game()) = c.first;
    A::MatchGameNext(game()) = c.matchNext;
    A::LevelAdvanced(game()) = c.advanced;
    A::LevelSetFinished(game()) = c.finished;
    A::Unlimited(game()) = c.unlimited;
    Fader()->SetCommand(7);
    Fader()->SetMode(ScreenFader::kToBlack);
    game().SetMode(2);
    EXPECT_EQ(Fader()->GetCommand(), c.command < 0 ? 7 : c.command);
    EXPECT_EQ(Fader()->GetMode(), ScreenFader::kFromBlack);
    EXPECT_FLOAT_EQ(game().GetTransitionDelay(), 0.9f);
    EXPECT_FALSE(A::FirstMapVisit(game()));
    if (c.command == 317) {
      EXPECT_FALSE(A::LevelAdvanced(game()));
    }
  }
  // Back from the match game the fader is left alone.
  Bind(FlowEnvironment());
  Enter(4);
  A::CameFromMatchGame(game()) = true;
  Fader()->SetCommand(7);
  Fader()->SetMode(ScreenFader::kToBlack);
  game().SetMode(2);
  EXPECT_EQ(Fader()->GetCommand(), 7);
  EXPECT_EQ(Fader()->GetMode(), ScreenFader::kToBlack);
  EXPECT_FALSE(A::CameFromMatchGame(game()));
  EXPECT_FLOAT_EQ(game().GetTransitionDelay(), 0.9f);
}

TEST_F(ModesTest, EnteringAScenePicksItsFollowUpFromThePanelAndTheProfile) {
  // The scene's panel holds a label: a fresh scene reveals its clue (163).
  Enter(2);
  game().SetMode(3);
  EXPECT_EQ(Fader()->GetCommand(), 163);
  // A scene the profile keeps as finished skips the reveal (164).
  Bind(FlowEnvironment());
  Enter(2);
  FindFirst<EyeSpyArea>(game().GetEnvironmentRoot())->SetSceneName("cafe");
  profile_.SetSceneItems("cafe", PlayerProfile::TextList(), false);
  game().SetMode(3);
  EXPECT_EQ(Fader()->GetCommand(), 164);
  // The scene's buttons come back to normal, except disabled ones.
  Bind(FlowEnvironment());
  Enter(2);
  auto* panel = static_cast<Container*>(ScreenChild(3, 0));
  auto* first = static_cast<Button*>(panel->GetChild(0));
  auto* second = static_cast<Button*>(panel->GetChild(1));
  first->SetState(Button::kPushed);
  second->SetState(Button::kDisabled);
  game().SetMode(3);
  EXPECT_EQ(first->GetState(), Button::kNormal);
  EXPECT_EQ(second->GetState(), Button::kDisabled);
  // Without a profile the scene is not set up.
  Bind(FlowEnvironment());
  Enter(2);
  A::Profile(game()) = nullptr;
  Fader()->SetCommand(7);
  game().SetMode(3);
  EXPECT_EQ(Fader()->GetCommand(), 7);
}

TEST_F(ModesTest, AFinishedUnlimitedSceneGivesBackItsSetsLeft) {
  Level level;
  level.SetSetsInScene("0,4");  // cafe has 4 sets left
  A::CurrentLevel(game()) = &level;
  A::Unlimited(game()) = true;
  FindFirst<EyeSpyArea>(game().GetEnvironmentRoot())->SetSceneName("cafe");
  profile_.SetSceneItems("cafe", PlayerProfile::TextList(), true);
  profile_.SetPickedObjects(10);
  Enter(2);
  game().SetMode(3);
  EXPECT_EQ(level.GetSetsLeftByName("cafe"), 0);
  EXPECT_EQ(profile_.GetPickedObjects(), 6);
  EXPECT_EQ(Fader()->GetCommand(), 164);
  A::CurrentLevel(game()) = nullptr;
}

TEST_F(ModesTest, EnteringTheMainMenuOrTheFinaleClosesTheirLeftoverDialogs) {
  // The side-panel dialog left open behind the main menu.
  Enter(3);
  A::SidePanelOpen(game()) = true;
  Overlay(44)->SetFlags(kFlagsAll);
  Node* panel = FindFirst<Pda>(game().GetEnvironmentRoot());
  panel->SetFlag(kFlagsLive, false);
  game().SetMode(1);
  EXPECT_FALSE(Overlay(44)->HasFlags(kFlagRender));
  EXPECT_TRUE(panel->HasFlags(kFlagsLive));
  // The finale-solved dialog goes when the final level is entered again.
  Overlay(45)->SetFlags(kFlagsAll);
  game().SetMode(6);
  EXPECT_FALSE(Overlay(45)->HasFlags(kFlagRender));
}

TEST_F(ModesTest, SceneMusicAlternatesAndRepeatsNothingForTheSameKind) {
  game().PlayMusicFor(2);
  game().PlayMusicFor(2);
  game().PlayMusicFor(2);
  EXPECT_EQ(TakePlayed(), "eyespy2");
  // Entering scenes from the map one after another.
  const char* expected[] = {"eyespy1", "eyespy2", "eyespy1"};
  for (const char* track : expected) {
    SCOPED_TRACE(track);
    game().PlayMusicFor(1);
    EXPECT_EQ(TakePlayed(), "mainmenu");
    game().PlayMusicFor(2);
    EXPECT_EQ(TakePlayed(), track);
  }
  game().PlayMusicFor(3);
  EXPECT_EQ(TakePlayed(), "bonusgame");
  game().PlayMusicFor(9);
  EXPECT_EQ(game().GetMusicKind(), 3);
}

TEST_F(ModesTest, ATrackAskedForWhilePausedStartsAtTheFirstFrameAfterThePause) {
  A::MusicPaused(game()) = true;
  game().PlayMusicFor(2);
  EXPECT_EQ(TakePlayed(), "");
  EXPECT_TRUE(A::MusicRestart(game()));
  Step();
  EXPECT_EQ(TakePlayed(), "");  // still paused
  A::MusicPaused(game()) = false;
  Step();
  // The same scene track as was asked for, and only once.
  EXPECT_EQ(TakePlayed(), "eyespy2");
  EXPECT_FALSE(A::MusicRestart(game()));
  Step();
  EXPECT_EQ(TakePlayed(), "");
  game().PlayMusicFor(1);
  game().PlayMusicFor(2);
  TakePlayed();
  EXPECT_EQ(game().GetMusicKind(), 2);
}

TEST_F(ModesTest, NameChecksOfTheNewPlayerDialog) {
  PlayerOnList anna;
  anna.SetName("Anna");
  A::Players(game()).Append(&anna);
  struct Case {
    const char* name;
    bool free, blank;
  } cases[] = {
      {"Anna", false, false},       {"  Anna  ", false, false},
      {"anna", true, false},        {"Bert", true, false},
      {"players", false, false},    {" highscore ", false, false},
      {"Players", false, false},    {"@IDS_NAME", false, false},
      {"a/b", true, false},         {"player", true, false},
      {"", true, true},             {"   ", true, true},
      {" a ", true, false},         {"An na", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << c.name << "'");
    EXPECT_EQ(game().IsPlayerNameFree(c.name), c.free);
    EXPECT_EQ(Game::IsBlankName(c.name), c.blank);
  }
  A::Players(game()).Clear();
}

}  // namespace
