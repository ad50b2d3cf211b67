/*
 * Runs the program's start-up, event loop and shutdown without a real display or sound, mostly
 * with a fake game. The hooks make the program create a FakeGame and use counted sound functions,
 * while ScriptedDriver hands out one prepared batch of events per wait and logs mode sets, timers
 * and screen updates. Run goes through AppMain as a whole; tests that must change something
 * between the phases call AppInit, RunEventLoop and AppShutdown themselves. Afterwards they check
 * the driver's log and the record, which survives the game.
 */
#include "game/app/Program.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FakeGame.h"
#include "ScopedEnv.h"
#include "TempFolder.h"
#include "game/app/Game.h"
#include "game/app/GameHost.h"
#include "ScriptedDriver.h"

namespace {

// The hook functions take no user argument, so the test's state has to be reachable through
// globals. SetUp resets them because they outlive each fixture.
FakeGameRecord* g_record = nullptr;
std::function<void(FakeGame*)> g_configure;
// The program owns the game; after AppShutdown this pointer must not be used.
FakeGame* g_game = nullptr;
bool g_makeGameFails = false;
bool g_soundStarts = true;
int g_soundStops = 0;
uintptr_t g_soundWindow = 0;

// Null plays the part of a failed allocation. g_configure runs before the program sees the game,
// so values such as pending already count during start-up.
AppGame* MakeFakeGame() {
  if (g_makeGameFails) return nullptr;
  g_game = new FakeGame(g_record);
  if (g_configure) g_configure(g_game);
  return g_game;
}
bool StartSound(uintptr_t window) {
  g_soundWindow = window;
  return g_soundStarts;
}
void StopSound() { ++g_soundStops; }

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_record = &record;
    g_configure = nullptr;
    g_game = nullptr;
    g_makeGameFails = false;
    g_soundStarts = true;
    g_soundStops = 0;
    g_soundWindow = 0;
    ProgramHooks hooks = {MakeFakeGame, StartSound, StopSound};
    SetProgramHooks(&hooks);
  }
  void TearDown() override {
    SetProgramHooks(nullptr);
    g_record = nullptr;
    g_configure = nullptr;
  }

  // Runs the whole program over the script; answers its exit code.
  int Run() {
    // Standard error is captured around the whole run, start-up and shutdown included, so tests
    // can compare the messages exactly.
    testing::internal::CaptureStderr();
    int code = AppMain();
    errors = testing::internal::GetCapturedStderr();
    return code;
  }

  ScriptedDriver driver;
  FakeGameRecord record;
  std::string errors;
};


}  // namespace

TEST_F(ProgramTest, StartsUpInOrderAndQuitSavesAndEnds) {
  driver.AddBatch({ScriptedDriver::Quit()});
  // Nothing after the quit is waited for.
  driver.AddBatch({ScriptedDriver::Tick(100)});
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(errors, "");
  std::vector<std::string> expected = {"ReadConfigTxt", "LoadOptions",   "InitAudioAndBuffers",
                                       "LoadGameStart", "StartIntro",    "Frame",
                                       "SaveAll"};
  EXPECT_EQ(record.calls, expected);
  // One wait for the batch with the quit; the tick batch stays in the script.
  EXPECT_EQ(driver.waits, 1);
  EXPECT_EQ(driver.removedTimers, std::vector<int>{5});
  EXPECT_EQ(driver.timerInterval, 33u);
  EXPECT_STREQ(driver.caption, "Quorvane - Velmarch");
  EXPECT_EQ(driver.shown, 1);
  EXPECT_EQ(g_soundWindow, 77u);
  // Shutdown: the game object went, then sound, then the driver.
  EXPECT_TRUE(record.destroyed);
  EXPECT_EQ(g_soundStops, 1);
  EXPECT_EQ(driver.shutdowns, 1);
  EXPECT_EQ(driver.cursorShown, 0);
  // Read after the program has ended: null pointers and a zero timer show that shutdown left
  // nothing a second call could release twice.
  ProgramState state = GetProgramState();
  EXPECT_EQ(state.game, nullptr);
  EXPECT_EQ(state.screenTexture, nullptr);
  EXPECT_EQ(state.tickTimer, 0);
  EXPECT_FALSE(state.driverStarted);
  // A second shutdown, as the exit handler would run it, does nothing.
  AppShutdown();
  EXPECT_EQ(driver.shutdowns, 1);
  EXPECT_EQ(g_soundStops, 1);
}

