/*
 * Drives a real Game frame by frame on an 800 by 600 surface and checks its fades, element
 * transitions, input handling and repainting, then its config reading and save folder. The fixture
 * builds the game with a temporary data folder and fills the screen red. Step runs one frame and
 * counts it in done, and Complete notes the frame in which a transition called back. The
 * GameConfig tests need no screen and create their own games.
 */
#include "game/app/Game.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "ScopedEnv.h"
#include "TempFolder.h"
#include "driver/PlatformDriver.h"
#include "framework/core/Container.h"
#include "framework/core/Control.h"
#include "framework/core/Event.h"
#include "framework/core/Group.h"
#include "framework/render/Canvas.h"
#include "game/app/AppGame.h"
#include "game/app/SaveFolder.h"

namespace {

// A control that counts its frames and events and paints itself white.
class Probe : public Control {
 public:
  void Draw(Canvas* canvas) override {
    Rect b;
    GetBounds(b, false);
    canvas->SetColor(255, 255, 255);
    canvas->SetAlpha(255);
    canvas->FillRect(b);
  }
  void Update(float) override { ++updates; }
  bool HandleEvent(const Event& event) override {
    if (event.type == Event::kMouseButtonDown) ++presses;
    return false;
  }
  int updates = 0;
  int presses = 0;
};

// What a transition's callback leaves behind. The test advances frame itself; -1 in
// frameOfCompletion means no callback yet.
struct Completions {
  int count = 0;
  int frameOfCompletion = -1;
  int frame = 0;
};

void Complete(void* argument) {
  Completions* c = static_cast<Completions*>(argument);
  ++c->count;
  c->frameOfCompletion = c->frame;
}

// Packs components 0, 1 and 2 as 0xRRGGBB and leaves alpha out, so pure red reads 0xFF0000.
uint32_t PixelAt(Texture& texture, int x, int y) {
  return (uint32_t(texture.GetPixelComponent(x, y, 0)) << 16) |
         (uint32_t(texture.GetPixelComponent(x, y, 1)) << 8) |
         uint32_t(texture.GetPixelComponent(x, y, 2));
}

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The drawing states start-up enables.
    PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);
    // By now dataHome has pointed XDG_DATA_HOME at the temporary folder, so the game picks its
    // save folder there.
    game = new Game();
    game->InitAudioAndBuffers();
    // Like the display's screen: 32 bits without an alpha channel.
    screen.SetSurface(PlatformDriver::CreateSurface(800, 600, 32, 0xFF0000, 0xFF00, 0xFF, 0));
    Canvas canvas(&screen);
    canvas.ClearRect(0, 0, 800, 600, 0xFF0000u);  // red
  }
  void TearDown() override { delete game; }

  // Runs one frame; answers what it painted.
  FramePaint Step(float seconds = 0.033f) {
    FramePaint painted;
    // Counted before the frame runs, so a callback inside the first frame would note 1.
    ++done.frame;
    game->Frame(&screen, seconds, &painted);
    return painted;
  }

  TempFolder data;
  // Declared after data because it takes that folder's path. Destruction in reverse order ends
  // this setting before the folder goes.
  ScopedEnv dataHome{"XDG_DATA_HOME", data.path().c_str()};
  Game* game = nullptr;
  Texture screen;
  Completions done;
};

}  // namespace

TEST_F(GameTest, FadeStepsOncePerFrameAndCompletesOnce) {
  game->FadeToBlack(Complete, &done);
  EXPECT_TRUE(game->IsTransitionRunning());
  // Five steps of 0.2 reach black, a sixth frame is drawn at the target, and the callback comes in
  // the seventh.
  const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f};
  for (float alpha : expected) {
    FramePaint painted = Step();
    EXPECT_TRUE(painted.whole);
    EXPECT_FLOAT_EQ(game->GetTransitionAlpha(), alpha);
    EXPECT_EQ(done.count, 0);
  }
  Step();
  EXPECT_EQ(done.count, 1);
  EXPECT_EQ(done.frameOfCompletion, 7);
  EXPECT_FALSE(game->IsTransitionRunning());
  // The last picture is black; the next idle frame draws nothing.
  EXPECT_EQ(PixelAt(screen, 400, 300), 0u);
  FramePaint idle = Step();
  EXPECT_FALSE(idle.whole);
  EXPECT_TRUE(idle.rects.empty());
  EXPECT_EQ(done.count, 1);
}

