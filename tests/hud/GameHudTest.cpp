// The game object's ranks, time bonus, found objects, key notices, pause,
// resume, window activation and clock warnings over a bound environment.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "HudSounds.h"
#include "framework/controls/Button.h"
#include "framework/controls/Label.h"
#include "framework/controls/Sfx.h"
#include "framework/core/UpdateTraverser.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/elements/Clock.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/EyeSpyPlaylist.h"
#include "game/elements/FinaleLevel.h"
#include "game/elements/JswGame.h"
#include "game/elements/LeaveDialog.h"
#include "game/elements/Level.h"
#include "game/elements/Levels.h"
#include "game/elements/Map.h"
#include "game/elements/MatchGame.h"
#include "game/elements/PauseButton.h"
#include "game/elements/Pda.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/Score.h"
#include "tests/app/TempFolder.h"

// Reaches the state the later screens set (profile, level set, mode).
class HudGameProbe {
 public:
  // The panel gets the same pointer as the game, so passing null clears both and neither is left
  // pointing at a profile that is going away.
  static void SetProfile(Game& game, PlayerProfile* profile) {
    game.profile_ = profile;
    if (game.sidePanel_) game.sidePanel_->SetProfile(profile);
  }
  static void SetLevels(Game& game, Levels* levels, Level* level) {
    game.levels_ = levels;
    game.currentLevel_ = level;
  }
  static void SetMode(Game& game, int mode) { game.mode_ = mode; }
  static void SetSidePanelOpen(Game& game, bool open) { game.sidePanelOpen_ = open; }
  static bool MusicPaused(const Game& game) { return game.musicPaused_; }
  static bool OverlayShown(const Game& game) { return game.pauseOverlayShown_; }
  static bool DeferredPause(const Game& game) { return game.deferredPause_; }
  static bool PauseBeforeMode(const Game& game) { return game.pauseBeforeMode_; }
  static bool DialogBusy(const Game& game) { return game.dialogBusy_; }
  static int PendingAction(const Game& game) { return game.pendingAction_; }
  static bool SceneCompleteAllowed(const Game& game) { return game.sceneCompleteAllowed_; }
  static bool AllObjectsFound(const Game& game) { return game.allObjectsFound_; }
  static bool TimeUpShown(const Game& game) { return game.timeUpShown_; }
  // Completes a running fade at once, so tests see its after-effects without running frames
  // through it.
  static void EndTransition(Game& game) { game.CompleteTransition(); }
  // Appends straight to the queue, past the checks of the game's own calls; the pending action
  // travels with the dialog and takes effect when the request is popped.
  static void Queue(Game& game, Dialog* dialog, int pendingAction) {
    DialogRequest request;
    request.dialog = dialog;
    request.pendingAction = pendingAction;
    game.dialogQueue_.Append(request);
  }
  static int Queued(const Game& game) { return game.dialogQueue_.GetCount(); }
};

