// The command dispatcher by families of commands: what each entry stores,
// which flags it changes, which dialogs it shows or hides and what it hands
// to the screen fader.
#include <string>
#include <vector>

#include "CommandsFixture.h"
#include "framework/controls/CheckBox.h"
#include "game/elements/EditBox.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/EyeSpyPlaylist.h"
#include "game/elements/ListBox.h"
#include "game/elements/MainMenu.h"
#include "game/elements/PlayerProfile.h"

namespace {

// Stored as the pending code before a command runs, so finding it afterwards means the command
// stored nothing. It has to differ from every code a row expects; the highest of those is 63.
const int kUnchanged = 99;

// One command with its starting mode, whether a profile is bound, and what it must leave. The
// calls are compared whole and in order. In the tables below each call ending in done goes with a
// stored code, but a code can also be stored without one, as 39 does with 9. A pending of 0 is a
// real code, as for 340, and not the same as kUnchanged.
struct Row {
  int id;
  int mode;
  bool profile;
  std::vector<std::string> calls;
  int pending;       // kUnchanged: the stored code stays
  int faderCommand;  // the command the fader fades to black with; 0: not started
};

class CommandTableTest : public CommandsTest {
 protected:
  // profile_ belongs to the fixture, so the game gives up its pointer before the base destroys the
  // game. A game must exist when this runs: a test that calls it midway has to call SetUp
  // afterwards, because the framework calls TearDown once more at the end.
  void TearDown() override {
    Game::CommandState state = game().GetCommandState();
    state.profile = nullptr;
    game().SetCommandState(state);
    CommandsTest::TearDown();
  }
  // Puts the game into the row's state, sends the command once and compares calls, pending code
  // and fader. An idle fader is checked too, so a row with faderCommand 0 fails when a fade
  // starts.
  void Run(const Row& row) {
    SCOPED_TRACE("command " + std::to_string(row.id));
    Game::CommandState state = game().GetCommandState();
    state.mode = row.mode;
    state.pendingAction = kUnchanged;
    state.profile = row.profile ? &profile_ : nullptr;
    game().SetCommandState(state);
    probe_.calls.clear();
    game().OnCommand(row.id);
    EXPECT_EQ(probe_.calls, row.calls);
    EXPECT_EQ(game().GetCommandState().pendingAction, row.pending);
    ScreenFader* fader = Fader();
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(fader->IsActive(), row.faderCommand != 0);
    if (row.faderCommand != 0) {
      EXPECT_EQ(fader->GetCommand(), row.faderCommand);
      EXPECT_EQ(fader->GetMode(), ScreenFader::kToBlack);
      EXPECT_TRUE(game().IsTransitionRunning());
    }
  }
  // Each row gets a fresh game, because flags, shown dialogs and a running fader would otherwise
  // carry into the next row. The last game is left for the framework's TearDown. profile_ is not
  // renewed, so a change a command makes there stays for the later rows.
  void RunAll(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      TearDown();
      SetUp();
      Run(row);
    }
  }
  PlayerProfile profile_;
};

TEST_F(CommandTableTest, PlayerDialogs) {
  RunAll({
      {3, 1, true, {"SelectPlayer"}, kUnchanged, 0},
      {4, 1, true, {"HideDialog 2 0", "ShowMainMenuPlayer"}, kUnchanged, 0},
      {5, 1, true, {"DeletePlayer", "HideDialog 3 0"}, kUnchanged, 0},
      {6, 1, true, {"ShowDialog 2 1 done"}, 16, 0},
      {8, 1, true, {"HideDialog 3 0"}, kUnchanged, 0},
      {9, 1, true, {"HideDialog 1 0"}, kUnchanged, 0},
  });
}

