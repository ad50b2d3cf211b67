// The demo's environment document, loaded and bound by the game object from
// the packed resource library, drawn through the game's own frame by the SDL
// driver on a private X server, and read back from the X screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "driver/PlatformDriver.h"
#include "driver/ResourceSource.h"
#include "framework/controls/Image.h"
#include "framework/core/Document.h"
#include "framework/render/Cursor.h"
#include "framework/render/Texture.h"
#include "game/app/Game.h"
#include "game/elements/PlayerProfile.h"
#include "framework/core/Event.h"
#include "game/app/GameFinders.h"
#include "game/elements/AllButton.h"
#include "game/elements/LeaveDialog.h"
#include "game/elements/MainMenu.h"
#include "platform/audio/AudioDevice.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/DemoScene.h"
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

// The first object of a scene's layout file that is a set of its own: its
// rectangle and the point opaque in it and in no other object.
bool LoneObject(const std::string& scene, Rect* place, int* clickX, int* clickY) {
  std::ifstream in(std::string(QV_DEMO_LAYOUT_DIR) + "/scene_" + scene + ".layout");
  struct Object {
    int set;
    Rect place;
    int x, y;
  };
  std::vector<Object> objects;
  std::map<int, int> perSet;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string kind, id;
    Object o;
    if (!(words >> kind) || kind != "object") continue;
    if (words >> id >> o.set >> o.place.x >> o.place.y >> o.place.width >> o.place.height >> o.x >> o.y) {
      objects.push_back(o);
      ++perSet[o.set];
    }
  }
  for (const Object& o : objects)
    if (perSet[o.set] == 1) {
      *place = o.place;
      *clickX = o.x;
      *clickY = o.y;
      return true;
    }
  return false;
}

using demo_scene::Changed;

// A demo scene entered in its mode: a click on an object's point finds it
// (it rises out of the picture), a click on a clear corner shows the miss.
TEST_F(EnvironmentOnScreen, ASceneFindsAnObjectAndShowsAMiss) {
  Rect object;
  int clickX = 0, clickY = 0;
  ASSERT_TRUE(LoneObject("cafe", &object, &clickX, &clickY));
  Game game;
  game.LoadEnvironment();
  PlayerProfile profile;
  ASSERT_NO_FATAL_FAILURE(
      demo_scene::Enter(game, &profile, "cafe", [&](float seconds) { Draw(game, seconds); }));

  auto grab = [this](int x, int y, int w, int h) {
    std::vector<uint32_t> pixels;
    for (int j = 0; j < h; j += 2)
      for (int i = 0; i < w; i += 2) pixels.push_back(Pixel(x + i, y + j));
    return pixels;
  };
  auto click = [&game](int x, int y) { demo_scene::Click(game, x, y); };
  // A find: the picture rises out of its place and the scenery shows there.
  const std::vector<uint32_t> placeBefore = grab(object.x, object.y, object.width, object.height);
  click(clickX, clickY);
  for (int i = 0; i < 40; ++i) Draw(game, 0.05f);
  const std::vector<uint32_t> placeAfter = grab(object.x, object.y, object.width, object.height);
  EXPECT_GT(Changed(placeBefore, placeAfter), 20);

  // A clear corner of the object's rectangle is scenery: a miss, whose
  // effect is drawn where the click was.
  const int missX = object.x, missY = object.y;
  const std::vector<uint32_t> before = grab(missX - 20, missY - 20, 40, 40);
  click(missX, missY);
  Draw(game, 0.05f);
  Draw(game, 0.05f);
  const std::vector<uint32_t> after = grab(missX - 20, missY - 20, 40, 40);
  EXPECT_GT(Changed(before, after), 5);
  DemoGameAccess::SetProfile(game, nullptr);
}

}  // namespace