namespace {

// Render is not part of the mask: a frozen screen takes no updates or events but is still drawn.
const uint32_t kFreeze = kFlagUpdate | kFlagEvents;
const uint32_t kShown = kFlagUpdate | kFlagRender | kFlagEvents;

// Elements refer to each other by id: the panel names its score, clock, labels and button, and the
// tests rely on the label captions, since texts such as "Left: 1" are built from them.
std::string Environment() {
  std::ostringstream out;
  out << "<xui>\n<musicplayer id='music'/>\n"
      << "<sfx id='s1' uri='hudres:tone.wav'/><sfx id='s2' uri='hudres:tone.wav'/>"
      << "<sfx id='s3' uri='hudres:tone.wav'/><sfx id='s4' uri='hudres:tone.wav'/>\n"
      << "<qvx:map id='map' x='0' y='0' w='800' h='600'";
  // The map's rank1 to rank15 attributes point at labels r1 to r15, whose captions Title1 to
  // Title15 end up in the rank text of the panel.
  for (int r = 1; r <= 15; ++r) out << " rank" << r << "='r" << r << "'";
  out << "/>\n";
  for (int r = 1; r <= 15; ++r) out << "<label id='r" << r << "' caption='Title" << r << "'/>\n";
  out << "<qvx:eyespyarea id='area' x='0' y='0' w='600' h='600'>"
      << "<qvx:eyespyplaylist id='list'/></qvx:eyespyarea>\n"
      << "<qvx:matchgame id='mg' x='0' y='0' w='800' h='600'/>\n"
      << "<qvx:jswgame id='jg' x='0' y='0' w='800' h='600'/>\n"
      << "<qvx:finalelevel id='fl' x='0' y='0' w='800' h='600'/>\n"
      << "<qvx:score id='sc' x='0' y='0' w='100' h='20'/>\n"
      << "<qvx:clock id='ck' x='0' y='30' w='100' h='20'/>\n"
      << "<qvx:pda id='pda' x='600' y='0' w='200' h='600' score='sc' clock='ck'"
      << " itemstopicklabel='l1' newranklabel='l6' lblrank1='l13' lblrank2='l14'"
      << " lblrank3='l15' totalitems='l10' sceneitems='l11' solvebutton='b2'>"
      << "<label id='l1' caption='Left:'/><label id='l6'/><label id='l10' caption='All:'/>"
      << "<label id='l11' caption='Here:'/><label id='l13'/><label id='l14'/>"
      << "<label id='l15' caption='Score:'/><button id='b2'/></qvx:pda>\n"
      << "<container id='pauseov' x='0' y='0' w='800' h='600' flags='traverse'/>\n"
      << "<qvx:pausebutton id='pb' overlay='pauseov'/>\n";
  // Dialogs d0 to d67, each with an overlay of its own, so that the numbers the tests pass to
  // GetDialog (43, 53, 54) have an element behind them.
  for (int n = 0; n < 68; ++n) {
    out << "<container id='o" << n << "' x='1' y='1' w='300' h='200' flags='traverse'/>"
        << "<qvx:leavedialog id='d" << n << "' overlay='o" << n << "'";
    // Dialog 43 alone carries sounds; its four attributes become the slots 1 to 4 that the clock
    // warning tests read with GetSound.
    if (n == 43) out << " specialsfx1='s1' specialsfx2='s2' specialsfx3='s3' specialsfx4='s4'";
    out << "/>\n";
  }
  out << "</xui>\n";
  return out.str();
}

class GameHudTest : public testing::Test {
 protected:
  // A fatal assertion here skips the test body but TearDown still runs, so the game is created
  // before the first of them. The label templates are stored last, while the captions are still
  // those of the environment.
  void SetUp() override {
    std::string path = folder.path() + "envs.qve";
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before BindUi opens it.
    std::ofstream(path, std::ios::binary) << Environment();
    game.reset(new Game());
    game->BindUi(path);
    root = game->GetEnvironmentRoot();
    ASSERT_NE(root, nullptr);
    panel = FindFirst<Pda>(root);
    ASSERT_NE(panel, nullptr);
    area = FindFirst<EyeSpyArea>(root);
    ASSERT_NE(area, nullptr);
    area->SetPlaylist(FindFirst<EyeSpyPlaylist>(root));
    map = FindFirst<Map>(root);
    PauseButton* pause = FindFirst<PauseButton>(root);
    ASSERT_NE(pause, nullptr);
    overlay = pause->GetOverlay();
    ASSERT_NE(overlay, nullptr);
    levels.reset(new Levels());
    level.reset(new Level());
    HudGameProbe::SetProfile(*game, &profile);
    HudGameProbe::SetLevels(*game, levels.get(), level.get());
    panel->StoreLabelTemplates();
  }
  // Members are destroyed in reverse order, which would take the level, the level set and the
  // profile away before the game. The pointers are therefore cleared and the game deleted here,
  // while all three still exist.
  void TearDown() override {
    HudGameProbe::SetProfile(*game, nullptr);
    HudGameProbe::SetLevels(*game, nullptr, nullptr);
    game.reset();
  }

  Score* PanelScore() const { return panel->GetScore(); }
  Clock* PanelClock() const { return panel->GetClock(); }