// Different ids may open the same page, as 15 and 18 both open 10. The unchanged code and idle
// fader show that no later step is waiting.
TEST_F(CommandTableTest, PagesOpenWithoutAFade) {
  RunAll({
      {15, 1, true, {"OpenPage 10"}, kUnchanged, 0},
      {18, 1, true, {"OpenPage 10"}, kUnchanged, 0},
      {16, 1, true, {"OpenPage 9"}, kUnchanged, 0},
      {20, 1, true, {"OpenPage 11"}, kUnchanged, 0},
      {45, 1, true, {"OpenPage 34"}, kUnchanged, 0},
      {29, 1, true, {"OpenPage 35"}, kUnchanged, 0},
      {96, 3, true, {"OpenPage 63"}, kUnchanged, 0},
      {102, 3, true, {"OpenPage 65"}, kUnchanged, 0},
  });
}

// The profile can decide the path. Without one, 30 and 151 show the new player dialog instead of
// doing their own work, and 80 stores 11 where this profile gives 7. 151 and 152 start the fader
// with an id other than their own, 159 and 160.
TEST_F(CommandTableTest, MenusAndOptions) {
  RunAll({
      {30, 1, true, {"ShowOptionsDialog 13", "ShowDialog 13 1 done"}, 16, 0},
      {30, 1, false, {"ShowNewPlayerDialog 0"}, kUnchanged, 0},
      {31, 1, true, {"HideDialog 13 1 done"}, 34, 0},
      {34, 3, true, {"ShowOptionsDialog 28", "HideDialog 20 4 done"}, 1, 0},
      {35, 3, true, {"HideDialog 28 4 done"}, 36, 0},
      {36, 1, true, {"ApplyVolumes", "HideDialog 13 0"}, kUnchanged, 0},
      {38, 3, true, {"HideDialog 28 0"}, kUnchanged, 0},
      {39, 3, true, {}, 9, 0},
      {62, 1, true, {"MoveSelection 3"}, kUnchanged, 0},
      {63, 1, true, {"MoveSelection 2"}, kUnchanged, 0},
      {65, 3, true, {"ShowDialog 20 1"}, kUnchanged, 0},
      {70, 1, true, {"HideDialog 33 4 done"}, 10, 0},
      {71, 3, true, {"HideDialog 20 4 done"}, 4, 0},
      {80, 3, false, {"HideDialog 20 4 done"}, 11, 0},
      {80, 3, true, {"HideDialog 20 4 done"}, 7, 0},
      {81, 1, true, {"HideDialog 33 4 done"}, 8, 0},
      {100, 3, true, {"Fade 0 1"}, 22, 0},
      {151, 1, true, {}, kUnchanged, 159},
      {151, 1, false, {"ShowNewPlayerDialog 0"}, kUnchanged, 0},
      {152, 1, true, {}, kUnchanged, 160},
      {153, 1, true, {}, kUnchanged, 0},
      {154, 1, true, {"ShowDialog 33 1"}, kUnchanged, 0},
  });
}

// Several dialogs lead to one shared step: 205, 208, 210, 213, 220 and 222 hide different ones and
// all store 2. 224 and 225 hide the same dialog 33, but only 224 asks for done and stores a code.
// The -1 in 222 lies outside the environment's numbered dialogs, 0 to 67.
TEST_F(CommandTableTest, HelpAndSceneDialogs) {
  RunAll({
      {200, 1, true, {"ShowDialog 9 1 done"}, 16, 0},
      {201, 1, true, {"HideDialog 9 0"}, kUnchanged, 0},
      {204, 1, true, {"HideDialog 12 0"}, kUnchanged, 0},
      {205, 3, true, {"HideDialog 22 4 done"}, 2, 0},
      {208, 3, true, {"HideDialog 25 4 done"}, 2, 0},
      {209, 3, true, {"HideDialog 20 4 done"}, 5, 0},
      {210, 3, true, {"HideDialog 63 4 done"}, 2, 0},
      {213, 3, true, {"HideDialog 66 4 done"}, 2, 0},
      {214, 1, true, {"HideDialog 12 0"}, kUnchanged, 0},
      {215, 3, true, {"HideDialog 20 0", "SetActiveScreenFlags 10 1", "UpdateButtonHover"},
       kUnchanged, 0},
      {220, 3, true, {"ApplyVolumes", "HideDialog 28 4 done"}, 2, 0},
      {222, 3, true, {"HideDialog -1 4 done"}, 2, 0},
      {224, 1, true, {"HideDialog 33 4 done"}, 13, 0},
      {225, 1, true, {"HideDialog 33 4"}, kUnchanged, 0},
      {226, 1, true, {"HideDialog 0 4 done"}, 9, 0},
      {227, 1, true, {"HideDialog 0 16 done"}, 11, 0},
      {229, 3, true, {"HideDialog 32 0", "DisableSceneButtons 0"}, kUnchanged, 0},
      {234, 3, true, {"HideDialog 15 0", "DisableSceneButtons 0"}, kUnchanged, 0},
      {238, 2, true, {"Fade 0.75 1"}, 15, 0},
      {250, 2, true, {"Fade 0 1"}, 37, 0},
  });
}

