// The game object with a fixture environment in a window on a private X
// server: a two-level set puts level 1's scene buttons on the map, the
// pointer over one gives it its hover look, a press on one loads its scene,
// and on the final level a drag round the clock's centre turns the hand
// half a turn backwards, after which four presses in order show the
// ticket. Input comes from the X server (pointer warps and button events
// sent to SDL's window); what is checked is the elements' state after the
// game's frames and what the server shows. The fixture's solid pictures and
// font strips are made at build time.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "driver/PlatformDriver.h"
#include "driver/ResourceSource.h"
#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/core/Event.h"
#include "framework/render/Texture.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/FinaleClock.h"
#include "game/elements/FinaleLevel.h"
#include "game/elements/Map.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/SceneButton.h"
#include "tests/app/TempFolder.h"
#include "tests/levels/LevelsTesting.h"
#include "tests/support/ScreenWindow.h"

namespace {

// The fixture's pictures, made at build time.
const char* const kPictures[] = {
    "bg.png",        "pin.png",      "pinhover.png", "glow_cafe.png", "glow_bar.png",
    "glow_garage.png", "glow_library.png", "glow2.png", "hand.png",   "result.png",
    "mark.png",      "ticket.png",   "fover.png",    "fup.png",       "scene_cafe.png",
    "scene_bar.png",
};

// The fixture's colours (the pictures' and the fonts' glyphs).
const uint32_t kBackground = 0x303030, kPin = 0xC00000, kPinHover = 0x00C000, kGlow = 0xC0C000,
               kGlow2 = 0xFFFFFF, kFontOver = 0xFF8000, kFontUp = 0x8080FF,
               kCafeScene = 0x804020, kBarScene = 0x208040;

// The scene documents a press on the map loads: one picture over the
// whole screen.
std::string SceneDocument(const std::string& name) {
  return "<xui><texture id='tscene' uri='scene_" + name + ".png'/>"
         "<qvx:eyespyobjects x='0' y='0'><image tex='tscene' x='0' y='0'/></qvx:eyespyobjects>"
         "<qvx:eyespyplaylist x='0' y='0'/></xui>";
}

bool CopyFile(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  std::ofstream out(to, std::ios::binary);
  out << in.rdbuf();
  return in.good() && out.good();
}

// A scene button with its glows, name and count; names and places given.
std::string SceneButtonXml(const std::string& name, int x, int y) {
  std::string gx = std::to_string(x - 8), gy = std::to_string(y - 8);
  return "<texture id='tg_" + name + "' uri='glow_" + name + ".png'/>"
         "<image id='glow_" + name + "' tex='tg_" + name + "' x='" + gx + "' y='" + gy + "'/>"
         "<image id='glow2_" + name + "' tex='tglow2' x='" + gx + "' y='" + gy +
         "' flags='traverse'/>"
         "<qvx:scenebutton id='sb_" + name + "' name='" + name + "' x='" + std::to_string(x) +
         "' y='" + std::to_string(y) + "' w='80' h='60' texnormal='tpin' texhover='tpinhover'"
         " texpushed='tpinhover' glow='glow_" + name + "' glow2='glow2_" + name +
         "' labelname='name_" + name + "' labelitemcount='count_" + name +
         "' fontover='fover' fontup='fup' fontlabelsml='fsml' fontlabellrg='flrg'/>"
         "<label id='name_" + name + "' caption='" + name + "' x='" + std::to_string(x) + "' y='" +
         std::to_string(y + 62) + "' w='80' h='20'/>"
         "<label id='count_" + name + "' caption='10' x='" + std::to_string(x + 60) + "' y='" +
         std::to_string(y) + "' w='20' h='20'/>";
}

std::string Environment() {
  std::string text =
      "<xui>"
      "<texture id='tbg' uri='bg.png'/><texture id='tpin' uri='pin.png'/>"
      "<texture id='tpinhover' uri='pinhover.png'/><texture id='tglow2' uri='glow2.png'/>"
      "<texture id='thand' uri='hand.png'/><texture id='tresult' uri='result.png'/>"
      "<texture id='tticket' uri='ticket.png'/>"
      "<texture id='tm1' uri='mark.png'/><texture id='tm2' uri='mark.png'/>"
      "<texture id='tm3' uri='mark.png'/><texture id='tm4' uri='mark.png'/>"
      "<texture id='tfover' uri='fover.png'/><texture id='tfup' uri='fup.png'/>"
      "<font id='fover' tex='tfover' characterset='abcefgilry'/>"
      "<font id='fup' tex='tfup' characterset='abcefgilry'/>"
      "<font id='fsml'/><font id='flrg'/>"
      "<cursor/>"
      "<qvx:map id='map' x='0' y='0' w='800' h='600' flags='traverse'>"
      "<image tex='tbg' x='0' y='0'/>";
  text += SceneButtonXml("cafe", 100, 100) + SceneButtonXml("bar", 140, 130) +
          SceneButtonXml("garage", 400, 100) + SceneButtonXml("library", 400, 300);
  text +=
      "</qvx:map>"
      "<qvx:finalelevel id='finale' x='0' y='0' w='800' h='600' flags='traverse'"
      " firstscene='scene1' ticket='ticket'>"
      "<container id='scene1' x='0' y='0' w='800' h='600'>"
      "<image tex='tbg' x='0' y='0'/>"
      "<image id='result' tex='tresult' x='600' y='500' flags='traverse'/>"
      "<image id='hand' tex='thand' x='291' y='193'/>"
      "<qvx:finaleclock id='clock' x='192' y='103' w='200' h='200' flevel='finale'"
      " image='result' largehand='hand'/>";
  for (int i = 1; i <= 4; ++i) {
    std::string n = std::to_string(i), x = std::to_string(500 + 40 * i);
    text += "<image id='mark" + n + "' tex='tm" + n + "' x='" + x + "' y='150' flags='traverse'/>"
            "<qvx:finalehotspot actiontype='counter' order='" + n + "' x='" + x +
            "' y='150' w='20' h='20' image='mark" + n + "' fclock='clock' flevel='finale'/>";
  }
  text +=
      "<image id='ticket' tex='tticket' x='300' y='480' flags='traverse'/>"
      "</container></qvx:finalelevel>"
      // The scene area the map's presses fill, and the fader of the
      // changes between the two.
      "<qvx:eyespyarea id='area' x='0' y='0' w='800' h='600' flags='traverse'>"
      "<container id='scene' x='0' y='0' w='800' h='600'>"
      "<qvx:eyespyobjects id='objects' x='0' y='0'/>"
      "<qvx:eyespyplaylist id='playlist' x='0' y='0'/>"
      "</container></qvx:eyespyarea>"
      "<qvx:screenfader id='fader' x='0' y='0' w='800' h='600' flags='traverse'/>"
      "</xui>";
  return text;
}

const char kLevels[] =
    "<xui><qvx:levels mode='seekfind'>"
    "<qvx:level scenes='cafe,bar' clue='1' objects='20' time='900'/>"
    "<qvx:level scenes='garage,library' clue='2' objects='20' time='900'/>"
    "</qvx:levels></xui>";

class LevelsOnScreen : public ScreenWindowTest {
 protected:
  void SetUp() override {
    if (!XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not installed: these tests need it";
    ASSERT_NE(TestXServer(), nullptr);
    char buffer[4096];
    previous_ = getcwd(buffer, sizeof buffer) ? buffer : "";
    for (const char* name : kPictures)
      ASSERT_TRUE(CopyFile(std::string(QV_LEVELS_DATA_DIR) + name, folder_.path() + name)) << name;
    std::ofstream(folder_.path() + "envs.qve") << Environment();
    std::ofstream(folder_.path() + "levels_1.xui") << kLevels;
    for (const char* name : {"cafe", "bar"})
      std::ofstream(folder_.path() + "scene_" + name + ".qvl") << SceneDocument(name);
    ASSERT_EQ(chdir(folder_.path().c_str()), 0);
    AddDirectorySource("fixture");
    SetCurrentSource("fixture");

    ASSERT_NO_FATAL_FAILURE(OpenWindow("levels"));
    PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);  // as the program does

    game_.reset(new Game);
    game_->InitAudioAndBuffers();  // the fades' screen buffers
    game_->BindUi(folder_.path() + "envs.qve");
    Node* root = game_->GetEnvironmentRoot();
    ASSERT_NE(root, nullptr);
    map_ = FindFirst<Map>(root);
    finale_ = FindFirst<FinaleLevel>(root);
    ASSERT_NE(map_, nullptr);
    ASSERT_NE(finale_, nullptr);
    LevelsTestAccess::SetProfile(*game_, &profile_);

    ASSERT_NO_FATAL_FAILURE(ConnectProbe(true));
  }