TEST_F(ProgramTest, TimerCallbackOnlyPushesTheTick) {
  driver.AddBatch({ScriptedDriver::Quit()});
  EXPECT_EQ(Run(), 0);
  ASSERT_NE(driver.timerCallback, nullptr);
  EXPECT_EQ(driver.timerCallback(nullptr, 33), 33u);
  EXPECT_EQ(driver.pushed, std::vector<uint32_t>{kEventUser});
  // The one frame is the start-up frame; the callback queued a tick event and drew nothing.
  EXPECT_EQ(record.frames.size(), 1u);
}

TEST_F(ProgramTest, QueuedTicksGiveOneFrame) {
  // The first frame runs at start-up, at time 1000.
  driver.now = 1000;
  // The first tick, at 1020, gives 0.02 s. The two behind it are dropped without moving the frame
  // clock on, so the tick at 1060 counts from 1020 and gives 0.04 s.
  driver.AddBatch({ScriptedDriver::Tick(1020), ScriptedDriver::Tick(1030),
                   ScriptedDriver::Tick(1040)});
  driver.AddBatch({ScriptedDriver::Tick(1060)});
  driver.AddBatch({ScriptedDriver::Quit()});
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(record.frames.size(), 3u);
  EXPECT_FLOAT_EQ(record.frames[0], 0.0f);
  EXPECT_FLOAT_EQ(record.frames[1], 0.02f);
  EXPECT_FLOAT_EQ(record.frames[2], 0.04f);
}

TEST_F(ProgramTest, TickBehindAnEventIsDropped) {
  driver.AddBatch({ScriptedDriver::Motion(5, 6), ScriptedDriver::Tick(10)});
  driver.AddBatch({ScriptedDriver::Unconverted(), ScriptedDriver::Tick(20)});
  driver.AddBatch({ScriptedDriver::Quit()});
  EXPECT_EQ(Run(), 0);
  // One frame, from start-up: both ticks stood behind another event in their batch.
  EXPECT_EQ(record.frames.size(), 1u);
  // The motion reached the game; the activation event makes no input event.
  EXPECT_EQ(record.events, std::vector<uint32_t>{Event::kMouseMotion});
}