// Here the mode often picks the path. 301 goes through the fader in modes 3 and 5, calls Fade and
// stores 39 in mode 4, and leaves no trace in modes 1 and 2. 307 hands 301 to the fader in mode 3,
// stores 38 in mode 2 and leaves no trace in mode 1. 299 and 326 both fade with 301 and differ in
// the argument of LoadLevels, 1 or 0.
TEST_F(CommandTableTest, PlayAndLevels) {
  RunAll({
      {299, 1, false, {"ShowNewPlayerDialog 0"}, kUnchanged, 0},
      {299, 1, true, {"LoadLevels 1"}, kUnchanged, 301},
      {300, 2, true, {}, kUnchanged, 300},
      {302, 2, true, {}, kUnchanged, 302},
      {316, 2, true, {}, kUnchanged, 316},
      {301, 2, true, {}, kUnchanged, 0},
      {301, 3, true, {}, kUnchanged, 301},
      {301, 5, true, {}, kUnchanged, 301},
      {301, 4, true, {"Fade 0 0.5"}, 39, 0},
      {301, 1, true, {}, kUnchanged, 0},
      {307, 3, true, {}, kUnchanged, 301},
      {307, 2, true, {"Fade 0 0"}, 38, 0},
      {307, 1, true, {}, kUnchanged, 0},
      {310, 3, true, {"SetActiveScreenFlags 10 0", "ShowDialog 20 2"}, kUnchanged, 0},
      {312, 1, true, {"UpdateArrowButtons", "ShowDialog 39 1"}, kUnchanged, 0},
      {313, 1, true, {"ScrollHighScores -1"}, kUnchanged, 0},
      {314, 1, true, {"ScrollHighScores 1"}, kUnchanged, 0},
      {315, 1, true, {"HideDialog 39 0"}, kUnchanged, 0},
      {317, 2, true, {"SetClockPaused 1", "HideDialog 40 0 done", "SetHudFrozen 0"}, 40, 0},
      {318, 2, true, {"HideDialog 41 0 done"}, 58, 0},
      {319, 3, true, {"HideDialog 42 0 done"}, 51, 0},
      {320, 3, true, {"HideDialog 43 0", "SetActiveScreenFlags 14 1"}, kUnchanged, 0},
      // No piece list and no side panel here: nothing to scroll or open.
      {321, 5, true, {}, kUnchanged, 0},
      {324, 2, true, {}, kUnchanged, 0},
      {325, 2, true, {}, kUnchanged, 0},
      {323, 2, true, {"Fade 0 1"}, 35, 0},
      {326, 1, true, {"LoadLevels 0"}, kUnchanged, 301},
      {327, 6, true, {"Fade 0 1"}, 44, 0},
      {328, 2, true, {"HideDialog 46 0 done"}, 42, 0},
      {329, 5, true, {"HideDialog 47 0 done"}, 58, 0},
      {330, 1, true, {"HideDialog 48 0 done"}, 45, 0},
      {331, 1, true, {"HideDialog 48 0"}, kUnchanged, 0},
      {332, 1, true, {"ResetProfileForNewGame", "HideDialog 49 0 done"}, 46, 0},
      {333, 1, true, {"HideDialog 49 0"}, kUnchanged, 0},
      {334, 3, true, {"HideDialog 50 0 done"}, 48, 0},
      {336, 3, true, {"ShowArrow 0", "HideDialog 52 0"}, kUnchanged, 0},
      {338, 3, true, {"HideDialog 54 0", "SetActiveScreenFlags 10 1", "ShowArrow 0"},
       kUnchanged, 0},
      {339, 3, true, {"HideDialog 55 0 done"}, 54, 0},
      {340, 3, true, {"HideDialog 55 0 done"}, 0, 0},
      {341, 3, true, {"HideDialog 56 0 done"}, 54, 0},
      {344, 4, true, {"AwardTimeBonus"}, kUnchanged, 0},
      // No callback: code 59 waits for the next completion.
      {345, 6, true, {"HideDialog 60 0", "SetActiveScreenFlags 10 1"}, 59, 0},
      {346, 5, true, {"HideDialog 62 0 done"}, 63, 0},
      {347, 2, true, {"Fade 0 1"}, 62, 0},
  });
}

