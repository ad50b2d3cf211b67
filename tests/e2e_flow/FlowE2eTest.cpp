// The game object over the demo environment, drawn by the SDL driver on a
// private X server and read back from the X screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "driver/PlatformDriver.h"
#include "driver/ResourceSource.h"
#include "framework/controls/Button.h"
#include "framework/core/Container.h"
#include "framework/core/Event.h"
#include "framework/render/Texture.h"
#include "game/app/AppGame.h"
#include "game/app/Game.h"
#include "game/elements/LeaveEyeSpy.h"
#include "platform/audio/AudioDevice.h"
#include "tests/support/ScreenWindow.h"

// Stores a pending code as the game's operations do.
class FlowTestAccess {
 public:
  static int& Pending(Game& g) { return g.pendingAction_; }
};

namespace {

int Red(uint32_t rgb) { return int(rgb >> 16 & 0xFF); }
int Green(uint32_t rgb) { return int(rgb >> 8 & 0xFF); }
int Blue(uint32_t rgb) { return int(rgb & 0xFF); }

class FlowOnScreen : public ScreenWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NE(TestXServer(), nullptr);
    ASSERT_EQ(AddLibrarySource("res", QV_DEMO_GAME_DIR "/Resources.dll"), 1);
    SetCurrentSource("res");
    ASSERT_TRUE(AudioDevice::StartWithoutOutput(44100, false));
    ASSERT_NO_FATAL_FAILURE(OpenWindow("flow"));
    PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);

    game_.reset(new Game());
    game_->InitAudioAndBuffers();
    game_->BindUi("envs.qve");
    ASSERT_NE(game_->GetEnvironmentRoot(), nullptr);
    game_->SetMode(Game::kModeMainMenu);
    RunFrames(60);

    ASSERT_NO_FATAL_FAILURE(ConnectProbe());
  }

  void TearDown() override {
    game_.reset();
    CloseWindow();
    AudioDevice::Stop();
    RemoveSource("res");
  }

  void Frame() {
    FramePaint painted;
    game_->Frame(screen_.get(), 0.033f, &painted);
    PlatformDriver::Flip(display_);
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void RunTransition() {
    for (int i = 0; i < 300 && game_->IsTransitionRunning(); ++i) Frame();
  }

  void Screenshot(const char* name) {
    std::string path = std::string(QV_TEST_BINARY_DIR) + "/" + name + ".bmp";
    if (g_platformDriver && g_platformDriver->ops.SaveBMP) {
      g_platformDriver->ops.SaveBMP(screen_->GetSurface(), path.c_str());
    }
  }

  // Moves the X pointer and hands every motion the server reports to the
  // game, up to the one that arrives there.
  bool MovePointerTo(int x, int y) {
    WarpPointer(x, y);
    return PumpUntil([&](const DriverEvent& e) {
      if (e.type != kEventMouseMotion) return false;
      game_->DispatchEvent(Event(e));
      return e.motion.x == x && e.motion.y == y;
    });
  }

  std::unique_ptr<Game> game_;
};

TEST_F(FlowOnScreen, APendingCodeFadesTheLeaveDialogInOverTheDarkenedScreen) {
  // The main menu's backdrop, away from where the dialog will stand.
  const uint32_t before = Pixel(700, 60);
  Screenshot("flow-mainmenu");
  LeaveEyeSpy* leave = game_->GetLeaveSceneDialog();
  ASSERT_NE(leave, nullptr);
  Node* overlay = leave->GetOverlay();
  ASSERT_NE(overlay, nullptr);

  FlowTestAccess::Pending(*game_) = 7;
  game_->FadeToBlack(nullptr, nullptr);  // some fade that completes
  game_->SetTransitionDelay(0.0f);
  RunTransition();
  FlowTestAccess::Pending(*game_) = 7;
  Game::OnTransitionDone(game_.get());
  ASSERT_EQ(game_->GetTransitionKind(), Game::kTransitionElement);
  RunFrames(3);
  Screenshot("flow-dialog-fading-in");
  const uint32_t during = Pixel(700, 60);
  // Darkened by the dialog's veil while it fades in.
  EXPECT_LT(Red(during) + Green(during) + Blue(during), Red(before) + Green(before) + Blue(before));
  EXPECT_NEAR(Red(during), Red(before) * 90 / 255, 3);

  RunTransition();
  EXPECT_EQ(game_->GetDialogState(), Game::kDialogOpen);
  EXPECT_TRUE(overlay->HasFlags(kFlagsShown));
  // Still darkened: nothing made the screen dirty since the last frame of
  // the fade.
  EXPECT_NEAR(Red(Pixel(700, 60)), Red(before) * 90 / 255, 3);
  Screenshot("flow-dialog-open");
}

TEST_F(FlowOnScreen, ThePointerOverADialogButtonShowsItsHoverPicture) {
  LeaveEyeSpy* leave = game_->GetLeaveSceneDialog();
  ASSERT_NE(leave, nullptr);
  game_->ShowDialog(leave, 4);
  RunTransition();
  ASSERT_EQ(game_->GetDialogState(), Game::kDialogOpen);
  // SDL's blended blits leave the element layer's alpha at 0, so textured
  // parts of a fading element never reach the screen: the open dialog is
  // repainted from the tree before its button is looked at.
  game_->GetRoot()->InvalidateAll();
  Frame();
  auto* overlay = static_cast<Container*>(leave->GetOverlay());
  Rect panel;
  overlay->GetBounds(panel, false);
  // The leave button (223), the overlay's first button.
  Button* leaveButton = nullptr;
  for (int32_t i = 0; i < overlay->GetChildCount() && !leaveButton; ++i) {
    Control* child = overlay->GetChild(i);
    if (child && child->IsA(kTypeButton)) leaveButton = static_cast<Button*>(child);
  }
  ASSERT_NE(leaveButton, nullptr);
  Rect b;
  leaveButton->GetBounds(b, false);
  const int x = panel.x + b.x + b.width / 2;
  const int y = panel.y + b.y + b.height / 2;
  // A point of the button's face clear of its caption.
  const int faceX = panel.x + b.x + 8;

  ASSERT_TRUE(MovePointerTo(700, 560));
  RunFrames(2);
  const uint32_t normal = Pixel(faceX, y);
  ASSERT_TRUE(MovePointerTo(x, y));
  EXPECT_EQ(leaveButton->GetState(), Button::kHover);
  RunFrames(2);
  Screenshot("flow-button-hover");
  const uint32_t hover = Pixel(faceX, y);
  EXPECT_NE(hover, normal);
  EXPECT_GT(Red(hover), Red(normal));  // the hover picture is the lighter one

  ASSERT_TRUE(MovePointerTo(700, 560));
  EXPECT_EQ(leaveButton->GetState(), Button::kNormal);
  RunFrames(2);
  EXPECT_EQ(Pixel(faceX, y), normal);
}

}  // namespace
