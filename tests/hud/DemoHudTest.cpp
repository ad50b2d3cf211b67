// The demo environment's side panel, pause screen and dialogs, bound by the
// game as at start-up.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "driver/PlatformDriver.h"
#include "driver/ResourceSource.h"
#include "framework/controls/Button.h"
#include "framework/controls/Label.h"
#include "framework/controls/Sfx.h"
#include "framework/core/Geometry.h"
#include "framework/core/InvalidateTraverser.h"
#include "framework/core/RenderTraverser.h"
#include "framework/core/UpdateTraverser.h"
#include "framework/core/Use.h"
#include "framework/render/Canvas.h"
#include "framework/render/Texture.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/elements/Clock.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/FinaleLevel.h"
#include "game/elements/FloatingPoints.h"
#include "game/elements/JswGame.h"
#include "game/elements/LeaveDialog.h"
#include "game/elements/MainMenu.h"
#include "game/elements/Map.h"
#include "game/elements/MatchGame.h"
#include "game/elements/MissionDialog.h"
#include "game/elements/PauseButton.h"
#include "game/elements/Pda.h"
#include "game/elements/Score.h"
#include "game/elements/UnpauseHotspot.h"
#include "platform/audio/AudioDevice.h"
#include "tests/support/DemoSources.h"

namespace {

// Binds the demo environment into a real Game and checks that the side panel, pause screen and
// dialogs are found and connected. This fixture needs only an audio device without output, so it
// inspects the node tree and loaded sounds without drawing. The second fixture opens a display and
// renders the whole document into an off-screen texture, where the clock's caption is recognised
// by counting bright pixels. Both bind only after the demo sources are open, and both release the
// game before closing them.
class DemoHudTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(AudioDevice::StartWithoutOutput(44100, false));
    ASSERT_NO_FATAL_FAILURE(demo_.Open());
    game.reset(new Game());
    game->BindUi("envs.qve");
    root = game->GetEnvironmentRoot();
    ASSERT_NE(root, nullptr);
  }
  void TearDown() override {
    game.reset();
    demo_.Close();
    AudioDevice::Stop();
  }

  std::unique_ptr<Game> game;
  Node* root = nullptr;

 private:
  DemoSources demo_;
};

TEST_F(DemoHudTest, TheSidePanelHasEveryPart) {
  Pda* panel = FindFirst<Pda>(root);
  ASSERT_NE(panel, nullptr);
  // Streaming the index names the missing part, and EXPECT lets the loop go on to report every gap
  // in one run.
  for (int i = 0; i < Pda::kButtonCount; ++i) EXPECT_NE(panel->GetButton(i), nullptr) << i;
  for (int i = 0; i < Pda::kLabelCount; ++i) EXPECT_NE(panel->GetLabel(i), nullptr) << i;
  for (int i = 0; i < 14; ++i) EXPECT_NE(panel->GetHelpText(i), nullptr) << i;
  for (int i = 0; i < Pda::kSoundCount; ++i) {
    ASSERT_NE(panel->GetSound(i), nullptr) << i;
    EXPECT_TRUE(panel->GetSound(i)->IsLoaded()) << i;
  }
  EXPECT_NE(panel->GetUseElement(), nullptr);
  EXPECT_NE(panel->GetKeyBar(), nullptr);
  EXPECT_NE(panel->GetKeyAnimation(), nullptr);
  EXPECT_NE(panel->GetRankAnimation(), nullptr);
  EXPECT_NE(panel->GetSmallKey(), nullptr);
  EXPECT_NE(panel->GetMatchGameEmptyImage(), nullptr);
  for (int i = 0; i < Pda::kItemNameCount; ++i) EXPECT_FALSE(panel->GetItemName(i).empty()) << i;

  // The panel's score and clock are the first of the document, bound to
  // the game; the score's popups rise in a layer over every screen.
  ASSERT_NE(panel->GetScore(), nullptr);
  ASSERT_NE(panel->GetClock(), nullptr);
  // Ties the panel to the document order: another score or clock placed ahead of the panel's own
  // would make these differ.
  EXPECT_EQ(FindNth<Score>(root, 0), panel->GetScore());
  EXPECT_EQ(FindNth<Clock>(root, 0), panel->GetClock());
  EXPECT_EQ(panel->GetClock()->GetOwner(), game.get());
  EXPECT_EQ(panel->GetScore()->GetGame(), game.get());
  FloatingPoints* popup = panel->GetScore()->GetFloatingPoints();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->GetParent(), nullptr);
  EXPECT_TRUE(popup->GetParent()->IsA(kTypeGroup));
  EXPECT_TRUE(panel->GetScore()->GetSound(0)->IsLoaded());
  EXPECT_FALSE(panel->GetScore()->GetSpeedBonusText().empty());
  EXPECT_EQ(panel->GetClock()->GetCaption(), "00:10:00");
}