// The ids lie below, between and above the known commands, so a gap such as 7 is covered as well
// as a negative number.
TEST_F(CommandTableTest, UnknownIdsDoNothing) {
  RunAll({
      {0, 3, true, {}, kUnchanged, 0},
      {7, 3, true, {}, kUnchanged, 0},
      {-5, 3, true, {}, kUnchanged, 0},
      {9999, 3, true, {}, kUnchanged, 0},
  });
}

// Flags of the game flow some entries read or set.
TEST_F(CommandTableTest, FlowFlags) {
  // A command run with some flags preset, for effects the Row tables cannot express. before
  // changes the state after the defaults are in, so it may replace them, as 307 does with mode 3.
  // Either function may be null and is then skipped.
  struct Case {
    int id;
    std::function<void(Game::CommandState&)> before;
    std::vector<std::string> calls;
    int pending;
    std::function<void(const Game::CommandState&)> after;
  } cases[] = {
      {6, [](Game::CommandState& s) { s.nameDialogFromList = false; }, {"ShowDialog 2 1 done"}, 16,
       [](const Game::CommandState& s) { EXPECT_TRUE(s.nameDialogFromList); }},
      {299, [](Game::CommandState& s) { s.gameCompleted = true; }, {"ShowDialog 48 1"}, kUnchanged,
       [](const Game::CommandState& s) { EXPECT_TRUE(s.gameCompleted); }},
      // The finale stage before the jigsaw is done: the jigsaw is next.
      {299, [](Game::CommandState& s) { s.finaleStage = true; }, {"LoadLevels 1", "Fade 0 1"}, 42,
       nullptr},
      {307, [](Game::CommandState& s) { s.mode = 3; s.sceneCompletePending = true;
                                        s.sceneCompleteAllowed = false; },
       {}, kUnchanged,
       [](const Game::CommandState& s) {
         // Two flags swap: pending starts true and ends false, allowed starts false and ends true.
         // matchGameNext is set as well, with no call to the probe and no pending code.
         EXPECT_FALSE(s.sceneCompletePending);
         EXPECT_TRUE(s.sceneCompleteAllowed);
         EXPECT_TRUE(s.matchGameNext);
       }},
      {317, nullptr, {"SetClockPaused 1", "HideDialog 40 0 done", "SetHudFrozen 0"}, 40,
       [](const Game::CommandState& s) { EXPECT_TRUE(s.clockHeld); }},
      {326, [](Game::CommandState& s) { s.unlimitedFinished = true; }, {"ShowDialog 49 1"},
       kUnchanged, nullptr},
      {330, [](Game::CommandState& s) { s.gameCompleted = true; }, {"HideDialog 48 0 done"}, 45,
       [](const Game::CommandState& s) {
         EXPECT_FALSE(s.gameCompleted);
         ASSERT_NE(s.profile, nullptr);
         EXPECT_EQ(s.profile->GetRank(), 1);
       }},
      {332, [](Game::CommandState& s) { s.unlimitedFinished = true; },
       {"ResetProfileForNewGame", "HideDialog 49 0 done"}, 46,
       [](const Game::CommandState& s) { EXPECT_FALSE(s.unlimitedFinished); }},
      {336, [](Game::CommandState& s) { s.arrowBobbing = true; }, {"ShowArrow 0", "HideDialog 52 0"},
       kUnchanged, [](const Game::CommandState& s) { EXPECT_FALSE(s.arrowBobbing); }},
      // A pending scene-complete dialog comes next.
      {340, [](Game::CommandState& s) { s.sceneCompletePending = true; },
       {"HideDialog 55 0 done"}, 60, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("command " + std::to_string(c.id));
    TearDown();
    SetUp();
    // profile_ outlives the game that is replaced here, so its rank is put back to 5 for each
    // case; after 330 it would otherwise stay at 1.
    profile_.SetRank(5);
    Game::CommandState state = game().GetCommandState();
    state.mode = 1;
    state.pendingAction = kUnchanged;
    state.profile = &profile_;
    if (c.before) c.before(state);
    game().SetCommandState(state);
    game().OnCommand(c.id);
    EXPECT_EQ(probe_.calls, c.calls);
    EXPECT_EQ(game().GetCommandState().pendingAction, c.pending);
    if (c.after) c.after(game().GetCommandState());
  }
}

// 80 skips the leave question once the player ticked "don't ask again",
// which 223 keeps in the profile.
TEST_F(CommandTableTest, LeaveSceneRemembersDontAskAgain) {
  Game::CommandState state = game().GetCommandState();
  state.mode = 3;
  state.profile = &profile_;
  game().SetCommandState(state);
  CheckBox* box = First<CheckBox>();
  ASSERT_NE(box, nullptr);

  game().OnCommand(223);
  // The stored value follows the tick: false with the box as loaded, true once it is on. Despite
  // the getter's name, true means that the player no longer wants the question.
  EXPECT_FALSE(profile_.GetAskToLeave());
  EXPECT_EQ(probe_.calls, std::vector<std::string>{"HideDialog -1 16 done"});
  EXPECT_EQ(game().GetCommandState().pendingAction, 11);

  box->SetState(CheckBox::kOn);
  game().OnCommand(223);
  EXPECT_TRUE(profile_.GetAskToLeave());
  // 80 chooses between two codes: 7 for a profile without the tick, as in the menu table, and 11
  // once the tick is kept, the same code 223 stores.
  game().OnCommand(80);
  EXPECT_EQ(game().GetCommandState().pendingAction, 11);
}

TEST_F(CommandTableTest, DeleteAskingDisablesThePlayersButtonsAndNamesTheRow) {
  ListBox* list = First<ListBox>();
  ASSERT_NE(list, nullptr);
  list->AddRow("New player", 0, 0);
  list->AddRow("Ann", 1, 1);
  list->SelectRow(1);
  SetMode(Game::kModeMainMenu);

  game().OnCommand(2);
  EXPECT_EQ(probe_.calls, std::vector<std::string>{"ShowDialog 3 0"});
  // Children 0 to 4 of overlay 2 are its buttons. The command has to dim their text to 0.6 as well
  // as disable them.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(OverlayButton(2, i)->GetState(), Button::kDisabled);
    EXPECT_FLOAT_EQ(OverlayButton(2, i)->GetTextAlpha(), 0.6f);
  }
  Control* name = OverlayChild(3, 2);
  ASSERT_TRUE(name && name->IsA(kTypeLabel));
  // The caption is the selected name between double quotes. The expected text is built from the
  // list's own answer, so it follows whatever row the list reports as selected.
  EXPECT_EQ(static_cast<Label*>(name)->GetCaption(), "\"" + list->GetSelectedText() + "\"");
  EXPECT_TRUE(Rendered(FindNth<::Frame>(game().GetEnvironmentRoot(), 0)));
}

