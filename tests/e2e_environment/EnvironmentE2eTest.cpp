// The demo's environment document, loaded and bound by the game object from
// the packed resource library, drawn through the game's own frame by the SDL
// driver on a private X server, and read back from the X screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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
#include "game/elements/EyeSpyArea.h"
#include "game/elements/EyeSpyImage.h"
#include "game/elements/EyeSpyPlaylist.h"
#include "game/elements/EyeSpySet.h"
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

// A scene as the demo's art tool laid it out, in screen coordinates: the
// key's rectangle and every object's rectangle and a point opaque in it and
// in no other object.
struct LayoutObject {
  std::string id;
  Rect place;
  int clickX = 0, clickY = 0;
};
struct SceneLayout {
  Rect key;
  std::vector<LayoutObject> objects;
  // The object laid out at the rectangle, or null.
  const LayoutObject* At(const Rect& r) const {
    for (const LayoutObject& o : objects)
      if (o.place.x == r.x && o.place.y == r.y && o.place.width == r.width &&
          o.place.height == r.height)
        return &o;
    return nullptr;
  }
};

bool ReadLayout(const std::string& scene, SceneLayout* layout) {
  std::ifstream in(std::string(QV_DEMO_LAYOUT_DIR) + "/scene_" + scene + ".layout");
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "key") {
      Rect& k = layout->key;
      words >> k.x >> k.y >> k.width >> k.height;
    } else if (kind == "object") {
      LayoutObject o;
      int set = 0;
      if (words >> o.id >> set >> o.place.x >> o.place.y >> o.place.width >> o.place.height >>
          o.clickX >> o.clickY)
        layout->objects.push_back(o);
    }
  }
  return !layout->objects.empty();
}

bool Inside(const Rect& r, int x, int y) {
  return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
}

using demo_scene::Changed;

// A demo scene in its mode, painted frame by frame as the program paints:
// only what changed, 50 ms of game time a frame. Every wait is on the screen
// or the scene's own state, bounded by a number of frames far above what the
// step takes (frames are not tied to the clock, so a loaded machine only
// makes them slower).
class SceneOnScreen : public EnvironmentOnScreen {
 protected:
  // 30 s of game time: far above what any step here takes.
  static constexpr int kManyFrames = 600;

  void Step() {
    game_->Frame(screen_.get(), 0.05f, nullptr);
    PlatformDriver::Flip(display_);
  }