TEST_F(GameTest, FadeFromBlackGoesDownAndKeepsTheStep) {
  game->FadeFromBlack(Complete, &done);
  Step();
  EXPECT_FLOAT_EQ(game->GetTransitionAlpha(), 0.8f);
  // The step stays positive on a falling fade; the direction comes from start and target, here 1 -
  // 0.2 = 0.8.
  EXPECT_FLOAT_EQ(game->GetTransitionStep(), 0.2f);
  // The cap of 10 turns a fade that never ends into a failed count instead of a hang.
  for (int i = 0; i < 10 && done.count == 0; ++i) Step();
  EXPECT_EQ(done.count, 1);
  EXPECT_FLOAT_EQ(game->GetTransitionAlpha(), 0.0f);
  // Alpha 0 at the end: the captured picture shows as it was.
  EXPECT_EQ(PixelAt(screen, 10, 10), 0xFF0000u);
}

TEST_F(GameTest, FadeWhoseStartIsItsTargetCompletesAfterOneFrame) {
  game->Fade(1.0f, 1.0f, Complete, &done);
  // Alpha is at its target from the beginning, so this frame shows it once and the next one calls
  // back, just as at the end of a longer fade.
  Step();
  EXPECT_EQ(done.count, 0);
  Step();
  EXPECT_EQ(done.count, 1);
  EXPECT_FALSE(game->IsTransitionRunning());
}

TEST_F(GameTest, RequestsWhileATransitionRunsAreIgnored) {
  Completions other;
  Probe* element = new Probe;
  game->GetRoot()->AddChild(element);
  game->FadeToBlack(Complete, &done);
  game->FadeFromBlack(Complete, &other);
  game->FadeElementIn(element, 0, Complete, &other, 0.5f);
  EXPECT_EQ(element->GetParent(), game->GetRoot());
  // Ten frames exceed the seven the fade needs, which leaves time for a wrongly queued second
  // request to show itself.
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(done.count, 1);
  EXPECT_EQ(other.count, 0);
  // The step of the ignored element transition was not taken over.
  EXPECT_FLOAT_EQ(game->GetTransitionStep(), 0.2f);
}

TEST_F(GameTest, ElementTransitionTakesTheElementOutAndPutsItBack) {
  Group* root = game->GetRoot();
  Probe* first = new Probe;
  Probe* element = new Probe;
  Probe* last = new Probe;
  root->AddChild(first);
  root->AddChild(element);
  root->AddChild(last);
  element->SetBounds(10, 10, 50, 50, false);
  element->SetFlags(kFlagsAll);

  game->FadeElementIn(element, 1, Complete, &done, 0.25f);
  EXPECT_EQ(element->GetParent(), game->GetTransitionDocument());
  // During the transition only traversal and rendering stay on; the old flags have to come back at
  // the end.
  EXPECT_EQ(element->GetFlags(), uint32_t(kFlagTraverse | kFlagRender));
  EXPECT_EQ(root->GetChildCount(), 2);
  EXPECT_FLOAT_EQ(game->GetTransitionStep(), 0.25f);

  // While it fades, the tree is still updated but the element is not.
  int frames = 0;
  while (done.count == 0 && frames < 20) {
    Step();
    ++frames;
  }
  // 0 -> 0.25 -> 0.5 -> 0.75 -> 1 on four frames, one frame at the target,
  // then completion.
  EXPECT_EQ(frames, 6);
  // The last frames showed the element over the frozen picture, darkened
  // by the veil of flag 1 (alpha 165 at the end).
  EXPECT_EQ(PixelAt(screen, 30, 30), 0xFFFFFFu);
  // Black at alpha 165 leaves 255 - 165 = 90 of 255 red, which is 0x5A.
  EXPECT_EQ(PixelAt(screen, 100, 100), 0x5A0000u);
  EXPECT_EQ(element->updates, 0);
  EXPECT_EQ(first->updates, frames);
  EXPECT_EQ(done.count, 1);
  // Index 1 is its old place between first and last; merely appending it would give 2.
  EXPECT_EQ(root->GetChildIndex(element), 1);
  EXPECT_EQ(element->GetFlags(), uint32_t(kFlagsAll));
  EXPECT_EQ(game->GetTransitionDocument()->GetChildCount(), 0);
  Step();
  EXPECT_EQ(element->updates, 1);
  EXPECT_EQ(done.count, 1);
}