TEST_F(DemoHudTest, ThePauseButtonOpensTheScreenItsHotspotCloses) {
  PauseButton* pause = FindNth<PauseButton>(root, 0);
  ASSERT_NE(pause, nullptr);
  Node* overlay = pause->GetOverlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->HasFlags(kFlagRender));
  UnpauseHotspot* hotspot = FindNth<UnpauseHotspot>(root, 0);
  ASSERT_NE(hotspot, nullptr);
  // As a child of the overlay, the hotspot is reached only through it, so it comes and goes with
  // the pause screen.
  EXPECT_EQ(hotspot->GetParent(), overlay);
}

TEST_F(DemoHudTest, TheDialogsOfThePanelHaveTheirOverlaysAndSounds) {
  for (int n : {38, 42, 43, 44, 51, 55, 58, 59, 61}) {
    LeaveDialog* dialog = game->GetDialog(n);
    ASSERT_NE(dialog, nullptr) << n;
    EXPECT_NE(dialog->GetOverlay(), nullptr) << n;
  }
  LeaveDialog* warning = game->GetDialog(43);
  // Only these sound slots are checked; the pointer is asserted first because the next line
  // dereferences it.
  for (int slot : {1, 2, 4}) {
    ASSERT_NE(warning->GetSound(slot), nullptr) << slot;
    EXPECT_TRUE(warning->GetSound(slot)->IsLoaded()) << slot;
  }
  MissionDialog* mission = FindNth<MissionDialog>(root, 0);
  ASSERT_NE(mission, nullptr);
  EXPECT_EQ(mission->GetParent(), game->GetDialog(38)->GetOverlay());
}

// The panel drawn by the SDL driver into an off-screen picture.
class DemoPanelDrawTest : public testing::Test {
 protected:
  // The driver and display come first, since binding the game and sizing the target texture both
  // follow on them.
  void SetUp() override {
    ASSERT_EQ(PlatformDriver::Init("BESTPERF", ""), 1);
    PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);
    display_ = PlatformDriver::OpenDisplay(800, 600, 32, 2);
    ASSERT_NE(display_, nullptr);
    ASSERT_NO_FATAL_FAILURE(demo_.Open());
    game.reset(new Game());
    game->BindUi("envs.qve");
    panel = FindFirst<Pda>(game->GetEnvironmentRoot());
    ASSERT_NE(panel, nullptr);
    target.Resize(800, 600, 0);
    target.SetAlpha(255, 0);
  }
  void TearDown() override {
    game.reset();
    // The target outlives this function as a member, so its surface is dropped here, while the
    // driver is still running.
    target.SetSurface(nullptr);
    demo_.Close();
    PlatformDriver::Shutdown();
  }

  void Clear() {
    DriverSurface* s = target.GetSurface();
    // Clears by pitch and not by width, so any padding at the end of the rows is covered too.
    std::memset(s->pixels, 0, size_t(s->pitch) * size_t(s->height));
  }
  void Draw() {
    Document* root = game->GetRoot();
    // Everything is marked dirty and the invalidation is walked through the tree before rendering,
    // so each call draws the full picture and not just what changed since the last one.
    root->InvalidateAll();
    InvalidateTraverser invalidate;
    invalidate.Traverse(root);
    Canvas canvas(&target);
    canvas.SetClip(0, 0, 800, 600);
    RenderTraverser render(&canvas);
    render.Traverse(root);
  }
  // The pixels of a screen rectangle, and how many of them are bright
  // text (the clock font's pale gold).
  std::vector<uint32_t> Pixels(const Rect& r, int* bright) {
    DriverSurface* s = target.GetSurface();
    std::vector<uint32_t> out;
    *bright = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
      for (int x = r.x; x < r.x + r.width; ++x) {
        // The pitch is in bytes, so the row is found through a byte pointer and only then indexed
        // as 32-bit pixels. This relies on the 32-bit surface the fixture sets up.
        uint32_t p = static_cast<uint32_t*>(
            static_cast<void*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch))[x];
        out.push_back(p);
        uint32_t red = (p & s->format.redMask) >> s->format.redShift;
        uint32_t green = (p & s->format.greenMask) >> s->format.greenShift;
        // Both channels must be high: a saturated red with little green, for instance, is not
        // counted as text.
        if (red > 200 && green > 180) ++*bright;
      }
    return out;
  }

  std::unique_ptr<Game> game;
  Pda* panel = nullptr;
  Texture target;

 private:
  Display* display_ = nullptr;
  DemoSources demo_;
};