  HudSounds sounds;  // before the game: its document's sounds load from it
  TempFolder folder;
  std::unique_ptr<Game> game;
  // The node pointers from here to the overlay are borrowed from the game's environment; the
  // fixture never deletes them, and they must not be used once the game is reset.
  Node* root = nullptr;
  Pda* panel = nullptr;
  EyeSpyArea* area = nullptr;
  Map* map = nullptr;
  Node* overlay = nullptr;
  PlayerProfile profile;
  std::unique_ptr<Levels> levels;
  std::unique_ptr<Level> level;
};

// Zero means no rank. The bounds belong to no rank: 149999 gives 1, 150000 and 150001 give 0, and
// 150002 gives 2. Rank 15 starts at 5700002 and also needs 20 keys; with 19 the same score gives
// 0.
TEST(RankForScoreTest, RanksHaveGapsAtTheirBoundaries) {
  struct Case {
    int score, keys, rank;
  } cases[] = {
      {0, 0, 0},          {-5, 20, 0},          {1, 0, 1},
      {149999, 0, 1},     {150000, 0, 0},       {150001, 0, 0},
      {150002, 0, 2},     {359999, 0, 2},       {360000, 0, 0},
      {4870002, 0, 14},   {5699999, 0, 14},     {5700000, 20, 0},
      {5700001, 20, 0},   {5700002, 20, 15},    {5700002, 19, 0},
      {6000000, 19, 0},   {6000000, 20, 15},    {INT_MAX, 20, 15},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Game::RankForScore(c.score, c.keys), c.rank) << c.score << " " << c.keys;
}

TEST_F(GameHudTest, ARisingRankOpensThePanelAndHoldsDialogsUntilTheBlinkEnds) {
  // The rank comes from the sum of both scores: 100000 on the panel and 60000 in the profile make
  // 160000, inside rank 2 (150002 to 359999) and above the stored 1.
  PanelScore()->SetTotal(100000);
  profile.SetScore(60000);
  profile.SetRank(1);
  game->UpdateRank();
  EXPECT_EQ(profile.GetRank(), 2);
  EXPECT_TRUE(HudGameProbe::DialogBusy(*game));
  EXPECT_TRUE(panel->IsRankShown());
  EXPECT_EQ(panel->GetLabel(14)->GetCaption(), "QVX 2 - Title2");
  EXPECT_FALSE(panel->GetButton(2)->HasFlags(kShown));
  EXPECT_EQ(panel->GetLabel(15)->GetCaption(), "Score: 160,000");

  // The same rank again changes nothing.
  panel->GetLabel(14)->SetCaption("kept");
  // The profile already holds rank 2, so the marker caption must survive; a second opening of the
  // panel would overwrite it.
  game->UpdateRank();
  EXPECT_EQ(panel->GetLabel(14)->GetCaption(), "kept");

  // The blink ends through update walks. The count caps the wait at 400 steps of 0.05, or 20
  // seconds, so a blink that never ends fails the test instead of hanging it.
  for (int i = 0; i < 400 && panel->IsRankShown(); ++i) {
    UpdateTraverser walk(0.05f);
    walk.Traverse(root);
  }
  EXPECT_FALSE(panel->IsRankShown());
  EXPECT_FALSE(HudGameProbe::DialogBusy(*game));
}

// With no points the computed rank is 0. Compared with a raw -3 that would look like a rise and
// open the panel; taken as 0 it is no change, and 100 points then raise it to 1.
TEST_F(GameHudTest, ANegativeStoredRankCountsAsZero) {
  profile.SetRank(-3);
  game->UpdateRank();
  EXPECT_FALSE(panel->IsRankShown());
  EXPECT_FALSE(HudGameProbe::DialogBusy(*game));
  PanelScore()->SetTotal(100);
  game->UpdateRank();
  EXPECT_EQ(profile.GetRank(), 1);
}

TEST_F(GameHudTest, ClosingTheRankUpPanelShowsOnlyTheFirstHeldDialog) {
  profile.SetRank(0);
  PanelScore()->SetTotal(10);
  game->UpdateRank();
  ASSERT_TRUE(HudGameProbe::DialogBusy(*game));
  // The values 11 and 22 differ just to tell the two requests apart: ending at 11 with an empty
  // queue shows that the first was taken and the second dropped, not shown later.
  HudGameProbe::Queue(*game, game->GetDialog(53), 11);
  HudGameProbe::Queue(*game, game->GetDialog(54), 22);
  game->ShowRankUp(false);
  EXPECT_FALSE(HudGameProbe::DialogBusy(*game));
  EXPECT_EQ(HudGameProbe::Queued(*game), 0);
  EXPECT_EQ(HudGameProbe::PendingAction(*game), 11);
  // An empty queue leaves the pending action alone.
  game->PopDialogQueue();
  EXPECT_EQ(HudGameProbe::PendingAction(*game), 11);
}

TEST_F(GameHudTest, ProfileRanksOutsideTheTitlesLeaveTheLabel) {
  panel->GetLabel(14)->SetCaption("kept");
  // Titles exist for 1 to 15, so these are the value just below, a negative one and the value just
  // above; none may be used to look up a title.
  for (int rank : {0, -3, 16}) {
    profile.SetRank(rank);
    game->ShowRankUp(true);
    EXPECT_EQ(panel->GetLabel(14)->GetCaption(), "kept") << rank;
    game->ShowRankUp(false);
  }
}

TEST_F(GameHudTest, NineteenKeysKeepRankFourteen) {
  // The sum of 6000000 is high enough for rank 15, but 19 keys make the computed rank 0. A lower
  // result must not take the stored 14 away or open the panel.
  PanelScore()->SetTotal(3000000);
  profile.SetScore(3000000);
  profile.SetKeys(19);
  profile.SetRank(14);
  game->UpdateRank();
  EXPECT_EQ(profile.GetRank(), 14);
  EXPECT_FALSE(panel->IsRankShown());
  // Both scores near the top sum without wrapping.
  PanelScore()->SetTotal(INT_MAX);
  profile.SetScore(INT_MAX);
  profile.SetKeys(20);
  // Two INT_MAX scores wrapped to 32 bits would give -2, hence rank 0, and the profile would stay
  // at 14; reaching 15 shows the sum kept its size.
  game->UpdateRank();
  EXPECT_EQ(profile.GetRank(), 15);
}

TEST_F(GameHudTest, TheTimeBonusPaysWholeSecondsLeftUnderAnHour) {
  // Each whole second left pays 100, with full hours dropped first. 600 - 540.1 leaves 59.9, so 59
  // seconds pay 5900; 4000 - 339 leaves 3661, less 3600 is 61, so 6100. An overrun, an exact
  // finish and a negative limit pay nothing.
  struct Case {
    float limit, elapsed;
    int bonus;
  } cases[] = {{600, 540.1f, 5900}, {4000, 339, 6100}, {600, 700, 0},
               {600, 600, 0},       {-10, 0, 0},       {600, 0, 60000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.limit << " " << c.elapsed);
    profile.SetScore(1000);
    profile.SetLevel(2);
    PanelScore()->SetTotal(20000);
    PanelClock()->SetLimit(c.limit);
    PanelClock()->SetElapsed(c.elapsed);
    // The level score becomes the panel's 20000 plus the bonus, the profile's 1000 grows by that
    // amount, and the level moves from 2 to 3.
    game->AwardTimeBonus();
    const int expected = c.bonus;
    EXPECT_EQ(profile.GetSpeedBonus(), expected);
    EXPECT_EQ(profile.GetLevelScore(), 20000 + expected);
    EXPECT_EQ(profile.GetScore(), 21000 + expected);
    EXPECT_EQ(profile.GetLevel(), 3);
    EXPECT_EQ(HudGameProbe::PendingAction(*game), 64);
    // No frames run here, so the dialog state and the transition are put back by hand before the
    // next case awards again.
    game->SetDialogState(Game::kDialogNone);
    HudGameProbe::EndTransition(*game);
  }
}

TEST_F(GameHudTest, FindingTheLastObjectShowsTheSceneCompleteOrTheBonusChain) {
  // The picked count runs down, not up: it holds the objects still to find, and reaching 0
  // completes the scene. The count of all objects rises with each find instead.
  profile.SetPickedObjects(2);
  profile.SetCountAllObjects(0);
  profile.SetKeys(1);
  game->OnItemFound();
  EXPECT_EQ(profile.GetPickedObjects(), 1);
  EXPECT_EQ(profile.GetCountAllObjects(), 1);
  EXPECT_EQ(panel->GetLabel(1)->GetCaption(), "Left: 1");
  EXPECT_FALSE(HudGameProbe::AllObjectsFound(*game));
  EXPECT_TRUE(profile.GetSeenHint());

  // The second find takes the count from 1 to 0, which sets the found mark and shows the solve
  // button; the panel's score stays 0, so no bonus is paid on this path.
  game->OnItemFound();
  EXPECT_EQ(profile.GetPickedObjects(), 0);
  EXPECT_TRUE(HudGameProbe::AllObjectsFound(*game));
  EXPECT_TRUE(panel->GetButton(2)->HasFlags(kShown));
  // Not every set of every scene found: the scene-complete dialog.
  EXPECT_FALSE(HudGameProbe::SceneCompleteAllowed(*game));
  EXPECT_EQ(PanelScore()->GetTotal(), 0);
}

TEST_F(GameHudTest, UnlimitedFindsCountTheSceneAndKeepTheScore) {
  // Mode 1 is the unlimited one: a find copies the panel's score into the profile's unlimited
  // score and leaves the count of all objects at 0.
  levels->SetMode(1);
  profile.SetPickedObjects(30);
  PanelScore()->SetTotal(45000);
  game->OnItemFound();
  EXPECT_EQ(profile.GetPickedObjects(), 29);
  EXPECT_EQ(profile.GetUnlimitedScore(), 45000);
  EXPECT_EQ(profile.GetCountAllObjects(), 0);
  EXPECT_EQ(panel->GetLabel(10)->GetCaption(), "All: 29");
}

TEST_F(GameHudTest, AllKeysAddTheBonusAndTheFirstKeyShowsTheNotice) {
  // Just 10 points below the largest int, so a larger bonus added plainly would overflow; the
  // total must stop at INT_MAX.
  PanelScore()->SetTotal(INT_MAX - 10);
  game->OnKeyCollected(20);
  EXPECT_EQ(PanelScore()->GetTotal(), INT_MAX);
  EXPECT_EQ(HudGameProbe::PendingAction(*game), 55);
  // Starting again from 0 makes any bonus visible: 7 keys must add nothing.
  PanelScore()->SetTotal(0);
  game->OnKeyCollected(7);
  EXPECT_EQ(PanelScore()->GetTotal(), 0);
}

TEST_F(GameHudTest, TheFirstMissOfAProfileIsRefused) {
  EXPECT_FALSE(game->AllowMissPenalty());
  EXPECT_TRUE(profile.GetShownMissedPenalty());
  EXPECT_TRUE(game->AllowMissPenalty());
  // Without a profile there is nowhere to remember the first miss, so the penalty is allowed at
  // once.
  HudGameProbe::SetProfile(*game, nullptr);
  EXPECT_TRUE(game->AllowMissPenalty());
}

TEST_F(GameHudTest, TheScoreAsksTheGameBeforeAMissPenalty) {
  Score* score = PanelScore();
  score->SetTotal(10000);
  // No time passes between the clicks, so they count as one burst. Six leave the 10000 untouched
  // because the game refuses, and the seventh takes 2500.
  for (int i = 0; i < 6; ++i) score->RegisterMissClick(0, 0);
  // The profile's first penalty is refused; the next burst costs.
  EXPECT_EQ(score->GetTotal(), 10000);
  EXPECT_TRUE(score->RegisterMissClick(0, 0));
  EXPECT_EQ(score->GetTotal(), 7500);
}

TEST_F(GameHudTest, WarningCodesPlayTheirSoundsAndUnlimitedModeIsQuiet) {
  ASSERT_TRUE(sounds.Started());
  LeaveDialog* dialog = game->GetDialog(43);
  ASSERT_NE(dialog, nullptr);
  // A sound that failed to load would never play, and the cases that expect silence would pass for
  // the wrong reason.
  for (int slot = 1; slot <= 4; ++slot) ASSERT_TRUE(dialog->GetSound(slot)->IsLoaded());
  struct Case {
    int code, slot;  // slot 0: no sound
  } cases[] = {{1, 1}, {2, 2}, {3, 0}, {4, 4}, {5, 1}};
  // Codes are not slot numbers: code 3 is silent and code 5 shares slot 1 with code 1. All slots
  // are stopped before each code so that a sound from the case before cannot be mistaken for this
  // one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    for (int slot = 1; slot <= 4; ++slot) dialog->GetSound(slot)->Stop();
    game->OnTimeWarning(c.code);
    for (int slot = 1; slot <= 4; ++slot)
      EXPECT_EQ(dialog->GetSound(slot)->IsPlaying(), slot == c.slot) << slot;
  }
  game->StopTimeWarningSound();
  EXPECT_FALSE(dialog->GetSound(4)->IsPlaying());

