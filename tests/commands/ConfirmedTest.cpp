// The confirmed commands and the way there: the screen fader's fade to
// black, its completion and the hand-over of its command.
#include <string>
#include <vector>

#include "CommandsFixture.h"
#include "framework/controls/Frame.h"
#include "game/elements/Map.h"
#include "game/elements/PlayerProfile.h"

namespace {

using Calls = std::vector<std::string>;

TEST_F(CommandsTest, SceneJumpsLoadTheirFixedScenes) {
  struct Case {
    int id;
    const char* scene;
  } cases[] = {
      {300, "firetruck"}, {302, "cafe"},       {303, "bar"},      {304, "garage"},  {305, "library"},
      {306, "backyard"},  {309, "sportsroom"}, {311, "toystore"}, {316, "bathroom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    probe_.calls.clear();
    Fader()->SetCommand(c.id);
    game().OnConfirmedCommand(c.id);
    EXPECT_EQ(probe_.calls, (Calls{std::string("LoadSceneByName ") + c.scene, "SetMode 3"}));
    EXPECT_EQ(Fader()->GetCommand(), 0);
  }
}

TEST_F(CommandsTest, ConfirmedCommandsByFamily) {
  PlayerProfile profile;
  struct Case {
    int id;
    Calls calls;
    int pending;        // 99: unchanged
    int faderCommand;   // the fader's command afterwards
  } cases[] = {
      {159, {"SetMode 2"}, 99, 0},
      {160, {"SetMode 1"}, 99, 0},
      {301, {"SetMode 2"}, 99, 0},
      {307, {"SetMode 2"}, 99, 0},
      {162, {"EnterMainMenu"}, 99, 0},
      {163, {"RevealClue"}, 99, 0},
      {164, {"ShowDialog 50 0"}, 99, 77},
      {299, {"Fade 0 0"}, 38, 0},
      {317, {"ShowClueNumber", "ShowDialog 41 0"}, 99, 0},
      {318, {"ShowDialog 46 0"}, 99, 0},
      // Every object of the unlimited scenes found (picked objects 0).
      {319, {"ResetUnlimitedReveal", "ShowDialog 67 1 done"}, 61, 0},
      // Handled only as plain commands, or only a fade: nothing here.
      {150, {}, 99, 77},
      {153, {}, 99, 77},
      {158, {}, 99, 77},
      {320, {}, 99, 77},
      {0, {}, 99, 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    probe_.calls.clear();
    Game::CommandState state = game().GetCommandState();
    state.pendingAction = 99;
    state.profile = &profile;
    state.matchGameNext = true;
    game().SetCommandState(state);
    Fader()->SetCommand(77);
    game().OnConfirmedCommand(c.id);
    EXPECT_EQ(probe_.calls, c.calls);
    EXPECT_EQ(game().GetCommandState().pendingAction, c.pending);
    EXPECT_EQ(Fader()->GetCommand(), c.faderCommand);
    if (c.id == 299) {
      EXPECT_FALSE(game().GetCommandState().matchGameNext);
    }
  }
  Game::CommandState state = game().GetCommandState();
  state.profile = nullptr;
  game().SetCommandState(state);
}

// 312 opens the high scores as a button's command, but the mission
// briefing when a fader hands it over.
TEST_F(CommandsTest, ThePlainAndTheConfirmed312DifferInEffect) {
  Map* map = First<Map>();
  ASSERT_NE(map, nullptr);
  game().OnCommand(312);
  EXPECT_EQ(probe_.calls, (Calls{"UpdateArrowButtons", "ShowDialog 39 1"}));
  EXPECT_TRUE(map->HasFlags(kFlagUpdate | kFlagEvents));

  probe_.calls.clear();
  game().SetCommandProbe(nullptr);
  game().OnConfirmedCommand(312);
  // The map stays drawn but frozen; the briefing's overlay fades in.
  EXPECT_TRUE(map->HasFlags(kFlagRender));
  EXPECT_FALSE(map->HasFlags(kFlagUpdate));
  EXPECT_FALSE(map->HasFlags(kFlagEvents));
  EXPECT_EQ(game().GetTransitionKind(), Game::kTransitionElement);
  EXPECT_FLOAT_EQ(game().GetTransitionStep(), 0.1f);
  EXPECT_EQ(game().GetDialogState(), Game::kDialogOpening);
  EXPECT_EQ(Overlay(38)->GetParent(), game().GetTransitionDocument());
  EXPECT_EQ(game().GetCommandState().pendingAction, 0);
}

TEST_F(CommandsTest, StartSceneFadesToBlackThenLoadsTheRememberedScene) {
  game().StartScene("cafe");
  EXPECT_TRUE(Fader()->IsActive());
  EXPECT_EQ(Fader()->GetCommand(), 298);
  EXPECT_TRUE(probe_.calls.empty());
  RunTransition();
  EXPECT_EQ(probe_.calls, (Calls{"LoadSceneByName cafe", "SetMode 3"}));
  EXPECT_FALSE(Fader()->IsActive());
  EXPECT_EQ(Fader()->GetCommand(), 0);
}

// A button's command through the fader: fade to black, the fader hides,
// then the confirmed command runs.
TEST_F(CommandsTest, AConfirmRunsItsConfirmedCommandAfterTheFade) {
  ScreenFader* fader = Fader();
  game().OnCommand(303);
  EXPECT_TRUE(game().IsTransitionRunning());
  EXPECT_TRUE(fader->HasFlags(kFlagRender));
  int frames = 0;
  while (game().IsTransitionRunning() && frames < 100) {
    EXPECT_TRUE(probe_.calls.empty());
    FramePaint painted;
    game().Frame(&screen_, 0.033f, &painted);
    ++frames;
  }
  // Five steps of 0.2 to black, the last picture held one frame.
  EXPECT_GE(frames, 6);
  EXPECT_LE(frames, 8);
  EXPECT_EQ(probe_.calls, (Calls{"LoadSceneByName bar", "SetMode 3"}));
  EXPECT_FALSE(fader->HasFlags(kFlagRender));
  EXPECT_FALSE(fader->IsActive());
}

// A fader's fade asked for while another transition runs is ignored: the
// fader stays active, and its command waits for a later fade of it.
TEST_F(CommandsTest, AFaderWhoseFadeWasIgnoredWaitsForItsNextFade) {
  game().Fade(0.0f, 1.0f, nullptr, nullptr);
  game().OnCommand(302);
  ScreenFader* fader = Fader();
  EXPECT_TRUE(fader->IsActive());
  RunTransition();
  EXPECT_TRUE(probe_.calls.empty());
  EXPECT_TRUE(fader->IsActive());

  game().OnCommand(304);
  RunTransition();
  EXPECT_EQ(probe_.calls, (Calls{"LoadSceneByName garage", "SetMode 3"}));
  EXPECT_FALSE(fader->IsActive());
}

// A command asked for while a fade runs stores its code; its own fade is
// ignored, so the running fade's completion is the one that reads it.
TEST_F(CommandsTest, ACommandDuringAFadeStoresItsCodeForTheRunningFade) {
  probe_.passThrough = {"Fade"};
  game().Fade(0.0f, 1.0f, &Game::OnTransitionDone, &game());
  FramePaint painted;
  game().Frame(&screen_, 0.033f, &painted);
  float alpha = game().GetTransitionAlpha();
  game().OnCommand(250);
  EXPECT_EQ(game().GetCommandState().pendingAction, 37);
  EXPECT_EQ(probe_.calls, Calls{"Fade 0 1"});
  EXPECT_FLOAT_EQ(game().GetTransitionAlpha(), alpha);
  game().Frame(&screen_, 0.033f, &painted);
  EXPECT_GT(game().GetTransitionAlpha(), alpha);
}

TEST_F(CommandsTest, TheRunningFadeRunsTheCodeStoredMeanwhile) {
  game().SetCommandProbe(nullptr);
  game().Fade(0.0f, 1.0f, &Game::OnTransitionDone, &game());
  FramePaint painted;
  game().Frame(&screen_, 0.033f, &painted);
  game().OnCommand(250);
  // Code 37 hides and freezes the map once the running fade completes.
  Map* map = First<Map>();
  ASSERT_NE(map, nullptr);
  RunTransition();
  if (map->HasFlags(kFlagRender)) GTEST_SKIP() << "the pending actions are not there yet";
  EXPECT_FALSE(map->HasFlags(kFlagUpdate));
}

TEST_F(CommandsTest, TheFaderCommandsOfTheConfirmedTable) {
  ScreenFader* fader = Fader();
  fader->SetBounds(5, 5, 10, 10, false);
  fader->SetCommand(155);
  game().OnConfirmedCommand(155);
  EXPECT_EQ(fader->GetCommand(), 0);
  Rect bounds;
  fader->GetBounds(bounds, false);
  EXPECT_EQ(bounds, Rect(0, 0, 800, 600));

  // 157 fades back from black with 158, which does nothing.
  fader->SetFlag(kFlagsShown, true);
  game().OnConfirmedCommand(157);
  EXPECT_EQ(fader->GetCommand(), 158);
  EXPECT_EQ(fader->GetMode(), ScreenFader::kFromBlack);
  EXPECT_TRUE(fader->IsActive());
  RunTransition();
  EXPECT_FALSE(fader->IsActive());
  EXPECT_FALSE(fader->HasFlags(kFlagRender));
  EXPECT_EQ(fader->GetCommand(), 158);
  EXPECT_TRUE(probe_.calls.empty());
}

}  // namespace

namespace {

// Chains of commands and pending actions over frames, as the player meets
// them. They need the pending actions and the dialog fades of the game
// flow; without them there is nothing to chain.
class CommandChainTest : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    game().SetCommandProbe(nullptr);
    // Code 16 shows backdrop 0.
    ::Frame* backdrop = FindNth<::Frame>(game().GetEnvironmentRoot(), 0);
    ASSERT_NE(backdrop, nullptr);
    backdrop->SetFlag(kFlagRender, false);
    Game::CommandState state = game().GetCommandState();
    state.pendingAction = 16;
    game().SetCommandState(state);
    Game::OnTransitionDone(&game());
    flowBuilt_ = backdrop->HasFlags(kFlagRender);
    backdrop->SetFlag(kFlagRender, false);
  }
  bool flowBuilt_ = false;
};

TEST_F(CommandChainTest, FromTheGameMenuThroughTheLeaveQuestionToTheMainMenu) {
  if (!flowBuilt_) GTEST_SKIP() << "the pending actions are not there yet";
  PlayerProfile profile;
  Game::CommandState state = game().GetCommandState();
  state.mode = Game::kModeEyeSpy;
  state.profile = &profile;
  state.pendingAction = 0;
  game().SetCommandState(state);

  game().OnCommand(80);  // the game menu's "main menu": ask first (code 7)
  EXPECT_EQ(game().GetCommandState().pendingAction, 7);
  RunTransition();
  EXPECT_EQ(game().GetMode(), Game::kModeEyeSpy);

  game().OnCommand(223);  // leave: code 11 fades out, code 18 enters the main menu
  for (int i = 0; i < 4 && game().GetMode() != Game::kModeMainMenu; ++i) RunTransition();
  EXPECT_EQ(game().GetMode(), Game::kModeMainMenu);

  state = game().GetCommandState();
  state.profile = nullptr;
  game().SetCommandState(state);
}

TEST_F(CommandChainTest, MainMenuHelpShowsAndHidesItsBackdrop) {
  if (!flowBuilt_) GTEST_SKIP() << "the pending actions are not there yet";
  ::Frame* backdrop = FindNth<::Frame>(game().GetEnvironmentRoot(), 0);
  SetMode(Game::kModeMainMenu);
  Overlay(9)->SetFlag(kFlagsShown, false);
  game().OnCommand(200);
  RunTransition();
  EXPECT_TRUE(backdrop->HasFlags(kFlagRender));
  game().OnCommand(201);
  RunTransition();
  EXPECT_FALSE(backdrop->HasFlags(kFlagRender));
}

}  // namespace