// The panel is seen only beside its screens, whose use elements draw it;
// it is updated once a frame in every mode, shown or not.
TEST_F(DemoPanelDrawTest, ThePanelIsDrawnBesideItsScreensAndUpdatedOnceAFrame) {
  Clock* clock = panel->GetClock();
  clock->SetLimit(3725);
  // The screen area of the clock's caption, 86 by 16 or 1376 pixels; more than 40 bright ones
  // count as text being there.
  const Rect face(62, 27, 86, 16);
  struct Case {
    const char* screen;
    Node* root;
  } cases[] = {
      {"none", nullptr},
      {"main menu", FindFirst<MainMenu>(game->GetEnvironmentRoot())},
      {"map", FindFirst<Map>(game->GetEnvironmentRoot())},
      {"scene", FindFirst<EyeSpyArea>(game->GetEnvironmentRoot())},
      {"match game", FindFirst<MatchGame>(game->GetEnvironmentRoot())},
      {"jigsaw", FindFirst<JswGame>(game->GetEnvironmentRoot())},
      {"final level", FindFirst<FinaleLevel>(game->GetEnvironmentRoot())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    // A null root and the main menu both give false. They part ways below: with no screen the area
    // must be dark, while the menu's brightness is not judged.
    const bool beside = c.root && !dynamic_cast<MainMenu*>(c.root);
    if (c.root) c.root->SetFlags(kFlagsAll);
    clock->SetElapsed(0);
    Clear();
    Draw();
    int bright = 0;
    Pixels(face, &bright);
    // (The main menu's own picture is bright there.)
    if (beside || !c.root) {
      EXPECT_EQ(bright > 40, beside);
    }
    // Eleven steps of 0.1 make 1.1 seconds, so the caption falls by one, from 01:02:05 to
    // 01:02:04. A panel updated twice per walk would reach 2.2 seconds and show 01:02:03, and one
    // that was skipped would still show 01:02:05.
    for (int i = 0; i < 11; ++i) {
      UpdateTraverser walk(0.1f);
      walk.Traverse(game->GetRoot());
    }
    EXPECT_EQ(clock->GetCaption(), "01:02:04");
    // Puts the screen away again so that the next case is drawn and updated with its own screen
    // alone.
    if (c.root) c.root->SetFlag(kFlagUpdate | kFlagRender | kFlagEvents, false);
  }
}

TEST_F(DemoPanelDrawTest, TheClockCaptionIsDrawnAndCountsDown) {
  // Beside the map.
  FindFirst<Map>(game->GetEnvironmentRoot())->SetFlags(kFlagsAll);
  Clock* clock = panel->GetClock();
  clock->SetLimit(3725);
  Draw();
  const Rect face(62, 27, 86, 16);
  int bright = 0;
  std::vector<uint32_t> before = Pixels(face, &bright);
  EXPECT_GT(bright, 40);
  EXPECT_EQ(clock->GetCaption(), "01:02:05");
  for (int i = 0; i < 11; ++i) {
    UpdateTraverser walk(0.1f);
    walk.Traverse(game->GetRoot());
  }
  EXPECT_EQ(clock->GetCaption(), "01:02:04");
  Draw();
  // This call also refills the bright count, so the check after it judges the second drawing and a
  // caption that merely vanished would not pass.
  EXPECT_NE(Pixels(face, &bright), before);
  EXPECT_GT(bright, 40);
  // A paused clock stays.
  clock->SetPaused(true);
  // Three seconds of updates would bring a running clock to 01:02:01, so an unchanged caption
  // shows that the pause held.
  for (int i = 0; i < 30; ++i) {
    UpdateTraverser walk(0.1f);
    walk.Traverse(game->GetRoot());
  }
  EXPECT_EQ(clock->GetCaption(), "01:02:04");
}

}  // namespace