  levels->SetMode(1);
  for (int slot = 1; slot <= 4; ++slot) dialog->GetSound(slot)->Stop();
  for (int code = 1; code <= 5; ++code) game->OnTimeWarning(code);
  game->OnTimeUp();
  for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(dialog->GetSound(slot)->IsPlaying());
  EXPECT_FALSE(HudGameProbe::TimeUpShown(*game));
}

TEST_F(GameHudTest, TimeUpActsOnceAndStopsTheWarningSound) {
  LeaveDialog* dialog = game->GetDialog(43);
  game->OnTimeWarning(4);
  game->OnTimeUp();
  EXPECT_TRUE(HudGameProbe::TimeUpShown(*game));
  EXPECT_FALSE(dialog->GetSound(4)->IsPlaying());
  // The sound is started again as a probe: the second time-up must return before it stops
  // anything, so slot 4 still playing shows that it did nothing.
  game->OnTimeWarning(4);
  game->OnTimeUp();
  EXPECT_TRUE(dialog->GetSound(4)->IsPlaying());
}

TEST_F(GameHudTest, TheBoundClockWarnsTheGame) {
  Clock* clock = PanelClock();
  LeaveDialog* dialog = game->GetDialog(43);
  clock->SetLimit(600);
  // The clock has 9.05 seconds left and the update takes it to 8.95. The test calls no warning
  // itself, so the sound proves that binding connected the clock to the game.
  clock->SetElapsed(590.95f);
  clock->Update(0.1f);
  EXPECT_TRUE(dialog->GetSound(4)->IsPlaying());
}

