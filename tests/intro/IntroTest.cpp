// The intro driven frame by frame under the dummy video driver: the logo
// chain's pending actions, the main-menu music at the last logo, the press
// that ends only the last wait, the version written into the first logo,
// and a chain that reaches the main menu whatever of its document is missing.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "driver/PlatformDriver.h"
#include "driver/ResourceSource.h"
#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/controls/MusicPlayer.h"
#include "framework/controls/MusicTrack.h"
#include "framework/core/Document.h"
#include "framework/core/Event.h"
#include "framework/render/Texture.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"

class IntroTestAccess {
 public:
  static int Pending(Game& g) { return g.pendingAction_; }
  static Node*& StartupRoot(Game& g) { return g.startupRoot_; }
  static Image* Logo(Game& g, int i) { return g.logos_[i]; }
  static void UseStartup(Game& g, Node* root) {
    delete g.startupRoot_;
    g.startupRoot_ = root;
    for (int i = 0; i < 4; ++i) g.logos_[i] = root ? FindNth<Image>(root, i) : nullptr;
    g.versionLabel_ = root ? FindNth<Label>(root, 0) : nullptr;
  }
};

namespace {

const float kFrame = 0.1f;
const int kFrameLimit = 2000;

class IntroTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_NE(SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE), nullptr) << SDL_GetError();
    PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);
    char folder[4096];
    ASSERT_NE(getcwd(folder, sizeof folder), nullptr);
    folder_ = folder;
    AddDirectorySource("std");
    ASSERT_EQ(AddLibrarySource("res", QV_DEMO_GAME_DIR "/Resources.dll"), 1);
    SetCurrentSource("res");
    screen_.reset(new Texture());
    screen_->Resize(800, 600, 0);
  }
  void TearDown() override {
    screen_.reset();
    RemoveSource("res");
    RemoveSource("std");
    SDL_Quit();
    ASSERT_EQ(chdir(folder_.c_str()), 0);
  }

  // One frame; the pending action is recorded when it changes.
  void Step(Game& game) {
    game.Frame(screen_.get(), kFrame, nullptr);
    int pending = IntroTestAccess::Pending(game);
    if (actions_.empty() || actions_.back() != pending) actions_.push_back(pending);
  }
  // Frames until the main menu is the mode and no transition runs; the
  // number of frames it took, or -1.
  int RunToMenu(Game& game) {
    for (int i = 0; i < kFrameLimit; ++i) {
      Step(game);
      if (game.GetMode() == Game::kModeMainMenu && !game.IsTransitionRunning()) return i + 1;
    }
    return -1;
  }
  int RunUntilPending(Game& game, int code) {
    for (int i = 0; i < kFrameLimit; ++i) {
      if (IntroTestAccess::Pending(game) == code) return i;
      Step(game);
    }
    return -1;
  }
  static void Press(Game& game) {
    Event press;
    press.type = Event::kMouseButtonDown;
    press.button.button = Event::kButtonLeft;
    press.button.x = 400;
    press.button.y = 300;
    game.DispatchEvent(press);
  }

  std::unique_ptr<Texture> screen_;
  std::vector<int> actions_;
  std::string folder_;
};

TEST_F(IntroTest, TheChainRunsItsActionsAndEndsOnTheMainMenuWithItsMusic) {
  Game game;
  game.InitAudioAndBuffers();
  game.LoadGameStart();
  ASSERT_NE(IntroTestAccess::StartupRoot(game), nullptr);
  game.StartIntro();
  EXPECT_FLOAT_EQ(game.GetTransitionStep(), 0.2f);  // the first fade keeps the start step

  ASSERT_GE(RunUntilPending(game, 27), 0);
  // The last logo brings the main-menu music before the main menu.
  EXPECT_EQ(game.GetMode(), Game::kModeNone);
  EXPECT_EQ(game.GetMusicKind(), 1);
  ASSERT_NE(game.GetMusicPlayer(), nullptr);
  ASSERT_NE(game.GetMusicPlayer()->GetIncomingTrack(), nullptr);
  EXPECT_EQ(game.GetMusicPlayer()->GetIncomingTrack()->GetName(), "mainmenu");

  ASSERT_GT(RunToMenu(game), 0);
  const std::vector<int> chain = {31, 32, 66, 67, 29, 30, 33, 27, 26};
  ASSERT_GE(actions_.size(), chain.size());
  EXPECT_EQ(std::vector<int>(actions_.begin(), actions_.begin() + chain.size()), chain);
  EXPECT_NE(game.GetEnvironmentRoot(), nullptr);
  EXPECT_EQ(IntroTestAccess::StartupRoot(game), nullptr);  // deleted at the end
  EXPECT_EQ(game.GetRememberedLevel(), 3);
  EXPECT_FLOAT_EQ(game.GetTransitionStep(), 0.05f);
}