  void TearDown() override {
    if (IsSkipped()) return;
    if (game_) LevelsTestAccess::SetProfile(*game_, nullptr);  // the test's own
    game_.reset();
    CloseWindow();
    RemoveSource("fixture");
    if (chdir(previous_.c_str()) != 0) std::perror("chdir");
  }

  // Shows one screen root the way a mode change does.
  void ShowOnly(Node* shown) {
    map_->SetFlag(kFlagsShown, shown == map_);
    finale_->SetFlag(kFlagsShown, shown == finale_);
    game_->GetRoot()->InvalidateAll();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      game_->Frame(screen_.get(), 0.033f, nullptr);
      PlatformDriver::Flip(display_);
    }
  }

  // Runs frames until done answers true, at most the given number.
  bool FramesUntil(const std::function<bool()>& done, int most = 600) {
    for (int i = 0; i < most && !done(); ++i) Frames(1);
    return done();
  }

  // Waits without frames until the X server shows what done looks for
  // (the last frame may still be on its way), at most ten seconds.
  static bool ScreenShows(const std::function<bool()>& done) {
    for (int waited = 0; waited < 10000 && !done(); waited += 20)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return done();
  }

  // Whether every pixel of the window rectangle has the colour.
  bool All(int x, int y, int w, int h, uint32_t rgb) { return Count(x, y, w, h, rgb) == w * h; }