TEST_F(GameTest, VeilOfAnElementTransitionFollowsItsFlags) {
  // The red screen darkened by black at alpha 165 reads about 0x5A0000
  // (blending rounds a little differently into the capture texture).
  auto near = [](uint32_t pixel, uint32_t expected) {
    // Green and blue must be exactly zero, while red may be off by two: an expected 0x5A accepts
    // 88 to 92.
    int red = int(pixel >> 16), want = int(expected >> 16);
    return (pixel & 0xFFFF) == 0 && red >= want - 2 && red <= want + 2;
  };
  // Flags 1 and 2 bring the veil in gradually, so the first frame is still plain red. Flags 4, 8
  // and 16 show it in full from the first frame, and 0 has none. The value 5 combines 1 and 4 and
  // behaves like 1.
  struct Case {
    int flags;
    uint32_t first, last;  // the pixel after the first and the last frame
  } cases[] = {
      {0, 0xFF0000u, 0xFF0000u},  {1, 0xFF0000u, 0x5A0000u}, {2, 0xFF0000u, 0x5A0000u},
      {4, 0x5A0000u, 0x5A0000u},  {8, 0x5A0000u, 0x5A0000u}, {16, 0x5A0000u, 0x5A0000u},
      {5, 0xFF0000u, 0x5A0000u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    // The previous case may have left the screen dark, and the transition starts from what the
    // screen shows, so it is painted red again.
    Canvas red(&screen);
    red.ClearRect(0, 0, 800, 600, 0xFF0000u);
    Control* plain = new Control;
    game->GetRoot()->AddChild(plain);
    Completions finished;
    game->FadeElementIn(plain, c.flags, Complete, &finished, 0.5f);
    Step();
    EXPECT_PRED2(near, PixelAt(screen, 100, 100), c.first);
    // Step counts in done, so this loop keeps its own count in finished.frame, which also caps it
    // at 10.
    while (finished.count == 0 && finished.frame < 10) {
      ++finished.frame;
      Step();
    }
    EXPECT_EQ(finished.count, 1);
    EXPECT_PRED2(near, PixelAt(screen, 100, 100), c.last);
    delete plain;
  }
}

TEST_F(GameTest, RepositionedElementFadesInScreenCoordinates) {
  Container* panel = new Container;
  for (int side = 0; side < 4; ++side) panel->SetAutoSide(side, 0);
  panel->SetBounds(100, 50, 300, 300, false);
  game->GetRoot()->AddChild(panel);
  Probe* before = new Probe;
  Probe* element = new Probe;
  panel->AddChild(before);
  panel->AddChild(element);
  element->SetBounds(10, 20, 30, 30, false);

  // Fades from 1 to 0 in steps of 0.5. The argument true has the element's bounds converted to
  // screen coordinates, since it leaves its panel: (100 + 10, 50 + 20) gives (110, 70).
  game->StartElementTransition(element, 1.0f, 0.0f, 4, Complete, &done, true, 0.5f);
  Rect bounds;
  element->GetBounds(bounds, false);
  EXPECT_EQ(bounds, Rect(110, 70, 30, 30));
  EXPECT_EQ(panel->GetChildCount(), 1);
  for (int i = 0; i < 10 && done.count == 0; ++i) Step();
  EXPECT_EQ(done.count, 1);
  element->GetBounds(bounds, false);
  // The panel-relative bounds return together with the old parent; keeping the screen coordinates
  // would add the panel's offset twice.
  EXPECT_EQ(bounds, Rect(10, 20, 30, 30));
  EXPECT_EQ(panel->GetChildIndex(element), 1);
}

TEST_F(GameTest, ElementWithoutParentStaysInTheTransitionDocument) {
  Probe* loose = new Probe;
  game->FadeElementIn(loose, 0, Complete, &done, 1.0f);
  for (int i = 0; i < 5 && done.count == 0; ++i) Step();
  EXPECT_EQ(done.count, 1);
  EXPECT_EQ(loose->GetParent(), game->GetTransitionDocument());
  EXPECT_EQ(loose->GetFlags(), uint32_t(kFlagTraverse | kFlagRender));
  // A null element starts nothing and never calls back.
  Completions none;
  game->FadeElementOut(nullptr, 0, Complete, &none, 0.5f);
  EXPECT_FALSE(game->IsTransitionRunning());
  Step();
  EXPECT_EQ(none.count, 0);
}

TEST_F(GameTest, DelayHoldsTheTransitionWithoutDrawing) {
  game->SetTransitionDelay(0.1f);
  game->FadeToBlack(Complete, &done);
  int held = 0;
  // Each frame takes its seconds off the delay: 0.1 - 3 * 0.033 leaves 0.001, so a fourth frame is
  // still held and the fade starts with the fifth.
  while (game->GetTransitionDelay() > 0.0f) {
    FramePaint painted = Step(0.033f);
    EXPECT_FALSE(painted.whole);
    EXPECT_FLOAT_EQ(game->GetTransitionAlpha(), 0.0f);
    ++held;
  }
  EXPECT_EQ(held, 4);
  EXPECT_EQ(PixelAt(screen, 1, 1), 0xFF0000u);
  EXPECT_TRUE(Step().whole);
  EXPECT_FLOAT_EQ(game->GetTransitionAlpha(), 0.2f);
}

TEST_F(GameTest, ElementStepOfTheIntroTakesTwentyFrames) {
  Probe* logo = new Probe;
  game->GetRoot()->AddChild(logo);
  game->FadeElementIn(logo, 1, Complete, &done, 0.05f);
  int toTarget = 0;
  // Steps of 0.05 need 20 frames from 0 to 1; 40 bounds the loop.
  while (game->GetTransitionAlpha() < 1.0f && toTarget < 40) {
    Step();
    ++toTarget;
  }
  EXPECT_EQ(toTarget, 20);
  Step();
  Step();
  EXPECT_EQ(done.count, 1);
  // A later full-screen fade keeps that step.
  game->FadeToBlack(nullptr, nullptr);
  Step();
  EXPECT_FLOAT_EQ(game->GetTransitionAlpha(), 0.05f);
}

TEST_F(GameTest, InputIsDroppedDuringTransitionsExceptTheIntroWait) {
  Probe* probe = new Probe;
  probe->SetBounds(0, 0, 800, 600, false);
  game->GetRoot()->AddChild(probe);
  DriverEvent press{};
  press.type = kEventMouseButtonDown;
  press.button.button = 1;
  press.button.x = 5;
  press.button.y = 5;
  Event event(press);

  game->DispatchEvent(event);
  EXPECT_EQ(probe->presses, 1);

  game->SetTransitionDelay(2.5f);
  game->FadeToBlack(Complete, &done);
  game->DispatchEvent(event);
  EXPECT_EQ(probe->presses, 1);
  EXPECT_FLOAT_EQ(game->GetTransitionDelay(), 2.5f);

  game->SetIntroFlag(true);
  game->DispatchEvent(event);
  // With the intro flag set, the press reaches the probe, clears the flag and ends the remaining
  // 2.5 seconds of delay.
  EXPECT_EQ(probe->presses, 2);
  EXPECT_FALSE(game->GetIntroFlag());
  EXPECT_FLOAT_EQ(game->GetTransitionDelay(), 0.0f);
}

TEST_F(GameTest, FrameRepaintsOnlyTheDirtyRectangles) {
  Probe* probe = new Probe;
  game->GetRoot()->AddChild(probe);
  probe->SetBounds(20, 30, 40, 50, false);
  FramePaint painted = Step();
  EXPECT_FALSE(painted.whole);
  ASSERT_EQ(painted.rects.size(), 1u);
  EXPECT_EQ(painted.rects[0], Rect(20, 30, 40, 50));
  EXPECT_FALSE(game->GetRoot()->IsDirty());
  EXPECT_TRUE(Step().rects.empty());
}

TEST_F(GameTest, WorkTexturesAreScreenSized) {
  EXPECT_EQ(game->GetCaptureTexture()->GetWidth(), 800);
  EXPECT_EQ(game->GetCaptureTexture()->GetHeight(), 600);
  EXPECT_EQ(game->GetElementLayer()->GetWidth(), 800);
  EXPECT_EQ(game->GetElementLayer()->GetAlpha(), 255);
}

TEST(GameConfig, SaveFolderLinkAndFullScreenRequest) {
  TempFolder data;
  ScopedEnv dataHome("XDG_DATA_HOME", data.path().c_str());
  std::string base = data.path() + "Brimoth Games/Quorvane/";
  // A name such as ".." or one with slashes adds no folder, while the link and display mode from
  // the same file still apply. Pending 0 means there was no file; an existing file, even an empty
  // one, requests 1 for full screen or 2 for windowed mode.
  struct Case {
    const char* config;  // null: no file
    const char* link;
    const char* folder;  // below base
    int pending;
    bool option;
  } cases[] = {
      {nullptr, "", "", 0, false},
      {"distributorlink=http://shop.example distributorname=Shop fullscreen=1",
       "http://shop.example", "Shop/", 1, true},
      {"distributorlink=http://x distributorname=.. fullscreen=0", "http://x", "", 2, false},
      {"distributorlink=http://x distributorname=Z/../../escape fullscreen=0", "http://x", "",
       2, false},
      {"distributorlink=http://only", "http://only", "", 2, false},
      {"", "", "", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config ? c.config : "(no file)");
    std::string path = data.path() + "config.txt";
    // Removes the previous case's file, so the row without one really finds none.
    unlink(path.c_str());
    if (c.config) data.Write("config.txt", c.config);
    Game game;
    EXPECT_EQ(game.GetSaveFolder(), base);
    game.ReadConfigFile(path);
    EXPECT_EQ(game.GetDistributorLink(), c.link);
    EXPECT_EQ(game.HasLink(), c.link[0] != '\0');
    EXPECT_EQ(game.GetSaveFolder(), base + c.folder);
    EXPECT_EQ(game.GetPendingDisplayMode(), c.pending);
    EXPECT_EQ(game.GetFullScreenOption(), c.option);
  }
}

TEST(GameConfig, WithoutADataFolderSavesStayInTheStartUpFolder) {
  TempFolder work;
  ScopedEnv noDataHome("XDG_DATA_HOME", nullptr);
  ScopedEnv noHome("HOME", nullptr);
  std::string before = SaveFolder::CurrentFolder();
  Game game;
  EXPECT_EQ(game.GetSaveFolder(), before);
  // Entering another folder later does not move the saves.
  ASSERT_EQ(chdir(work.path().c_str()), 0);
  EXPECT_EQ(game.GetSaveFolder(), before);
  // Leaves the temporary folder before work is destroyed and gives later tests the original
  // current folder.
  ASSERT_EQ(chdir(before.c_str()), 0);
}
