// The demo's environment document, loaded and bound by the game object from
// the packed resource library, drawn through the game's own frame by the SDL
// driver on a private X server, and read back from the X screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "driver/PlatformDriver.h"
#include "driver/ResourceSource.h"
#include "framework/controls/Image.h"
#include "framework/core/Document.h"
#include "framework/render/Cursor.h"
#include "framework/render/Texture.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/elements/LeaveDialog.h"
#include "game/elements/MainMenu.h"
#include "platform/audio/AudioDevice.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/DemoSources.h"

namespace {

class EnvironmentOnScreen : public ScreenWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NE(TestXServer(), nullptr);
    ASSERT_NO_FATAL_FAILURE(demo_.Open());
    ASSERT_TRUE(AudioDevice::StartWithoutOutput(44100, false));
    ASSERT_NO_FATAL_FAILURE(OpenWindow("environment"));
    PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);  // as the program does
    ASSERT_NO_FATAL_FAILURE(ConnectProbe());
  }

  void TearDown() override {
    CloseWindow();
    AudioDevice::Stop();
    demo_.Close();
  }

  void Draw(Game& game, float seconds = 0.0f) {
    game.GetRoot()->InvalidateAll();
    game.Frame(screen_.get(), seconds, nullptr);
    PlatformDriver::Flip(display_);
  }

  static uint32_t TexturePixel(const Texture& texture, int x, int y) {
    return uint32_t(texture.GetPixelComponent(x, y, 0)) << 16 |
           uint32_t(texture.GetPixelComponent(x, y, 1)) << 8 | texture.GetPixelComponent(x, y, 2);
  }

  DemoSources demo_;
};

TEST_F(EnvironmentOnScreen, TheMainMenuIsBoundAndDrawnFromTheDemoLibrary) {
  Game game;
  game.LoadEnvironment();
  Node* root = game.GetEnvironmentRoot();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(game.GetEnvironmentFile(), "envs.qve");

  // Every dialog number exists in the document, so the numbering holds.
  EXPECT_EQ(FindAll<LeaveDialog>(root).GetCount(), 68);
  ASSERT_NE(game.GetWindowedModeButton(), nullptr);
  ASSERT_NE(game.GetCursorElement(), nullptr);
  EXPECT_EQ(game.GetCursorElement()->GetParent(), nullptr);  // taken out of the tree

  MainMenu* menu = FindFirst<MainMenu>(root);
  ASSERT_NE(menu, nullptr);
  Image* backdrop = FindFirst<Image>(menu);
  ASSERT_NE(backdrop, nullptr);
  ASSERT_NE(backdrop->GetTexture(), nullptr);

  // Screens start hidden: the main menu comes with its mode, faded in.
  EXPECT_FALSE(menu->HasFlags(kFlagRender));
  game.SetMode(Game::kModeMainMenu);
  for (int i = 0; i < 200 && game.IsTransitionRunning(); ++i) Draw(game, 0.1f);
  EXPECT_FALSE(game.IsTransitionRunning());
  Draw(game);
  // The backdrop's own pixels reach the screen at points clear of its buttons.
  const struct { int x, y; } points[] = {{150, 100}, {650, 200}, {700, 400}, {100, 590}, {560, 590}};
  for (const auto& p : points) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    EXPECT_EQ(Pixel(p.x, p.y), TexturePixel(*backdrop->GetTexture(), p.x, p.y));
  }
  // The windowed-mode button is hidden in a window: the backdrop shows there.
  Image* button = game.GetWindowedModeButton();
  Rect b;
  button->GetBounds(b, true);
  EXPECT_EQ(Pixel(b.x + b.width / 2, b.y + 2),
            TexturePixel(*backdrop->GetTexture(), b.x + b.width / 2, b.y + 2));

  // Unbinding takes the whole environment off the root document.
  game.UnbindUi();
  EXPECT_EQ(game.GetEnvironmentRoot(), nullptr);
  EXPECT_EQ(game.GetWindowedModeButton(), nullptr);
  EXPECT_EQ(game.GetRoot()->GetChildCount(), 0);
}

}  // namespace