  // Level 1 on the map, entered the way the game enters it, with its fade
  // from black run to the end.
  void EnterMap() {
    profile_.SetLevel(1);
    game_->LoadLevels(false);
    LevelsTestAccess::SetFirstMapVisit(*game_, false);  // no briefing
    game_->SetMode(Game::kModeMap);
    ASSERT_EQ(game_->GetMode(), Game::kModeMap);
    ASSERT_TRUE(FramesUntil([&] { return !game_->IsTransitionRunning(); }));
  }

  // Hands the driver's events to the game until one of the kind arrives
  // at the point (or 5 seconds pass).
  bool Deliver(uint32_t type, int x, int y) {
    return DispatchUntil([this](const Event& event) { game_->DispatchEvent(event); }, type, x, y);
  }

  bool MovePointerTo(int x, int y) {
    pointerX_ = x;
    pointerY_ = y;
    WarpPointer(x, y);
    return Deliver(Event::kMouseMotion, x, y);
  }

  // A left button press or release where the pointer is, sent to the
  // window through the X server (SDL takes the pointer's place for it).
  bool Button(bool press) {
    int x = pointerX_, y = pointerY_;
    SendButton(InputWindow(), press, x, y);
    return Deliver(press ? Event::kMouseButtonDown : Event::kMouseButtonUp, x, y);
  }

  bool Click(int x, int y) { return MovePointerTo(x, y) && Button(true) && Button(false); }

  TempFolder folder_;
  std::string previous_;
  std::unique_ptr<Game> game_;
  PlayerProfile profile_;
  Map* map_ = nullptr;
  FinaleLevel* finale_ = nullptr;
  int pointerX_ = 0, pointerY_ = 0;
};

SceneButton* ButtonNamed(Map* map, const std::string& name) {
  for (int32_t i = 0; i < map->GetChildCount(); ++i) {
    Control* child = map->GetChild(i);
    if (child->IsA(kTypeSceneButton) && static_cast<SceneButton*>(child)->GetName() == name)
      return static_cast<SceneButton*>(child);
  }
  return nullptr;
}