TEST_F(GameHudTest, FullScreenFadesStopTheClockUnlessHeld) {
  Clock* clock = PanelClock();
  game->FadeToBlack(nullptr, nullptr);
  EXPECT_TRUE(clock->IsPaused());
  HudGameProbe::EndTransition(*game);
  EXPECT_FALSE(clock->IsPaused());
  // The end of a fade normally lets the clock run again; a held clock must stay paused through it.
  game->SetClockHeld(true);
  game->FadeToBlack(nullptr, nullptr);
  HudGameProbe::EndTransition(*game);
  EXPECT_TRUE(clock->IsPaused());
}

// The screen a mode freezes when paused.
Node* ScreenOf(Node* root, int mode) {
  // Modes without a screen of their own, such as the main menu, give null, and callers must check
  // for it.
  switch (mode) {
    case Game::kModeMap: return FindFirst<Map>(root);
    case Game::kModeEyeSpy: return FindFirst<EyeSpyArea>(root);
    case Game::kModeMatchGame: return FindFirst<MatchGame>(root);
    case Game::kModeJigsaw: return FindFirst<JswGame>(root);
    case Game::kModeFinalLevel: return FindFirst<FinaleLevel>(root);
    default: return nullptr;
  }
}

TEST_F(GameHudTest, PauseFreezesTheScreenAndShowsTheOverlayOnlyWhenNothingElseRuns) {
  // The overlay needs a mode with a screen, no open dialog and no running transition. An open side
  // panel is stilled in the map, jigsaw and final level modes, but goes on updating in the eye spy
  // mode.
  struct Case {
    int mode;
    bool transition;
    int dialogState;
    bool panelOpen;
    bool overlay;     // the pause overlay shown
    bool frozen;      // the mode's screen frozen
    bool panelStill;  // the side panel's update flag cleared
  } cases[] = {
      {Game::kModeMap, false, 0, false, true, true, false},
      {Game::kModeMap, false, 0, true, true, true, true},
      {Game::kModeEyeSpy, false, 0, true, true, true, false},
      {Game::kModeMatchGame, false, 0, false, true, true, false},
      {Game::kModeJigsaw, false, 0, true, true, true, true},
      {Game::kModeFinalLevel, false, 0, true, true, true, true},
      {Game::kModeFinalLevel, false, 0, false, true, true, false},
      {Game::kModeMainMenu, false, 0, false, false, false, false},
      {Game::kModeEyeSpy, false, Game::kDialogOpen, false, false, false, false},
      {Game::kModeEyeSpy, true, 0, false, false, false, false},
      {Game::kModeNone, false, 0, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " transition " << c.transition
                                    << " dialog " << c.dialogState << " open " << c.panelOpen);
    HudGameProbe::SetMode(*game, c.mode);
    HudGameProbe::SetSidePanelOpen(*game, c.panelOpen);
    game->SetDialogState(c.dialogState);
    Node* screen = ScreenOf(root, c.mode);
    // Full flags on the screen and panel, and bare traverse on the overlay, undo the case before,
    // so a flag that differs after the pause was changed by the pause.
    if (screen) screen->SetFlags(kFlagsAll);
    panel->SetFlags(kFlagsAll);
    overlay->SetFlags(kFlagTraverse);
    // The fade must already run when Pause is called; that is what makes the pause deferred.
    if (c.transition) game->FadeToBlack(nullptr, nullptr);

    game->Pause();
    // The music stops in every case, even where no overlay appears.
    EXPECT_TRUE(HudGameProbe::MusicPaused(*game));
    EXPECT_EQ(overlay->HasFlags(kShown), c.overlay);
    EXPECT_EQ(HudGameProbe::OverlayShown(*game), c.overlay);
    if (screen) {
      EXPECT_EQ(!screen->HasFlags(kFreeze), c.frozen);
    }
    EXPECT_EQ(!panel->HasFlags(kFlagUpdate), c.panelStill);
    EXPECT_EQ(HudGameProbe::DeferredPause(*game), c.transition);
    EXPECT_EQ(HudGameProbe::PauseBeforeMode(*game), c.mode == Game::kModeNone);
    // The playlist is hidden during the pause although the area itself is still drawn; Resume must
    // show it again.
    if (c.mode == Game::kModeEyeSpy && c.overlay) {
      EXPECT_FALSE(area->GetPlaylist()->HasFlags(kFlagRender));
    }

    // Reactivating the window leaves an overlay pause alone.
    game->OnAppActivated();
    // Activation lifts a pause without an overlay by itself, but one with an overlay waits for
    // Resume.
    EXPECT_EQ(HudGameProbe::MusicPaused(*game), c.overlay);
    if (c.overlay) {
      game->Resume();
      EXPECT_FALSE(HudGameProbe::MusicPaused(*game));
      EXPECT_FALSE(HudGameProbe::OverlayShown(*game));
      if (screen) {
        // With the side panel open the screen need not take updates and events again, so just its
        // drawing is checked.
        EXPECT_TRUE(screen->HasFlags(c.panelOpen ? kFlagRender : kFreeze));
      }
      EXPECT_TRUE(panel->HasFlags(kFlagUpdate));
      if (c.mode == Game::kModeEyeSpy) {
        EXPECT_TRUE(area->GetPlaylist()->HasFlags(kShown));
      }
    }
    // Both marks for a later pause must be gone by now; a leftover one would freeze a screen after
    // the window is active again.
    EXPECT_FALSE(HudGameProbe::PauseBeforeMode(*game));
    EXPECT_FALSE(HudGameProbe::DeferredPause(*game));
    if (c.transition) HudGameProbe::EndTransition(*game);
    game->SetDialogState(Game::kDialogNone);
  }
}