  // Steps until done answers true after a frame; false when it never did.
  template <typename Done>
  bool StepUntil(Done done, int frames = kManyFrames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      if (done()) return true;
    }
    return false;
  }

  // The window rectangle as the X server shows it, row by row, 0xRRGGBB.
  std::vector<uint32_t> Grab(const Rect& r) {
    std::vector<uint32_t> pixels;
    XSync(probe_->connection(), 0);
    XlibDisplay* x = probe_->connection();
    XImage* image = XGetImage(x, DefaultRootWindow(x), originX_ + r.x, originY_ + r.y, r.width,
                              r.height, AllPlanes, ZPixmap);
    if (image == nullptr) {
      ADD_FAILURE() << "no image of " << r.x << "," << r.y;
      return pixels;
    }
    for (int j = 0; j < r.height; ++j)
      for (int i = 0; i < r.width; ++i) {
        unsigned long p = XGetPixel(image, i, j);
        pixels.push_back(uint32_t(((p & image->red_mask) >> 16) << 16 |
                                  ((p & image->green_mask) >> 8) << 8 | (p & image->blue_mask)));
      }
    XDestroyImage(image);
    return pixels;
  }

  void Click(int x, int y) { demo_scene::Click(*game_, x, y); }

  // Loads the scene with a fresh profile (a first visit: a new list, the
  // tutorial notice), enters its mode, closes the notice and waits until
  // every listed set's row shows its name.
  void EnterScene(const std::string& scene) {
    ASSERT_TRUE(ReadLayout(scene, &layout_));
    game_->LoadEnvironment();
    ASSERT_NE(game_->GetEnvironmentRoot(), nullptr);
    DemoGameAccess::SetProfile(*game_, &profile_);
    game_->LoadSceneByName(scene);
    game_->SetMode(Game::kModeEyeSpy);
    area_ = FindFirst<EyeSpyArea>(game_->GetEnvironmentRoot());
    ASSERT_NE(area_, nullptr);
    ASSERT_NE(area_->GetPlaylist(), nullptr);
    for (Image* image : FindAll<Image>(area_)) {
      Rect b;
      image->GetBounds(b, true);
      if (image->GetType() == kTypeImage && b.x == 0 && b.y == 0 && b.width == 150) {
        backdrop_ = image->GetTexture();
      }
    }
    ASSERT_NE(backdrop_, nullptr) << "no backdrop under the item list";
    // The fade-in, then the list's own fade; the area plays once the last
    // set is in, which brings the first scene's notice.
    ASSERT_TRUE(StepUntil([&] {
      return !game_->IsTransitionRunning() && area_->GetState() == EyeSpyArea::kStatePlay;
    }));
    ASSERT_EQ(game_->GetMode(), Game::kModeEyeSpy);
    ASSERT_NE(game_->GetDialog(52), nullptr);
    Node* notice = game_->GetDialog(52)->GetOverlay();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->HasFlags(kFlagRender)) << "no tutorial notice on a first visit";
    AllButton* ok = FindFirst<AllButton>(notice);
    ASSERT_NE(ok, nullptr);
    Rect b;
    ok->GetBounds(b, true);
    Click(b.x + b.width / 2, b.y + b.height / 2);
    ASSERT_TRUE(StepUntil(
        [&] { return !game_->IsTransitionRunning() && !notice->HasFlags(kFlagRender); }));
    EyeSpyPlaylist* list = area_->GetPlaylist();
    ASSERT_EQ(list->GetVisibleCount(),
              std::min(list->GetChildCount(), int32_t(EyeSpyPlaylist::kVisibleSets)));
    ASSERT_TRUE(StepUntil([&] {
      for (EyeSpySet* set : list->GetVisibleSets())
        if (Unlike(Row(set)) < kTextPixels) return false;
      return true;
    })) << "the item list does not show every set";
    ExpectListAsFreshlyPainted();
  }

  // The list's rows as painted frame by frame look like a fresh paint of
  // the whole screen: nothing stale is left there. A picture that came
  // through a transition's capture may differ by a rounding step. For a
  // quiet list only (the extra frame updates too).
  void ExpectListAsFreshlyPainted() {
    const Rect rows(0, EyeSpyPlaylist::kListTop, 150, 34 * EyeSpyPlaylist::kVisibleSets);
    const std::vector<uint32_t> shown = Grab(rows);
    game_->GetRoot()->InvalidateAll();
    Step();
    const std::vector<uint32_t> fresh = Grab(rows);
    int stale = 0;
    for (size_t i = 0; i < shown.size() && i < fresh.size(); ++i) {
      for (int shift : {0, 8, 16}) {
        int a = int(shown[i] >> shift & 0xFF), b = int(fresh[i] >> shift & 0xFF);
        if (a - b > 4 || b - a > 4) {
          ++stale;
          break;
        }
      }
    }
    EXPECT_EQ(stale, 0) << "stale pixels in the item list";
  }

  // The set's row on the screen.
  static Rect Row(EyeSpySet* set) {
    Rect b;
    set->GetBounds(b, true);
    return b;
  }
  // The row of list entry i.
  static Rect Row(int i) {
    return Rect(2, EyeSpyPlaylist::kListTop + 34 * i, EyeSpySet::kWidth, 34);
  }
  // Pixels of the screen rectangle unlike the list's backdrop there; -1
  // without a picture of it.
  int Unlike(const Rect& r) {
    std::vector<uint32_t> shown = Grab(r);
    if (shown.size() != size_t(r.width) * size_t(r.height)) return -1;
    int n = 0;
    for (int j = 0; j < r.height; ++j)
      for (int i = 0; i < r.width; ++i)
        n += shown[size_t(j * r.width + i)] != TexturePixel(*backdrop_, r.x + i, r.y + j);
    return n;
  }
  // At least this many pixels of a row unlike the backdrop: a name.
  static constexpr int kTextPixels = 40;

  // The click point of each of the set's pictures, in key order.
  std::vector<const LayoutObject*> ObjectsOf(EyeSpySet* set) {
    std::vector<const LayoutObject*> objects;
    for (const auto& entry : set->GetPictures()) {
      Rect b;
      entry.second->GetBounds(b, true);
      const LayoutObject* o = layout_.At(b);
      EXPECT_NE(o, nullptr) << "a picture at " << b.x << "," << b.y << " is not in the layout";
      if (o) objects.push_back(o);
    }
    return objects;
  }

  // Finds the set's pictures one by one. Each find makes the set's row glow
  // at once, and its picture rises out of its place. A set stays listed,
  // with the next name in its row, until its last picture has gone; then
  // it fades out and leaves the list.
  void FindSet(EyeSpySet* set) {
    EyeSpyPlaylist* list = area_->GetPlaylist();
    const int listed = list->GetVisibleCount();
    std::vector<const LayoutObject*> objects = ObjectsOf(set);
    ASSERT_EQ(objects.size(), set->GetPictures().size());
    std::map<int32_t, EyeSpyImage*> pictures = set->GetPictures();
    auto picture = pictures.begin();
    for (size_t k = 0; k < objects.size(); ++k, ++picture) {
      const LayoutObject& o = *objects[k];
      SCOPED_TRACE(o.id);
      const bool last = k + 1 == objects.size();
      const Rect row = Row(set);
      const std::vector<uint32_t> rowBefore = Grab(row);
      const std::vector<uint32_t> placeBefore = Grab(o.place);
      Click(o.clickX, o.clickY);
      EXPECT_TRUE(picture->second->IsFound());
      EXPECT_TRUE(StepUntil([&] { return Changed(rowBefore, Grab(row)) > 100; }, 3))
          << "the found item's row does not glow";
      ASSERT_TRUE(StepUntil([&] { return picture->second->IsGone(); }))
          << "the picture never rises away";
      EXPECT_GT(Changed(placeBefore, Grab(o.place)), 20) << "the picture still shows in its place";
      if (last) break;
      // Gone, but its set has more to find: its row shows the next name
      // (the glow was over long before), and it stays listed well past the
      // three updates a fade-out takes.
      Step();
      EXPECT_GT(Changed(rowBefore, Grab(row)), kTextPixels)
          << "the row still shows the found name";
      EXPECT_GE(Unlike(row), kTextPixels);
      for (int i = 0; i < 20; ++i) Step();
      EXPECT_EQ(list->GetVisibleCount(), listed);
      EXPECT_GE(list->GetVisibleSets().Find(set), 0);
      EXPECT_EQ(Row(set).y, row.y);
    }
    ASSERT_TRUE(StepUntil([&] { return list->GetVisibleSets().Find(set) < 0; }))
        << "the set never leaves the list";
    EXPECT_EQ(list->GetVisibleCount(), listed - 1);
  }

  // The game with its sound settings and transition pictures, made as the
  // program makes them once the driver is up (without the pictures a
  // transition paints nothing and what changed under it stays stale).
  void SetUp() override {
    EnvironmentOnScreen::SetUp();
    if (HasFatalFailure()) return;
    game_.reset(new Game);
    game_->InitAudioAndBuffers();
    ASSERT_NE(game_->GetCaptureTexture()->GetSurface(), nullptr);
  }

  void TearDown() override {
    if (game_) DemoGameAccess::SetProfile(*game_, nullptr);
    game_.reset();
    EnvironmentOnScreen::TearDown();
  }

  std::unique_ptr<Game> game_;
  PlayerProfile profile_;
  SceneLayout layout_;
  EyeSpyArea* area_ = nullptr;
  const Texture* backdrop_ = nullptr;
};