TEST_F(LevelsOnScreen, MapShowsTheFirstLevelsScenesAndTheHoverLook) {
  profile_.SetLevel(1);
  game_->LoadLevels(false);
  ShowOnly(map_);
  Frames(2);
  for (const char* name : {"cafe", "bar"}) EXPECT_TRUE(Shown(ButtonNamed(map_, name))) << name;
  for (const char* name : {"garage", "library"})
    EXPECT_TRUE(Hidden(ButtonNamed(map_, name))) << name;
  SceneButton* bar = ButtonNamed(map_, "bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_LT(bar->GetImage(0)->GetAlpha(), 1.0f);  // pulsing

  // The game flags the top-most button under the pointer as hovered; the
  // pointer's motion then gives it the hover state and look.
  bar->SetHovered(true);
  ASSERT_TRUE(MovePointerTo(200, 180));
  EXPECT_EQ(bar->GetState(), Button::kHover);
  Frames(2);
  EXPECT_EQ(bar->GetImage(0)->GetAlpha(), 1.0f);
  EXPECT_TRUE(bar->GetImage(1)->HasFlags(kFlagUpdate | kFlagRender));
  EXPECT_EQ(bar->GetLabel(0)->GetFont(), bar->GetFont(2));
  // Cafe lies below: it takes no events and keeps its idle look.
  SceneButton* cafe = ButtonNamed(map_, "cafe");
  EXPECT_EQ(cafe->GetState(), Button::kNormal);
  EXPECT_FALSE(cafe->GetImage(1)->HasFlags(kFlagRender));
  EXPECT_EQ(cafe->GetLabel(0)->GetFont(), cafe->GetFont(3));

  ASSERT_TRUE(MovePointerTo(600, 500));
  EXPECT_EQ(bar->GetState(), Button::kNormal);
}

// Bar overlaps cafe and is drawn over it. Its glow (96x76 at 132,122) shows
// as an 8-pixel ring round the pin; the second glow is a 6-pixel strip on
// the glow's top edge; the name label (140,192 80x20) holds "bar".
TEST_F(LevelsOnScreen, TheRealPointerGivesTheTopMostMapButtonItsHoverLookOnScreen) {
  ASSERT_NO_FATAL_FAILURE(EnterMap());
  SceneButton* bar = ButtonNamed(map_, "bar");
  SceneButton* cafe = ButtonNamed(map_, "cafe");
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(cafe, nullptr);
  // A frame of the pulse well below full alpha.
  ASSERT_TRUE(FramesUntil([&] { return bar->GetImage(0)->GetAlpha() < 0.8f; }));
  ASSERT_FALSE(bar->IsHovered());

  struct Region {
    int x, y, w, h;
  };
  const Region barPin{145, 135, 50, 50}, barGlowRing{220, 128, 8, 64},
      barGlow2{132, 122, 96, 6}, barName{140, 192, 80, 20}, cafePin{102, 102, 28, 18},
      cafeGlow2{92, 92, 96, 6};
  auto count = [&](const Region& r, uint32_t rgb) { return Count(r.x, r.y, r.w, r.h, rgb); };
  auto all = [&](const Region& r, uint32_t rgb) { return All(r.x, r.y, r.w, r.h, rgb); };

  const int kNamePixels = 3 * 5 * 12;  // "bar": three whole 5x12 glyphs

  // The idle look: the pin, the pulsing glow blended with the background,
  // no second glow, the name in the idle font. Each look is waited for as a
  // whole, then its parts are checked one by one to tell what is missing.
  auto idle = [&] {
    return all(barPin, kPin) && count(barGlow2, kGlow2) == 0 &&
           count(barName, kFontOver) == 0 && count(barName, kFontUp) == kNamePixels;
  };
  EXPECT_TRUE(ScreenShows([&] {
    return idle() && count(barGlowRing, kGlow) == 0 && count(barGlowRing, kBackground) == 0;
  }));
  EXPECT_TRUE(all(barPin, kPin));
  EXPECT_EQ(count(barGlowRing, kGlow), 0);
  EXPECT_EQ(count(barGlowRing, kBackground), 0);
  EXPECT_EQ(count(barGlow2, kGlow2), 0);
  EXPECT_EQ(count(barName, kFontOver), 0);
  EXPECT_EQ(count(barName, kFontUp), kNamePixels);

  // Over the part the two buttons share: bar, the top-most, takes it.
  ASSERT_TRUE(MovePointerTo(170, 150));
  EXPECT_TRUE(bar->IsHovered());
  EXPECT_FALSE(cafe->IsHovered());
  Frames(2);
  EXPECT_TRUE(ScreenShows([&] {
    return all(barGlowRing, kGlow) && all(barGlow2, kGlow2) && all(barPin, kPinHover) &&
           count(barName, kFontOver) == kNamePixels && count(barName, kFontUp) == 0 &&
           all(cafePin, kPin) && count(cafeGlow2, kGlow2) == 0;
  }));
  EXPECT_TRUE(all(barGlowRing, kGlow)) << "glow not at full alpha";
  EXPECT_TRUE(all(barGlow2, kGlow2)) << "second glow not shown";
  EXPECT_TRUE(all(barPin, kPinHover));
  // The same name, glyph for glyph, in the hover font.
  EXPECT_EQ(count(barName, kFontOver), kNamePixels);
  EXPECT_EQ(count(barName, kFontUp), 0);
  // Cafe below keeps its idle look where bar leaves it uncovered.
  EXPECT_TRUE(all(cafePin, kPin));
  EXPECT_EQ(count(cafeGlow2, kGlow2), 0);

  // Off the buttons, bar goes back to its idle look.
  ASSERT_TRUE(MovePointerTo(600, 500));
  EXPECT_FALSE(bar->IsHovered());
  Frames(2);
  EXPECT_TRUE(ScreenShows(idle));
  EXPECT_EQ(count(barGlow2, kGlow2), 0);
  EXPECT_EQ(count(barName, kFontOver), 0);
  EXPECT_EQ(count(barName, kFontUp), kNamePixels);
}

TEST_F(LevelsOnScreen, APressOnAMapButtonLoadsItsSceneOnScreen) {
  ASSERT_NO_FATAL_FAILURE(EnterMap());
  ASSERT_TRUE(ScreenShows([&] { return All(300, 300, 100, 100, kBackground); }));
  // Cafe where bar does not cover it; the press follows the move with no
  // frame in between.
  ASSERT_TRUE(MovePointerTo(110, 110));
  ASSERT_TRUE(Button(true));
  EXPECT_EQ(ButtonNamed(map_, "cafe")->GetState(), Button::kPushed);
  ASSERT_TRUE(Button(false));
  // The click runs once its look has been drawn: the fade to black starts.
  ASSERT_TRUE(FramesUntil([&] { return game_->IsTransitionRunning(); }, 3)) << "no fade";

  ASSERT_TRUE(FramesUntil([&] {
    return game_->GetMode() == Game::kModeEyeSpy && !game_->IsTransitionRunning();
  }));
  EyeSpyArea* area = FindFirst<EyeSpyArea>(game_->GetEnvironmentRoot());
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->GetSceneName(), "cafe");
  EXPECT_TRUE(Hidden(map_));
  Frames(1);
  EXPECT_TRUE(ScreenShows([&] { return All(0, 0, 800, 600, kCafeScene); }))
      << "the cafe's picture is not on the screen";
  EXPECT_EQ(Count(0, 0, 800, 600, kBarScene), 0);
}