// Row 0 is "new player": nothing to delete.
TEST_F(CommandTableTest, DeleteAskingSkipsTheNewPlayerRow) {
  ListBox* list = First<ListBox>();
  ASSERT_NE(list, nullptr);
  list->AddRow("New player", 0, 0);
  list->AddRow("Ann", 1, 1);
  list->SelectRow(0);
  if (list->GetSelectedIndex() != 0) GTEST_SKIP() << "the players list cannot select a row yet";
  probe_.calls.clear();
  // Asking would disable this button, so it starts normal and must still be normal when the
  // command declines.
  OverlayButton(2, 0)->SetState(Button::kNormal);
  game().OnCommand(2);
  EXPECT_TRUE(probe_.calls.empty());
  EXPECT_EQ(OverlayButton(2, 0)->GetState(), Button::kNormal);
}

TEST_F(CommandTableTest, PlayersDialogHintsAndButtonsAreResetOnClose) {
  // The ids run on one game, so the buttons and labels are set up again in each round. In overlay
  // 2 the labels follow the five buttons, so child 5 is the first label. The command must hide
  // children 5 and 10, while 6 shows that it does not hide every label.
  for (int id : {4, 5, 6, 8, 9}) {
    SCOPED_TRACE(id);
    for (int i = 0; i < 5; ++i) OverlayButton(2, i)->SetState(Button::kDisabled);
    OverlayChild(2, 5)->SetFlag(kFlagRender, true);
    OverlayChild(2, 10)->SetFlag(kFlagRender, true);
    OverlayChild(2, 6)->SetFlag(kFlagRender, true);
    game().OnCommand(id);
    EXPECT_FALSE(Rendered(OverlayChild(2, 5)));
    EXPECT_FALSE(Rendered(OverlayChild(2, 10)));
    EXPECT_TRUE(Rendered(OverlayChild(2, 6)));
    // 4 leaves the buttons; the others make them normal again.
    EXPECT_EQ(OverlayButton(2, 0)->GetState(), id == 4 ? Button::kDisabled : Button::kNormal);
  }
}

