// The entries of the pending action codes, run through the fade completion
// callback over a stub environment.
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "framework/controls/Button.h"
#include "framework/controls/CheckBox.h"
#include "framework/controls/Frame.h"
#include "game/app/GameFinders.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/LeaveEyeSpy.h"
#include "game/elements/Pda.h"
#include "game/elements/Score.h"
#include "game/elements/ScreenFader.h"

namespace {

using A = FlowTestAccess;

// Drives the game's fade completion callback one code at a time: a test stores a code in the
// pending slot, runs the callback and checks the mode, flags, dialog state and transition it
// leaves. The tables bind a new environment before each case and set up state afterwards, because
// an entry's result can depend on the mode and on flags such as the finale stage. Some entries
// store a follow-up code, so a row in one table can lead to a row in another. The later tests
// cover codes that wait for a fade, screen flags, button resets and environments with almost
// nothing in them.
class PendingActionsTest : public FlowTest {
 protected:
  // Calls the callback directly, with no frame in between, so the checks see a transition that has
  // just been started and not one that has moved on.
  void Run(int code) {
    A::Pending(game()) = code;
    Game::OnTransitionDone(&game());
  }
  // The index counts from zero over the Frame nodes under the environment root, so adding a Frame
  // to the stub ahead of these shifts the numbers.
  Node* Backdrop(int n) { return FindNth<Frame>(game().GetEnvironmentRoot(), n); }
};

TEST_F(PendingActionsTest, DialogCodesFadeTheirDialogsOverlayIn) {
  // Code 5 is the one entry here that chooses among dialogs. In mode 2 it opens 22, but the finale
  // flag turns that into 65; mode 3 with the unlimited flag gives 25, mode 4 gives 24 and mode 5
  // gives 65. Codes 2 and 36 share dialog 20.
  struct Case {
    int code;
    int mode;
    bool unlimited, finale;
    int dialog;  // -1: the leave-scene dialog
    bool freezesScreen;
  } cases[] = {
      {1, 2, false, false, 28, true},  {2, 2, false, false, 20, false},
      {5, 2, false, false, 22, true},  {5, 3, true, false, 25, true},
      {5, 2, false, true, 65, true},   {5, 4, false, false, 24, true},
      {5, 5, false, false, 65, true},  {7, 3, false, false, -1, true},
      {8, 3, false, false, 0, false},  {9, 3, false, false, 33, false},
      {36, 2, false, false, 20, false}, {47, 5, false, false, 62, false},
      {50, 5, false, false, 47, true}, {53, 2, false, false, 51, false},
      {57, 3, false, false, 56, false}, {60, 3, false, false, 50, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " mode " << c.mode);
    Bind(FlowEnvironment());
    A::Mode(game()) = c.mode;
    A::Unlimited(game()) = c.unlimited;
    A::FinaleStage(game()) = c.finale;
    Node* screen = A::ModeRoot(game(), c.mode);
    // Every flag starts set, so a cleared one can only be the work of the entry.
    screen->SetFlags(kFlagsAll);
    // Looked up after Bind, since the pointer compared below has to belong to this case's
    // environment.
    Node* overlay = c.dialog < 0 ? game().GetLeaveSceneDialog()->GetOverlay() : Overlay(c.dialog);
    Run(c.code);
    EXPECT_EQ(game().GetTransitionKind(), Game::kTransitionElement);
    EXPECT_EQ(A::Transitioned(game()), overlay);
    // Opening and not yet open: the overlay's fade has started but no frame has advanced it.
    EXPECT_EQ(game().GetDialogState(), Game::kDialogOpening);
    // Live and drawn are checked separately because they change independently: code 50 freezes the
    // screen and leaves it drawn, while code 47 leaves it live and stops drawing it.
    EXPECT_EQ(screen->HasFlags(kFlagsLive), !c.freezesScreen);
    // Code 47 hides the finished jigsaw behind its dialog.
    EXPECT_EQ(screen->HasFlags(kFlagRender), c.code != 47);
  }
}

TEST_F(PendingActionsTest, DialogCodesTouchWhatTheirEntriesName) {
  // Code 5 shows backdrop 1.
  A::Mode(game()) = 2;
  // Neither finale nor unlimited is set here, so this is the plain mode 2 case, the one that opens
  // dialog 22.
  Run(5);
  EXPECT_TRUE(Backdrop(1)->HasFlags(kFlagRender));

  // Code 7 unticks "don't ask again" before asking.
  Bind(FlowEnvironment());
  CheckBox* dontAsk = FindNth<CheckBox>(game().GetLeaveSceneDialog()->GetOverlay(), 0);
  ASSERT_NE(dontAsk, nullptr);
  // Any nonzero state would do; it makes the reset to 0 visible.
  dontAsk->SetState(3);
  Run(7);
  EXPECT_EQ(dontAsk->GetState(), 0);

  // Code 8 freezes what lies behind dialog 33.
  Bind(FlowEnvironment());
  // The underlay belongs to dialog 33 although code 8 opens dialog 0, as the table above shows.
  Node* behind = game().GetDialog(33)->GetUnderlay();
  Run(8);
  EXPECT_FALSE(behind->HasFlags(kFlagUpdate));
  EXPECT_TRUE(behind->HasFlags(kFlagRender));
}

TEST_F(PendingActionsTest, ModeCodesSwitchTheScreen) {
  // Where pendingAfter equals the code, the entry leaves itself stored; 35, 38 and 39 clear the
  // slot, and 42 replaces itself with 50, which opens dialog 47 once its fade is done. A null
  // transitioned means that the new screen is shown at once; otherwise the screen's root is the
  // element being faded. The lambdas capture nothing, so they convert to plain function pointers,
  // and they are called after the run to find the root in the current environment.
  struct Case {
    int code;
    int from;
    int mode;
    int pendingAfter;
    Node* (*transitioned)(Game&);
  } cases[] = {
      {18, 2, 1, 18, nullptr},
      {41, 1, 2, 41, nullptr},
      {39, 4, 2, 0, nullptr},
      {44, 6, 1, 44, nullptr},
      {62, 2, 1, 62, nullptr},
      {35, 2, 6, 0, [](Game& g) { return A::ModeRoot(g, 6); }},
      {38, 2, 4, 0, [](Game& g) { return A::ModeRoot(g, 4); }},
      {42, 2, 5, 50, [](Game& g) { return A::ModeRoot(g, 5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code);
    Bind(FlowEnvironment());
    A::Mode(game()) = c.from;
    // Cleared so that the rows ending on the map are checked as repeat visits.
    A::FirstMapVisit(game()) = false;
    Run(c.code);
    EXPECT_EQ(game().GetMode(), c.mode);
    EXPECT_EQ(A::Pending(game()), c.pendingAfter);
    if (c.transitioned) {
      EXPECT_EQ(A::Transitioned(game()), c.transitioned(game()));
    } else {
      EXPECT_TRUE(A::ModeRoot(game(), c.mode)->HasFlags(kFlagsShown));
    }
  }
  // Code 39 comes back from the match game: the map skips its fader.
  Bind(FlowEnvironment());
  A::Mode(game()) = 4;
  auto* fader = FindFirst<ScreenFader>(game().GetEnvironmentRoot());
  // The fader gets a known command and mode first, so finding kToBlack again after the run shows
  // that the entry left it alone.
  fader->SetCommand(7);
  fader->SetMode(ScreenFader::kToBlack);
  Run(39);
  // The flag does not outlast the entry, so a later arrival on the map is not taken for a return
  // from the match game.
  EXPECT_FALSE(A::CameFromMatchGame(game()));
  EXPECT_EQ(fader->GetMode(), ScreenFader::kToBlack);
  // Codes 44 and 62 hide their dialogs' overlays; 62 ends the unlimited game.
  Bind(FlowEnvironment());
  A::Mode(game()) = 2;
  // Made visible beforehand; on an overlay that was already hidden the check below would prove
  // nothing.
  Overlay(67)->SetFlags(kFlagsAll);
  Run(62);
  EXPECT_FALSE(Overlay(67)->HasFlags(kFlagRender));
  EXPECT_FALSE(Backdrop(2)->HasFlags(kFlagRender));
  EXPECT_TRUE(A::UnlimitedFinished(game()));
}

TEST_F(PendingActionsTest, ChainCodesStoreTheNextCodeAndStartTheirFade) {
  // Each entry leaves a next code for the completion of the fade it starts. Code 11 stores 18,
  // which switches to mode 1, and 40 stores 41, which switches to mode 2. Code 53 also opens
  // dialog 51, as the first table shows, so one entry can both open a dialog and queue a
  // follow-up.
  struct Case {
    int code;
    int next;
    int kind;
    float alpha, delay;
  } cases[] = {
      {11, 18, Game::kTransitionFade, 0.5f, 0.0f},
      {40, 41, Game::kTransitionFade, 0.75f, 0.0f},
      {53, 58, Game::kTransitionElement, 0.0f, 0.0f},
      {56, 57, Game::kTransitionElement, 1.0f, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Bind(FlowEnvironment());
    A::Mode(game()) = 2;
    Run(c.code);
    EXPECT_EQ(A::Pending(game()), c.next);
    EXPECT_EQ(game().GetTransitionKind(), c.kind);
    // Alpha and delay are read before any frame runs, so these are the starting values of the
    // transition.
    EXPECT_FLOAT_EQ(game().GetTransitionAlpha(), c.alpha);
    EXPECT_FLOAT_EQ(game().GetTransitionDelay(), c.delay);
  }
  // Code 55 keeps dialog 59 up for 4.5 seconds before it fades out.
  Bind(FlowEnvironment());
  Run(55);
  EXPECT_FLOAT_EQ(game().GetTransitionDelay(), 4.5f);
  EXPECT_EQ(A::Transitioned(game()), Overlay(59));
  EXPECT_EQ(game().GetDialogState(), Game::kDialogClosing);
}

// The level-set flag decides between two exclusive outcomes: unset, the level advances; set, the
// finale stage begins and the level stays. Code 41 follows in both cases, so the player reaches
// the map either way.
TEST_F(PendingActionsTest, CodeFortyEitherAdvancesTheLevelOrStartsTheFinaleStage) {
  A::Mode(game()) = 2;
  Run(40);
  EXPECT_TRUE(A::LevelAdvanced(game()));
  EXPECT_FALSE(A::FinaleStage(game()));

  Bind(FlowEnvironment());
  A::Mode(game()) = 2;
  A::LevelSetFinished(game()) = true;
  Run(40);
  EXPECT_TRUE(A::FinaleStage(game()));
  EXPECT_FALSE(A::LevelAdvanced(game()));
  EXPECT_EQ(A::Pending(game()), 41);
}

TEST_F(PendingActionsTest, TimeUpFollowUpByModeAndFinaleStage) {
  // A pending value of 51 means the entry left its own code in place. On the map it acts at once:
  // the finale stage opens dialog 46, otherwise the level restarts. In a scene it fades first and
  // stores 52, or 41 in the finale stage, to finish the move to the map. Without a fader in the
  // environment that fade does not start and 51 stays stored.
  struct Case {
    const char* name;
    int mode;
    bool finale, fader;
    int pending;  // after the entry
    bool fades;
    int dialogShown;  // -1 none
  } cases[] = {
      {"map, finale stage", 2, true, true, 51, false, 46},
      {"map", 2, false, true, 51, false, -1},
      {"scene", 3, false, true, 52, true, -1},
      {"scene, finale stage", 3, true, true, 41, true, -1},
      {"scene without fader", 3, false, false, 51, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bind(FlowEnvironment(c.fader));
    A::Mode(game()) = c.mode;
    A::FinaleStage(game()) = c.finale;
    // Everything the entry may reset is first given the opposite value: the time-up flag, the side
    // panel, overlay 44, the score and the scene. A reset that did not happen then shows up as a
    // failure.
    A::TimeUpShown(game()) = true;
    A::SidePanelOpen(game()) = true;
    Overlay(44)->SetFlags(kFlagsAll);
    profile_.SetLevelScore(500);
    profile_.SetSceneItems("cafe", PlayerProfile::TextList(), false);
    auto* area = FindFirst<EyeSpyArea>(game().GetEnvironmentRoot());
    area->SetSceneName("cafe");
    Run(51);
    EXPECT_EQ(A::Pending(game()), c.pending);
    EXPECT_FALSE(A::TimeUpShown(game()));
    EXPECT_EQ(profile_.GetLevelScore(), 0);
    // Compares two booleans, so a row fails both when an expected fade is missing and when an
    // unexpected one starts.
    EXPECT_EQ(game().GetTransitionKind() == Game::kTransitionFade, c.fades);
    if (c.dialogShown >= 0) {
      EXPECT_EQ(A::Transitioned(game()), Overlay(c.dialogShown));
      EXPECT_FALSE(A::SidePanelOpen(game()));
      EXPECT_FALSE(Overlay(44)->HasFlags(kFlagRender));
      // The map stays drawn but frozen behind the finale-stage dialog.
      EXPECT_FALSE(A::ModeRoot(game(), 2)->HasFlags(kFlagUpdate));
    }
    if (c.mode == 2 && !c.finale) {
      // The level starts over: its scenes are forgotten.
      EXPECT_FALSE(profile_.HasScene("cafe", false));
      EXPECT_EQ(area->GetSceneName(), "");
      EXPECT_TRUE(A::ModeRoot(game(), 2)->HasFlags(kFlagsShown));
    }
  }
}

TEST_F(PendingActionsTest, CodeFiftyTwoGoesToTheMapAndForgetsTheLevelsScenes) {
  A::Mode(game()) = 3;
  // The same scene name is stored for both games, told apart only by the last argument, so the
  // test can see that just the false entry is dropped.
  profile_.SetSceneItems("bar", PlayerProfile::TextList(), false);
  profile_.SetSceneItems("bar", PlayerProfile::TextList(), true);
  Run(52);
  EXPECT_EQ(game().GetMode(), 2);
  EXPECT_FALSE(profile_.HasScene("bar", false));
  EXPECT_TRUE(profile_.HasScene("bar", true));  // the unlimited mode's map stays
}

TEST_F(PendingActionsTest, SmallCodesSetTheirFlags) {
  game().SetDialogState(Game::kDialogOpen);
  Run(25);
  EXPECT_EQ(game().GetDialogState(), Game::kDialogNone);

  A::SidePanelOpen(game()) = true;
  Run(24);
  EXPECT_FALSE(A::SidePanelOpen(game()));

  Run(16);
  EXPECT_TRUE(Backdrop(0)->HasFlags(kFlagRender));
  Run(61);
  EXPECT_TRUE(Backdrop(2)->HasFlags(kFlagRender));

  // Both flags start opposite to what code 60 must leave, so each check needs a real change.
  A::SceneCompleteAllowed(game()) = false;
  A::SceneCompletePending(game()) = true;
  Run(60);
  EXPECT_TRUE(A::SceneCompleteAllowed(game()));
  EXPECT_FALSE(A::SceneCompletePending(game()));
  EXPECT_EQ(A::Transitioned(game()), Overlay(50));

  // Codes never stored change nothing.
  Bind(FlowEnvironment());
  // Nothing is reset between these codes, so a change made by any of them would still be there for
  // the checks after the loop. The list includes a negative code and one far above the rest.
  for (int code : {0, 3, 4, 10, 13, 15, 22, 49, 65, 68, 1000, -1}) Run(code);
  EXPECT_FALSE(game().IsTransitionRunning());
  EXPECT_EQ(game().GetMode(), 0);
  // A null context has to be accepted; returning at all is the whole check.
  Game::OnTransitionDone(nullptr);
}

TEST_F(PendingActionsTest, ACodeStoredWithoutAFadeRunsAtTheNextFadeThatCompletes) {
  A::Mode(game()) = 3;
  A::Pending(game()) = 9;  // as command 39 stores it, without a fade
  // Frames alone never look at the pending slot; only a completing transition runs the stored
  // code.
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(game().GetDialogState(), Game::kDialogNone);
  EXPECT_FALSE(Overlay(33)->HasFlags(kFlagRender));

  // An unrelated fade completes: the stored code runs then, and it is not
  // cleared, so a later fade would run it again.
  game().FadeToBlack(Game::OnTransitionDone, &game());
  RunWhile(Game::kTransitionFade);
  EXPECT_EQ(game().GetDialogState(), Game::kDialogOpening);
  EXPECT_EQ(A::Transitioned(game()), Overlay(33));
  EXPECT_EQ(A::Pending(game()), 9);
  // Finishing the overlay's own fade is what moves the dialog from opening to open.
  RunTransition();
  EXPECT_EQ(game().GetDialogState(), Game::kDialogOpen);

  // A later unrelated fade runs it again.
  game().FadeFromBlack(Game::OnTransitionDone, &game());
  RunWhile(Game::kTransitionFade);
  EXPECT_EQ(game().GetDialogState(), Game::kDialogOpening);
  EXPECT_EQ(A::Transitioned(game()), Overlay(33));
}

TEST_F(PendingActionsTest, ScreenFlagsGoToTheModeRootAndTheOpenSidePanel) {
  A::Mode(game()) = 2;
  Node* map = A::ModeRoot(game(), 2);
  Node* panel = FindFirst<Pda>(game().GetEnvironmentRoot());
  map->SetFlags(kFlagsAll);
  game().SetActiveScreenFlags(kFlagsLive, false);
  // Taking the live flags from a node that had them all leaves just traverse and render, so the
  // screen is still drawn but no longer updated.
  EXPECT_EQ(map->GetFlags(), uint32_t(kFlagTraverse | kFlagRender));
  EXPECT_TRUE(panel->HasFlags(kFlagsLive));  // the side panel is not open

  A::SidePanelOpen(game()) = true;
  game().SetActiveScreenFlags(kFlagsLive, false);
  EXPECT_FALSE(panel->HasFlags(kFlagUpdate));

  // While a dialog request is held, the flags wait in its record.
  A::DialogBusy(game()) = true;
  // With the dialog slot busy, this request is queued and not shown, which is what gives the next
  // call a record to write into.
  game().ShowDialog(game().GetDialog(20), 4);
  game().SetActiveScreenFlags(kFlagsShown, true);
  // The map keeps the frozen state from the earlier call: the new flags are stored with their mask
  // and direction and do not reach the screen yet.
  EXPECT_FALSE(map->HasFlags(kFlagUpdate));
  ASSERT_EQ(A::Queue(game()).GetCount(), 1);
  EXPECT_TRUE(A::Queue(game())[0].hasFlags);
  EXPECT_EQ(A::Queue(game())[0].deferredMask, uint32_t(kFlagsShown));
  EXPECT_TRUE(A::Queue(game())[0].deferredOn);
}

// The reset goes one level deep. The nested button keeps its hover because its parent, a plain
// container, is skipped and not searched.
TEST_F(PendingActionsTest, ButtonResetsTouchOnlyDirectButtonChildren) {
  Container outer;
  auto* direct = new Button();
  auto* inner = new Container();
  auto* nested = new Button();
  inner->AddChild(nested);
  outer.AddChild(direct);
  outer.AddChild(inner);
  direct->SetState(Button::kHover);
  nested->SetState(Button::kHover);
  Game::ResetContainerButtons(&outer);
  EXPECT_EQ(direct->GetState(), Button::kNormal);
  EXPECT_EQ(nested->GetState(), Button::kHover);
  Button lone;
  lone.SetState(Button::kPushed);
  Game::ResetContainerButtons(&lone);  // not a container
  EXPECT_EQ(lone.GetState(), Button::kPushed);
  Game::ResetContainerButtons(nullptr);

  // A fade starts with the screen's buttons back to normal.
  A::Mode(game()) = 1;
  auto* menuButton = static_cast<Button*>(ScreenChild(1, 0));
  menuButton->SetState(Button::kHover);
  // The null callback and context show that the button reset belongs to starting a fade, not to
  // completing one.
  game().FadeToBlack(nullptr, nullptr);
  EXPECT_EQ(menuButton->GetState(), Button::kNormal);
}

TEST_F(PendingActionsTest, SceneButtonsAreDisabledAndEnabledTogether) {
  // The casts are unchecked, so the stub's mode 3 screen must have a container as its first child,
  // with buttons as that container's first two children.
  auto* panel = static_cast<Container*>(ScreenChild(3, 0));
  game().DisableSceneButtons(true);
  EXPECT_EQ(static_cast<Button*>(panel->GetChild(0))->GetState(), Button::kDisabled);
  EXPECT_EQ(static_cast<Button*>(panel->GetChild(1))->GetState(), Button::kDisabled);
  game().DisableSceneButtons(false);
  EXPECT_EQ(static_cast<Button*>(panel->GetChild(0))->GetState(), Button::kNormal);
  EXPECT_EQ(static_cast<Button*>(panel->GetChild(1))->GetState(), Button::kNormal);
}

TEST_F(PendingActionsTest, EverythingRunsOverANearlyEmptyEnvironment) {
  // The three cases are a root with nothing in it, a leave dialog with no parts, and text that
  // does not parse. There are no expectations below: the test passes if every call returns.
  for (const char* environment : {"<xui/>", "<xui><qvx:leavedialog/></xui>", "not a document"}) {
    SCOPED_TRACE(environment);
    Bind(environment);
    // Code 30 binds the environment again, which lets go of the profile.
    A::Profile(game()) = nullptr;
    for (int mode = 0; mode <= 7; ++mode) game().SetMode(mode);
    // The mode is derived from the code, so each code meets one mode only: 13 runs in mode 6 and
    // 70 in mode 0. The remainder keeps its sign in C++, so code -1 also tries mode -1.
    for (int code = -1; code <= 70; ++code) {
      A::Mode(game()) = code % 7;
      Run(code);
      // Lets any fade the entry started run out before the next code overwrites the slot.
      RunTransition();
    }
    game().ShowDialog(nullptr, 0);
    game().HideDialog(nullptr, 0);
    game().ShowSceneCompleteDialog();
    game().DisableSceneButtons(true);
    game().SetActiveScreenFlags(kFlagsShown, false);
    game().ResetActiveScreenButtons();
    game().UpdateCursor();
    game().UpdateHover();
    game().UpdateButtonHover(nullptr);
    game().ShowMainMenuPlayer();
    game().UpdateMainMenuFaders();
    game().PlayMusicFor(2);
    game().FadeOutMusic();
    game().OnMusicEnded();
  }
}

}  // namespace