// The list's last entry found: its row glows at the find, and once its set
// faded out the row shows only the backdrop while every other entry keeps
// its name. Then a click on clear scenery shows the miss effect there.
TEST_F(SceneOnScreen, TheLastEntryFoundLeavesItsRowEmptyAndAClearSpotShowsAMiss) {
  ASSERT_NO_FATAL_FAILURE(EnterScene("cafe"));
  EyeSpyPlaylist* list = area_->GetPlaylist();
  const int listed = list->GetVisibleCount();
  ASSERT_GE(listed, 2);
  EyeSpySet* lastSet = list->GetVisibleSet(listed - 1);
  SCOPED_TRACE(lastSet->GetName(0).GetCaption());
  ASSERT_NO_FATAL_FAILURE(FindSet(lastSet));
  EXPECT_TRUE(StepUntil([&] { return Unlike(Row(listed - 1)) == 0; }))
      << "the found item's name stays in its row";
  ExpectListAsFreshlyPainted();
  for (int i = 0; i + 1 < listed; ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_GE(Unlike(Row(i)), kTextPixels);
  }

  // A corner of an unfound object, clear of every object and the key: a
  // miss, whose effect is drawn where the click was.
  int missX = -1, missY = -1;
  for (const LayoutObject& o : layout_.objects) {
    const Rect& r = o.place;
    for (const auto& c :
         {std::make_pair(r.x, r.y), std::make_pair(r.x + r.width - 1, r.y + r.height - 1)}) {
      // Clear of the list and the window's edges by the effect's size.
      bool clear = missX < 0 && c.first >= 190 && c.first < 760 && c.second >= 40 &&
                   c.second < 560 && !Inside(layout_.key, c.first, c.second);
      for (const LayoutObject& other : layout_.objects)
        clear = clear && (&other == &o || !Inside(other.place, c.first, c.second));
      if (clear) {
        missX = c.first;
        missY = c.second;
      }
    }
  }
  ASSERT_GE(missX, 0) << "no clear corner in the scene";
  const Rect around(missX - 20, missY - 20, 40, 40);
  const std::vector<uint32_t> before = Grab(around);
  const int stillListed = list->GetVisibleCount();
  Click(missX, missY);
  EXPECT_TRUE(StepUntil([&] { return Changed(before, Grab(around)) > 5; }, 3)) << "no miss effect";
  EXPECT_EQ(list->GetVisibleCount(), stillListed);
}

// A set of two pictures: the first find leaves it listed under its second
// name; it leaves the list only when both are found, and the rows after it
// move up.
TEST_F(SceneOnScreen, ASetOfTwoPicturesStaysListedUntilBothAreFound) {
  ASSERT_NO_FATAL_FAILURE(EnterScene("cafe"));
  EyeSpyPlaylist* list = area_->GetPlaylist();
  EyeSpySet* pair = nullptr;
  for (EyeSpySet* set : list->GetVisibleSets())
    if (set->GetPictures().size() == 2) pair = set;
  ASSERT_NE(pair, nullptr) << "the cafe lists no set of two pictures";
  const int listed = list->GetVisibleCount();
  const int index = list->GetVisibleSets().Find(pair);
  ASSERT_NO_FATAL_FAILURE(FindSet(pair));
  // Every set after it now stands one row higher.
  for (int i = index; i + 1 < listed; ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_EQ(Row(list->GetVisibleSet(i)).y, Row(i).y);
  }
  EXPECT_TRUE(StepUntil([&] { return Unlike(Row(listed - 1)) == 0; }))
      << "the last row keeps a name";
  ExpectListAsFreshlyPainted();
}

}  // namespace