// The side panel is not frozen in every mode: the clock itself stops for
// the pause, and only a clock the pause stopped runs again at the resume.
TEST_F(GameHudTest, AnOverlayPauseStopsTheRunningClockUntilTheResume) {
  Clock* clock = PanelClock();
  for (int mode : {Game::kModeEyeSpy, Game::kModeMatchGame, Game::kModeMap}) {
    for (bool pausedBefore : {false, true}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << " paused before " << pausedBefore);
      HudGameProbe::SetMode(*game, mode);
      panel->SetFlags(kFlagsAll);
      clock->SetPaused(pausedBefore);
      clock->SetElapsed(30.0f);
      game->Pause();
      ASSERT_TRUE(HudGameProbe::OverlayShown(*game));
      EXPECT_TRUE(clock->IsPaused());
      // A running clock would read 30.5 after this step.
      clock->Update(0.5f);
      EXPECT_EQ(clock->GetElapsed(), 30.0f);
      game->OnAppActivated();
      EXPECT_TRUE(clock->IsPaused());
      game->Resume();
      // Resume restores the state found at the pause: a clock that was already paused is not
      // started.
      EXPECT_EQ(clock->IsPaused(), pausedBefore);
    }
  }
  // A pause that shows no overlay leaves the clock alone.
  HudGameProbe::SetMode(*game, Game::kModeEyeSpy);
  clock->SetPaused(false);
  game->SetDialogState(Game::kDialogOpen);
  game->Pause();
  EXPECT_FALSE(clock->IsPaused());
  game->OnAppActivated();
  game->SetDialogState(Game::kDialogNone);
  EXPECT_FALSE(clock->IsPaused());
}