// Frames from the last logo's fade-in end to the main menu, with or without a
// press during its wait; a press during an earlier wait changes nothing.
TEST_F(IntroTest, APressEndsOnlyTheLastWait) {
  int frames[2] = {0, 0};
  for (int pressed = 0; pressed < 2; ++pressed) {
    SCOPED_TRACE(pressed ? "pressed" : "waited");
    Game game;
    game.InitAudioAndBuffers();
    game.LoadGameStart();
    game.StartIntro();
    ASSERT_GE(RunUntilPending(game, 32), 0);
    // The first logo's wait: the press is dropped while the fade waits.
    ASSERT_GE(RunUntilPending(game, 66), 0);
    float delay = game.GetTransitionDelay();
    ASSERT_GT(delay, 1.0f);
    Press(game);
    EXPECT_FLOAT_EQ(game.GetTransitionDelay(), delay);

    ASSERT_GE(RunUntilPending(game, 26), 0);
    EXPECT_TRUE(game.GetIntroFlag());
    EXPECT_GT(game.GetTransitionDelay(), 2.0f);
    if (pressed) {
      Press(game);
      EXPECT_FALSE(game.GetIntroFlag());
      EXPECT_EQ(game.GetTransitionDelay(), 0.0f);
    }
    frames[pressed] = RunToMenu(game);
    ASSERT_GT(frames[pressed], 0);
  }
  // The 2.5-second wait is 25 frames of 0.1 s.
  EXPECT_GE(frames[0] - frames[1], 24);
}

TEST_F(IntroTest, TheVersionIsWrittenIntoTheFirstLogo) {
  Game game;
  game.InitAudioAndBuffers();
  game.SetVersionParts(VersionParts{1, 2, 3, 4});
  game.LoadGameStart();
  Image* logo0 = IntroTestAccess::Logo(game, 0);
  ASSERT_NE(logo0, nullptr);
  Texture* texture = logo0->GetTexture();
  ASSERT_NE(texture, nullptr);
  Label* label = FindNth<Label>(IntroTestAccess::StartupRoot(game), 0);
  ASSERT_NE(label, nullptr);
  Rect place;
  label->GetBounds(place, false);
  // The caption is right-aligned: it ends at the label's x.
  const int left = place.x - 160, top = place.y - 20;
  std::vector<uint8_t> before;
  for (int y = top; y < place.y + 10; ++y)
    for (int x = left; x < place.x; ++x) before.push_back(texture->GetPixelComponent(x, y, 0));

  game.StartIntro();
  ASSERT_GE(RunUntilPending(game, 30), 0);
  EXPECT_EQ(label->GetCaption(), "V1.2.3.4");
  int changed = 0;
  size_t i = 0;
  for (int y = top; y < place.y + 10; ++y)
    for (int x = left; x < place.x; ++x) changed += texture->GetPixelComponent(x, y, 0) != before[i++];
  EXPECT_GT(changed, 20);
  EXPECT_EQ(FormatVersion(VersionParts{65535, 0, 7, 10}), "V65535.0.7.10");
}

// A start-up document built here: one image per size given, each with a
// texture of that size (0 for no texture at all).
struct LogoSize {
  int width, height;
};

Node* MakeStartup(const std::vector<LogoSize>& logos) {
  Document* root = new Document();
  for (const LogoSize& size : logos) {
    Image* image = new Image();
    if (size.width >= 0) {
      Texture* texture = new Texture();
      if (size.width > 0) texture->Resize(size.width, size.height, 0);
      root->AddChild(texture);
      image->SetTexture(texture);
    }
    root->AddChild(image);
  }
  return root;
}

TEST_F(IntroTest, ACentredLogoTakesTheMiddleOfTheScreen) {
  Game game;
  game.InitAudioAndBuffers();
  IntroTestAccess::UseStartup(game, MakeStartup({{800, 600}, {400, 300}, {100, 50}, {800, 600}}));
  game.StartIntro();
  ASSERT_GE(RunUntilPending(game, 32), 0);
  Rect bounds;
  IntroTestAccess::Logo(game, 1)->GetBounds(bounds, false);
  EXPECT_EQ(bounds.x, 200);
  EXPECT_EQ(bounds.y, 150);
}

// Whatever is missing, the chain goes on to the main menu with the
// environment bound.
TEST_F(IntroTest, AMissingPieceNeverStopsTheChain) {
  const struct Case {
    const char* what;
    bool document;
    std::vector<LogoSize> logos;  // width -1: an image without a texture
  } cases[] = {
      {"no start-up document", false, {}},
      {"no second logo onwards", true, {{800, 600}}},
      {"third logo without a texture", true, {{800, 600}, {100, 100}, {-1, 0}, {800, 600}}},
      {"second logo of size 0", true, {{800, 600}, {0, 0}, {100, 100}, {800, 600}}},
      {"first logo without a texture", true, {{-1, 0}, {100, 100}, {100, 100}, {800, 600}}},
      {"no last logo", true, {{800, 600}, {100, 100}, {100, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game game;
    game.InitAudioAndBuffers();
    IntroTestAccess::UseStartup(game, c.document ? MakeStartup(c.logos) : nullptr);
    game.StartIntro();
    EXPECT_GT(RunToMenu(game), 0);
    EXPECT_NE(game.GetEnvironmentRoot(), nullptr);
    EXPECT_EQ(IntroTestAccess::StartupRoot(game), nullptr);
  }
}

// Without its environment the game cannot show a screen: it asks to quit
// with a failure instead of idling on black.
TEST_F(IntroTest, AMissingEnvironmentEndsTheProgramWithAFailure) {
  RemoveSource("res");
  Game game;
  game.LoadEnvironment();
  EXPECT_EQ(game.GetEnvironmentRoot(), nullptr);
  EXPECT_TRUE(game.IsQuitting());
  EXPECT_EQ(game.GetExitStatus(), 1);
}

}  // namespace