TEST_F(CommandTableTest, OnlyTheFirstHelpPageResetsItsButtons) {
  for (int id : {15, 18, 16, 17}) {
    SCOPED_TRACE(id);
    // Hover is the trace to look for: 15 and 18 turn it to normal, 16 and 17 leave it. One game
    // serves all four ids, so it is set again for each.
    OverlayButton(10, 1)->SetState(Button::kHover);
    game().OnCommand(id);
    EXPECT_EQ(OverlayButton(10, 1)->GetState(),
              id == 15 || id == 18 ? Button::kNormal : Button::kHover);
  }
}

TEST_F(CommandTableTest, ScreensFrozenOrHiddenByCommands) {
  // The steps share one game, so their order matters: 310 hides the playlist that 215 then brings
  // back, and 100, which hides and stops the area, comes last.
  EyeSpyArea* area = First<EyeSpyArea>();
  MainMenu* menu = First<MainMenu>();
  EyeSpyPlaylist* playlist = First<EyeSpyPlaylist>();
  ASSERT_TRUE(area && menu && playlist);

  game().OnCommand(151);  // no profile: the menu stays drawn but frozen
  EXPECT_TRUE(menu->HasFlags(kFlagRender));
  EXPECT_FALSE(menu->HasFlags(kFlagUpdate));
  EXPECT_FALSE(menu->HasFlags(kFlagEvents));

  SetMode(Game::kModeEyeSpy);
  game().OnCommand(310);  // the scene's list goes while the menu is up
  EXPECT_FALSE(Rendered(playlist));
  game().OnCommand(215);
  EXPECT_TRUE(Rendered(playlist));

  area->SetFlag(kFlagUpdate, false);
  game().OnCommand(234);
  EXPECT_TRUE(area->HasFlags(kFlagUpdate));

  game().OnCommand(100);
  EXPECT_FALSE(area->HasFlags(kFlagRender));
  EXPECT_FALSE(area->HasFlags(kFlagUpdate));
}