TEST_F(LevelsOnScreen, FinaleClockTurnsByARealDragAndTheCountersShowTheTicket) {
  finale_->Reset();
  ShowOnly(finale_);
  Frames(2);
  FinaleClock* clock = FindFirst<FinaleClock>(finale_);
  ASSERT_NE(clock, nullptr);
  Image* result = clock->GetImage();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->HasFlags(kFlagRender));

  ASSERT_TRUE(MovePointerTo(372, 203));
  ASSERT_TRUE(Button(true));
  EXPECT_EQ(clock->GetState(), FinaleClock::kDragging);
  // Round the centre (292, 203) towards falling hand positions: from
  // pointing right, up over twelve o'clock to pointing left.
  const double kPi = 3.14159265358979323846;
  for (int degrees = 5; degrees <= 185; degrees += 5) {
    double a = degrees * kPi / 180.0;
    int x = static_cast<int>(std::lround(292.0 + 80.0 * std::cos(a)));
    int y = static_cast<int>(std::lround(203.0 - 80.0 * std::sin(a)));
    ASSERT_TRUE(MovePointerTo(x, y)) << degrees;
    if (clock->GetState() == FinaleClock::kSolved) break;
  }
  EXPECT_EQ(clock->GetHandPosition(), 18);
  EXPECT_EQ(clock->GetState(), FinaleClock::kSolved);
  EXPECT_EQ(clock->GetLargeHand()->GetStoredBounds().x, 248);
  ASSERT_TRUE(Button(false));
  Frames(2);
  EXPECT_TRUE(Shown(result));

  Image* ticket = finale_->GetTicket();
  ASSERT_NE(ticket, nullptr);
  EXPECT_FALSE(ticket->HasFlags(kFlagRender));
  for (int i = 1; i <= 4; ++i) ASSERT_TRUE(Click(510 + 40 * i, 160)) << i;
  EXPECT_EQ(finale_->GetOrderCounter(), 4);
  Frames(2);
  EXPECT_TRUE(ticket->HasFlags(kFlagUpdate | kFlagRender));
  EXPECT_EQ(finale_->GetState(), 1);
}

}  // namespace