TEST_F(GameHudTest, APauseDuringAFadeFreezesTheScreenWhenTheFadeEnds) {
  HudGameProbe::SetMode(*game, Game::kModeMatchGame);
  Node* screen = ScreenOf(root, Game::kModeMatchGame);
  game->FadeFromBlack(nullptr, nullptr);
  // The fade is still running, so the music stops at once but the screen keeps its flags and the
  // pause is just noted. Completing the transition then clears the note, freezes the screen and
  // shows the overlay.
  game->Pause();
  EXPECT_TRUE(HudGameProbe::MusicPaused(*game));
  EXPECT_TRUE(screen->HasFlags(kFreeze));
  HudGameProbe::EndTransition(*game);
  EXPECT_FALSE(HudGameProbe::DeferredPause(*game));
  EXPECT_FALSE(screen->HasFlags(kFreeze));
  EXPECT_TRUE(overlay->HasFlags(kShown));
}

TEST_F(GameHudTest, HudSwitchesSetAndClearThePanelFlags) {
  // Blocking input takes the events flag alone, so the panel goes on updating; freezing takes
  // update and events but leaves render, so the panel stays visible.
  game->SetHudInputBlocked(true);
  EXPECT_FALSE(panel->HasFlags(kFlagEvents));
  EXPECT_TRUE(panel->HasFlags(kFlagUpdate));
  game->SetHudInputBlocked(false);
  EXPECT_TRUE(panel->HasFlags(kFlagEvents));
  game->SetHudFrozen(true);
  EXPECT_FALSE(panel->HasFlags(kFlagUpdate) || panel->HasFlags(kFlagEvents));
  EXPECT_TRUE(panel->HasFlags(kFlagRender));
  game->SetHudFrozen(false);
  EXPECT_TRUE(panel->HasFlags(kShown));
}

}  // namespace