TEST_F(CommandTableTest, BackdropsFollowTheDialogs) {
  Frame* backdrop0 = FindNth<::Frame>(game().GetEnvironmentRoot(), 0);
  Frame* backdrop1 = FindNth<::Frame>(game().GetEnvironmentRoot(), 1);
  Frame* backdrop2 = FindNth<::Frame>(game().GetEnvironmentRoot(), 2);
  ASSERT_TRUE(backdrop0 && backdrop1 && backdrop2);
  struct Case {
    int id;
    ::Frame* backdrop;
    bool shownBefore, shownAfter;
  } cases[] = {
      {31, backdrop0, true, false},  {36, backdrop0, true, false},
      {201, backdrop0, true, false}, {214, backdrop0, true, false},
      {205, backdrop1, true, false}, {212, backdrop1, true, false},
      {238, backdrop2, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The backdrop is shown first, since a hidden one would pass the check without the command
    // doing anything.
    c.backdrop->SetFlag(kFlagRender, c.shownBefore);
    game().OnCommand(c.id);
    EXPECT_EQ(Rendered(c.backdrop), c.shownAfter);
  }
}

// 150 leaves through the fader unless the remembered level is 75.
TEST_F(CommandTableTest, RememberedLevel75Blocks150) {
  Game::CommandState state = game().GetCommandState();
  state.profile = &profile_;
  game().SetCommandState(state);
  profile_.SetFirstTimeMap(true);

  // The blocked case runs first, because the one that passes clears the first-visit flags in state
  // and profile and starts the fader.
  game().SetRememberedLevel(75);
  game().OnCommand(150);
  EXPECT_FALSE(Fader()->IsActive());
  EXPECT_TRUE(game().GetCommandState().firstMapVisit);
  EXPECT_TRUE(probe_.calls.empty());

  game().SetRememberedLevel(3);
  game().OnCommand(150);
  EXPECT_TRUE(Fader()->IsActive());
  EXPECT_EQ(Fader()->GetCommand(), 150);
  EXPECT_FALSE(game().GetCommandState().firstMapVisit);
  EXPECT_FALSE(profile_.IsFirstTimeMap());
  EXPECT_EQ(probe_.calls, std::vector<std::string>{"FadeOutMusic"});
}

// Return in the name box: the checks decide which label shows, and an
// accepted name is created; the profile is read back from its file only
// when that file was written.
TEST_F(CommandTableTest, AcceptingANewPlayerName) {
  // blank, free and saved are the answers the probe gives, so each row scripts its outcome instead
  // of relying on the text. The two Shown fields name the label that must be visible: child 6 of
  // overlay 1 for a taken name, child 7 for a blank one.
  struct Case {
    const char* what;
    std::string text;
    bool blank, free, saved, fromList, withProfile;
    bool takenShown, blankShown;
    std::vector<std::string> calls;
  } cases[] = {
      {"blank", "   ", true, true, true, false, true, false, true, {"IsBlankName    "}},
      {"taken", "Ann", false, false, true, false, true, true, false,
       {"IsBlankName Ann", "IsPlayerNameFree Ann"}},
      {"reserved", "players", false, false, true, false, true, true, false,
       {"IsBlankName players", "IsPlayerNameFree players"}},
      {"a key", "@IDS_X", false, false, true, false, true, true, false,
       {"IsBlankName @IDS_X", "IsPlayerNameFree @IDS_X"}},
      {"saved", "Bea", false, true, true, false, true, false, false,
       {"IsBlankName Bea", "IsPlayerNameFree Bea", "CreatePlayer", "HideDialog 1 0",
        "LoadProfile Bea.qve", "ShowMainMenuPlayer"}},
      {"not saved", "Bea", false, true, false, false, true, false, false,
       {"IsBlankName Bea", "IsPlayerNameFree Bea", "CreatePlayer", "HideDialog 1 0",
        "ShowMainMenuPlayer"}},
      {"from the list", "Bea", false, true, true, true, true, false, false,
       {"IsBlankName Bea", "IsPlayerNameFree Bea", "CreatePlayer", "HideDialog 1 0"}},
      {"no profile made", "Bea", false, true, true, false, false, false, false,
       {"IsBlankName Bea", "IsPlayerNameFree Bea", "CreatePlayer", "HideDialog 1 0",
        "ShowMainMenuPlayer"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    EditBox* box = First<EditBox>();
    ASSERT_NE(box, nullptr);
    box->SetText(c.text);
    profile_.SetUserName("Bea");
    probe_.answers = {{"IsBlankName", c.blank}, {"IsPlayerNameFree", c.free},
                      {"CreatePlayer", c.saved}};
    Game::CommandState state = game().GetCommandState();
    state.nameDialogFromList = c.fromList;
    state.profile = c.withProfile ? &profile_ : nullptr;
    game().SetCommandState(state);
    // Each label starts opposite to its expected state, so hiding is checked as well as showing.
    OverlayChild(1, 6)->SetFlag(kFlagRender, !c.takenShown);
    OverlayChild(1, 7)->SetFlag(kFlagRender, !c.blankShown);
    OverlayButton(2, 0)->SetState(Button::kDisabled);

    game().OnCommand(1);
    // The calls show where each path ends. A blank name stops after the first question, a taken
    // one after the second. An accepted name is created and dialog 1 hidden; then a saved one is
    // loaded before the main menu shows the player, and one from the list stops before both.
    EXPECT_EQ(probe_.calls, c.calls);
    EXPECT_EQ(Rendered(OverlayChild(1, 6)), c.takenShown);
    EXPECT_EQ(Rendered(OverlayChild(1, 7)), c.blankShown);
    // The blank row also answers that the name is free, so being free is not enough by itself.
    bool accepted = c.free && !c.blank;
    EXPECT_EQ(OverlayButton(2, 0)->GetState(), accepted ? Button::kNormal : Button::kDisabled);
  }
}

// The created profile is read back from the file its save wrote: a name
// with a path character is mapped as in every other use.
TEST_F(CommandTableTest, AnAcceptedNameIsReadBackFromItsMappedFile) {
  EditBox* box = First<EditBox>();
  ASSERT_NE(box, nullptr);
  // The slash is 0x2F in ASCII and ~2F takes its place, so Ann/Lee is read from Ann~2FLee.qve. The
  // questions put to the probe still carry the name as typed; only the file name is mapped.
  box->SetText("Ann/Lee");
  profile_.SetUserName("Ann/Lee");
  probe_.answers = {{"IsBlankName", false}, {"IsPlayerNameFree", true}, {"CreatePlayer", true}};
  Game::CommandState state = game().GetCommandState();
  state.nameDialogFromList = false;
  state.profile = &profile_;
  game().SetCommandState(state);
  game().OnCommand(1);
  EXPECT_EQ(probe_.calls,
            (std::vector<std::string>{"IsBlankName Ann/Lee", "IsPlayerNameFree Ann/Lee",
                                      "CreatePlayer", "HideDialog 1 0",
                                      "LoadProfile Ann~2FLee.qve", "ShowMainMenuPlayer"}));
}

TEST_F(CommandTableTest, EveryCommandRunsOverANearEmptyEnvironment) {
  // This game does not get BindUi, so it has no environment with dialogs, screens or a fader. The
  // probe takes the calls offered to it, which leaves the dispatcher's own lookups to run against
  // nothing.
  Game bare;
  bare.SetCommandProbe(&probe_);
  Game::CommandState state = bare.GetCommandState();
  // Seven modes times the 402 ids from -1 to 400 make 2814 rounds, each sending the id both
  // directly and as confirmed. Nothing is compared in the loop; getting through it without a crash
  // is the test. state is a copy taken before the first command, so storing it again also undoes
  // state changes from the previous mode.
  for (int mode = 0; mode <= 6; ++mode) {
    state.mode = mode;
    bare.SetCommandState(state);
    for (int id = -1; id <= 400; ++id) {
      bare.OnCommand(id);
      bare.OnConfirmedCommand(id);
    }
  }
  // Nothing without a fader: the forwarded commands are dropped.
  bare.SetCommandProbe(nullptr);
  // With the probe gone, calls run in the game itself. In a bound game these ids go through the
  // fader; here, as with StartScene and the confirmed 157, no transition may be left running.
  for (int id : {152, 300, 302, 316}) bare.OnCommand(id);
  bare.StartScene("cafe");
  bare.OnConfirmedCommand(157);
  EXPECT_FALSE(bare.IsTransitionRunning());
}

}  // namespace