TEST_F(ProgramTest, ElapsedTimeStartsAtZeroAndIsCappedAfterAStall) {
  driver.now = 500;
  driver.AddBatch({ScriptedDriver::Tick(533)});
  driver.AddBatch({ScriptedDriver::Tick(1533)});
  // The clock wraps: the 32-bit difference still counts.
  driver.AddBatch({ScriptedDriver::Tick(0xFFFFFFF0u)});
  driver.AddBatch({ScriptedDriver::Tick(0x00000010u)});
  driver.AddBatch({ScriptedDriver::Quit()});
  EXPECT_EQ(Run(), 0);
  // 533 - 500 is 33 ms; 1533 - 533 is 1000 ms and is cut to 0.1 s; the huge jump to 0xFFFFFFF0 is
  // cut too; 0x10 - 0xFFFFFFF0 wraps to 0x20, which is 32 ms.
  std::vector<float> expected = {0.0f, 0.033f, 0.1f, 0.1f, 0.032f};
  ASSERT_EQ(record.frames.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(record.frames[i], expected[i]);
}

TEST_F(ProgramTest, ActivationMessagesPauseAndResume) {
  driver.AddBatch({ScriptedDriver::Message(kMessageActivate, 0)});
  driver.AddBatch({ScriptedDriver::Message(kMessageActivate, 1)});
  driver.AddBatch({ScriptedDriver::Message(kMessageActivate, 0)});
  driver.AddBatch({ScriptedDriver::Message(kMessageActivate, 2)});
  driver.AddBatch({ScriptedDriver::Message(999, 0)});
  driver.AddBatch({ScriptedDriver::Quit()});
  EXPECT_EQ(Run(), 0);
  // Parameter 0 pauses, while 1 and 2 both count as activation. Message 999 is ignored, and none
  // of them reaches the game as an input event.
  EXPECT_EQ(record.pauses, 2);
  EXPECT_EQ(record.activations, 2);
  EXPECT_TRUE(record.events.empty());
}

TEST_F(ProgramTest, MaximiseCommandSwitchesToFullScreen) {
  driver.AddBatch({ScriptedDriver::Message(kMessageSysCommand, 0xF012)});
  // 0xF032 differs from 0xF030 in its low four bits only, and both switch, so those bits do not
  // matter for the command.
  driver.AddBatch({ScriptedDriver::Message(kMessageSysCommand, 0xF032)});
  driver.AddBatch({ScriptedDriver::Quit()});
  EXPECT_EQ(Run(), 0);
  // Start-up sets windowed mode once; 0xF012 is no maximise; 0xF032 is.
  EXPECT_EQ(driver.modeSets, (std::vector<int>{2, 1}));
  // Only the display still held the screen it replaced.
  EXPECT_EQ(driver.screenHoldersAtModeSet, (std::vector<int>{1, 1}));
  EXPECT_EQ(record.fullScreenOptions, std::vector<int>{1});
  EXPECT_EQ(record.fullScreenStates, (std::vector<int>{0, 1}));
  EXPECT_EQ(driver.warpX, 400);
  EXPECT_EQ(driver.warpY, 300);
  // The switch shows a complete frame at once.
  EXPECT_EQ(record.frames.size(), 2u);
  EXPECT_EQ(driver.flips, 2);
}

TEST_F(ProgramTest, RefusedFullScreenStaysWindowed) {
  driver.refuseFullScreen = true;
  driver.AddBatch({ScriptedDriver::Message(kMessageSysCommand, 0xF030)});
  driver.AddBatch({ScriptedDriver::Tick(40)});
  driver.AddBatch({ScriptedDriver::Quit()});
  EXPECT_EQ(Run(), 0);
  // Windowed at start-up, full screen tried and refused, then windowed restored. The stored option
  // and the state told to the game follow the mode actually reached, not the one asked for.
  EXPECT_EQ(driver.modeSets, (std::vector<int>{2, 1, 2}));
  EXPECT_EQ(record.fullScreenOptions, std::vector<int>{0});
  EXPECT_EQ(record.fullScreenStates, (std::vector<int>{0, 0}));
  EXPECT_FALSE(GetProgramState().fullScreen);
  EXPECT_EQ(record.frames.size(), 3u);
  EXPECT_EQ(record.saves, 1);
}

TEST_F(ProgramTest, LosingEveryModeSavesAndQuits) {
  driver.AddBatch({ScriptedDriver::Message(kMessageSysCommand, 0xF030)});
  driver.AddBatch({ScriptedDriver::Tick(80)});
  driver.AddBatch({ScriptedDriver::Quit()});
  testing::internal::CaptureStderr();
  ASSERT_TRUE(AppInit());
  // After start-up the system refuses every mode.
  driver.refuseFullScreen = true;
  driver.refuseWindowed = true;
  RunEventLoop();
  bool lost = GetProgramState().displayLost;
  AppShutdown();
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(lost);
  // Start-up, the refused switch, then the refused return to windowed mode.
  EXPECT_EQ(driver.modeSets, (std::vector<int>{2, 1, 2}));
  EXPECT_EQ(record.saves, 1);
  // No frame was drawn into nothing, and the loop ended at the loss.
  EXPECT_EQ(record.frames.size(), 1u);
  // Two of the three batches are left, so the loop did not wait again after the loss.
  EXPECT_EQ(driver.batches.size(), 2u);
  EXPECT_TRUE(record.destroyed);
}

TEST_F(ProgramTest, NoScreenAtStartUpIsAFailure) {
  driver.refuseWindowed = true;
  driver.AddBatch({ScriptedDriver::Quit()});
  // A program without any screen saves once and ends with 1 before its first frame or wait.
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(record.saves, 1);
  EXPECT_TRUE(record.frames.empty());
  EXPECT_EQ(driver.waits, 0);
  EXPECT_TRUE(record.destroyed);
  EXPECT_EQ(driver.shutdowns, 1);
}

TEST_F(ProgramTest, PendingFullScreenSwitchesBeforeTheFirstTimerTick) {
  g_configure = [](FakeGame* game) { game->pending = 1; };
  driver.AddBatch({ScriptedDriver::Quit()});
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(driver.modeSets, std::vector<int>{1});
  EXPECT_EQ(record.fullScreenStates, std::vector<int>{1});
  EXPECT_EQ(driver.warpX, 400);
  // No timer existed at the mode set; the one timer was added after it.
  EXPECT_EQ(driver.timersAtModeSet, std::vector<int>{0});
  EXPECT_EQ(driver.timersAdded, 1);
}

TEST_F(ProgramTest, PendingRequestAtATickIsApplied) {
  driver.AddBatch({ScriptedDriver::Tick(40)});
  driver.AddBatch({ScriptedDriver::Quit()});
  g_configure = [](FakeGame* game) { game->pending = 0; };
  testing::internal::CaptureStderr();
  ASSERT_TRUE(AppInit());
  // The cast holds because MakeFakeGame built the object. Setting pending after AppInit keeps
  // start-up windowed and leaves the request for the first tick.
  static_cast<FakeGame*>(GetProgramState().game)->pending = 1;
  RunEventLoop();
  AppShutdown();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(driver.modeSets, (std::vector<int>{2, 1}));
  // The switch's own frame, then the tick's frame.
  EXPECT_EQ(record.frames.size(), 3u);
}

TEST_F(ProgramTest, OnlyWhatAFrameRepaintedIsShown) {
  g_configure = [](FakeGame* game) {
    // The screen is 800 by 600: the second rectangle reaches to 840 and 640 and is cut to 10 by
    // 10, and the third starts at 900 and is dropped, so two remain.
    game->paint.rects = {Rect(10, 20, 30, 40), Rect(790, 590, 50, 50), Rect(900, 0, 5, 5)};
  };
  driver.AddBatch({ScriptedDriver::Tick(40)});
  driver.AddBatch({ScriptedDriver::Quit()});
  testing::internal::CaptureStderr();
  ASSERT_TRUE(AppInit());
  // The start-up frame follows a mode set: the whole screen.
  EXPECT_EQ(driver.flips, 1);
  EXPECT_TRUE(driver.updates.empty());
  FakeGame* game = static_cast<FakeGame*>(GetProgramState().game);
  RunEventLoop();
  ASSERT_EQ(driver.updates.size(), 1u);
  ASSERT_EQ(driver.updates[0].size(), 2u);
  EXPECT_EQ(driver.updates[0][0].x, 10);
  EXPECT_EQ(driver.updates[0][0].h, 40);
  EXPECT_EQ(driver.updates[0][1].x, 790);
  EXPECT_EQ(driver.updates[0][1].w, 10);
  EXPECT_EQ(driver.updates[0][1].h, 10);
  EXPECT_EQ(driver.flips, 1);

  // An idle frame shows nothing; a whole-screen frame flips.
  game->quit = false;
  game->paint = FramePaint{};
  // The earlier quit was cleared because the same program enters the loop again. This script has
  // no quit: after the tick the next wait fails, and that ends the loop.
  driver.AddBatch({ScriptedDriver::Tick(80)});
  FramePaint whole;
  whole.whole = true;
  RunEventLoop();
  EXPECT_EQ(driver.updates.size(), 1u);
  EXPECT_EQ(driver.flips, 1);
  game->paint = whole;
  driver.AddBatch({ScriptedDriver::Tick(120)});
  RunEventLoop();
  EXPECT_EQ(driver.flips, 2);
  AppShutdown();
  testing::internal::GetCapturedStderr();
}

TEST_F(ProgramTest, LeftPressesOnTheWindowControls) {
  // Links are taken in mode 1 and need button 1, the left one. The link rectangle starts at 50 and
  // is 100 wide, so 149 is inside and 150 is outside. In full screen a press on the link opens it
  // and also returns to windowed mode. The windowed-mode button works in full screen only, and not
  // in mode 0.
  struct Case {
    const char* name;
    bool fullScreen;
    int mode;
    bool hasLink;
    int button, x, y;
    int links;           // OpenLink calls
    bool dispatched;     // the screen got the press
    bool toWindowed;     // switched to windowed mode
  } cases[] = {
      {"windowed link press", false, 1, true, 1, 100, 100, 1, false, false},
      {"windowed right press on the link", false, 1, true, 4, 100, 100, 0, true, false},
      {"windowed press beside the link", false, 1, true, 1, 150, 100, 0, true, false},
      {"windowed link press outside the menu", false, 2, true, 1, 100, 100, 0, true, false},
      {"windowed press without a link", false, 1, false, 1, 100, 100, 0, true, false},
      {"windowed press on the windowed-mode button", false, 2, true, 1, 705, 5, 0, true, false},
      {"full-screen link press", true, 1, true, 1, 149, 149, 1, false, true},
      {"full-screen windowed-mode button", true, 3, false, 1, 700, 0, 0, false, true},
      {"full-screen press elsewhere", true, 1, true, 1, 400, 400, 0, true, false},
      {"full-screen press before any screen", true, 0, true, 1, 705, 5, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGameRecord caseRecord;
    g_record = &caseRecord;
    // The driver is shared by all rows, so the mode sets of the previous row are removed before
    // this one starts.
    driver.modeSets.clear();
    g_configure = [&c](FakeGame* game) {
      game->pending = c.fullScreen ? 1 : 0;
      game->hasLink = c.hasLink;
      game->linkRect = Rect(50, 50, 100, 100);
      game->hasWindowedButton = true;
      game->windowedButton = Rect(700, 0, 10, 10);
    };
    testing::internal::CaptureStderr();
    ASSERT_TRUE(AppInit());
    // Set after AppInit, so start-up itself runs with the fake's default mode 0.
    static_cast<FakeGame*>(GetProgramState().game)->mode = c.mode;
    driver.AddBatch({ScriptedDriver::Press(c.button, c.x, c.y)});
    driver.AddBatch({ScriptedDriver::Quit()});
    RunEventLoop();
    bool fullAfter = GetProgramState().fullScreen;
    AppShutdown();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(caseRecord.links, c.links);
    EXPECT_EQ(!caseRecord.events.empty(), c.dispatched);
    EXPECT_EQ(fullAfter, c.fullScreen && !c.toWindowed);
    if (c.toWindowed) {
      EXPECT_EQ(driver.modeSets.back(), 2);
      EXPECT_EQ(caseRecord.fullScreenOptions, std::vector<int>{0});
    } else {
      // Full screen entered at start-up through pending does not write the option; switching by a
      // press does.
      EXPECT_TRUE(caseRecord.fullScreenOptions.empty());
    }
  }
}

TEST_F(ProgramTest, StartUpFailuresEndWithAnErrorAndReleaseEverything) {
  // Each row makes one start-up step fail. The game object comes before the driver, the driver
  // before the display, and sound after the screen. Missing sound is reported, but the program
  // still runs and ends with 0.
  struct Case {
    const char* name;
    bool gameFails, initFails, displayFails, noScreen, soundFails;
    int code;
    const char* errors;
    bool windowOpened;
  } cases[] = {
      {"no game object", true, false, false, false, false, 1, "Out of memory\n", false},
      {"driver does not start", false, true, false, false, false, 1, "", false},
      {"no display", false, false, true, false, false, 1, "", false},
      {"display without a screen", false, false, false, true, false, 1, "", true},
      {"no sound", false, false, false, false, true, 0, "Can't initialize BASS\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGameRecord caseRecord;
    g_record = &caseRecord;
    g_makeGameFails = c.gameFails;
    driver.initResult = c.initFails ? 0 : 1;
    driver.openDisplayFails = c.displayFails;
    driver.openWithoutScreen = c.noScreen;
    g_soundStarts = !c.soundFails;
    g_soundStops = 0;
    driver.shutdowns = 0;
    driver.opened = 0;
    driver.AddBatch({ScriptedDriver::Quit()});
    EXPECT_EQ(Run(), c.code);
    EXPECT_EQ(errors, c.errors);
    EXPECT_EQ(driver.opened, c.windowOpened ? 1 : 0);
    EXPECT_EQ(caseRecord.destroyed, !c.gameFails);
    // What did not start is not shut down: the driver's shutdown is expected only when both the
    // game and the driver came up.
    EXPECT_EQ(driver.shutdowns, c.gameFails || c.initFails ? 0 : 1);
    EXPECT_EQ(g_soundStops, c.code == 0 && !c.soundFails ? 1 : 0);
    EXPECT_EQ(caseRecord.frames.size(), c.code == 0 ? 1u : 0u);
    ProgramState state = GetProgramState();
    EXPECT_EQ(state.game, nullptr);
    EXPECT_EQ(state.screenTexture, nullptr);
    EXPECT_FALSE(state.driverStarted);
    EXPECT_FALSE(state.soundStarted);
    // A failed start leaves its quit batch unread; without this the next row would begin with
    // leftovers.
    driver.batches.clear();
    driver.queue.clear();
  }
}

TEST_F(ProgramTest, RunsTheRealGameObject) {
  TempFolder data;
  ScopedEnv dataHome("XDG_DATA_HOME", data.path().c_str());
  // The sound functions stay the same, but the factory now makes a GameHost, which holds a real
  // Game. XDG_DATA_HOME points at the temporary folder, so its save folder lies there.
  ProgramHooks hooks = {MakeGameHost, StartSound, StopSound};
  SetProgramHooks(&hooks);
  driver.AddBatch({ScriptedDriver::Tick(40)});
  driver.AddBatch({ScriptedDriver::Message(kMessageSysCommand, 0xF030)});
  driver.AddBatch({ScriptedDriver::Tick(80)});
  driver.AddBatch({ScriptedDriver::Quit()});
  testing::internal::CaptureStderr();
  ASSERT_TRUE(AppInit());
  Game* game = static_cast<GameHost*>(GetProgramState().game)->GetGame();
  EXPECT_EQ(game->GetSaveFolder(), data.path() + "Brimoth Games/Quorvane/");
  EXPECT_EQ(game->GetCaptureTexture()->GetWidth(), 800);
  RunEventLoop();
  EXPECT_TRUE(game->IsQuitting());
  EXPECT_TRUE(game->GetFullScreenState());
  AppShutdown();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(driver.modeSets, (std::vector<int>{2, 1}));
  EXPECT_EQ(driver.shutdowns, 1);
}

TEST_F(ProgramTest, FailedWaitSavesAndReportsTheFailure) {
  driver.AddBatch({ScriptedDriver::Tick(40)});
  // The script ends: the next wait fails.
  EXPECT_EQ(Run(), 1);
  // Unlike a quit, a failed wait ends with code 1, yet saving, removing the timer and destroying
  // the game happen just the same.
  EXPECT_EQ(record.saves, 1);
  EXPECT_EQ(record.frames.size(), 2u);
  EXPECT_EQ(driver.removedTimers, std::vector<int>{5});
  EXPECT_TRUE(record.destroyed);
}
