// The demo's scenes in the demo's environment, read from the packed
// library as the program reads them: every listed picture is found on one
// of its painted pixels, a clear pixel of a picture is a miss, the key is
// picked on its painted middle.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "driver/PlatformDriver.h"
#include "driver/ResourceSource.h"
#include "framework/render/Texture.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/elements/EyeSpyAnimation.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/EyeSpyImage.h"
#include "game/elements/EyeSpyPlaylist.h"
#include "game/elements/EyeSpySet.h"
#include "game/elements/Key.h"
#include "tests/eyespy/SceneFixture.h"
#include "tests/support/DemoSources.h"

namespace {

class DemoSceneTest : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(demo_.Open());
    game_.reset(new Game);
    game_->BindUi("envs.qve");
    area_ = FindFirst<EyeSpyArea>(game_->GetRoot());
    ASSERT_NE(area_, nullptr);
  }
  void TearDown() override {
    game_.reset();
    demo_.Close();
  }

  std::unique_ptr<Game> game_;
  EyeSpyArea* area_ = nullptr;

 private:
  DemoSources demo_;
};

// A pixel of the picture whose alpha is (or is not) above zero, in the
// picture's own coordinates; false when there is none.
bool FindPixel(EyeSpyImage* picture, bool painted, int* x, int* y) {
  Texture* texture = picture->GetTexture();
  if (!texture) return false;
  for (int py = 0; py < texture->GetHeight(); ++py)
    for (int px = 0; px < texture->GetWidth(); ++px)
      if ((texture->GetPixelComponent(px, py, 3) > 0) == painted) {
        *x = px;
        *y = py;
        return true;
      }
  return false;
}

}  // namespace

TEST_P(DemoSceneTest, EveryListedPictureIsFoundOnItsPaintedPixels) {
  const std::string scene = GetParam();
  game_->LoadSceneByName(scene);
  EyeSpyPlaylist* list = area_->GetPlaylist();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetChildCount(), 10);
  area_->StartItemList();
  area_->SetState(EyeSpyArea::kStatePlay);
  ASSERT_EQ(list->GetVisibleCount(), 10);
  ASSERT_NE(area_->GetHintAnimation(), nullptr);
  ASSERT_NE(area_->GetFoundEffect(), nullptr);
  ASSERT_NE(area_->GetMissEffect(), nullptr);
  ASSERT_NE(area_->GetNameEffect(), nullptr);
  ASSERT_NE(area_->GetArrow(), nullptr);
  for (int i = 0; i < EyeSpyArea::kSoundCount; ++i) EXPECT_NE(area_->GetSound(i), nullptr) << i;

  // A clear pixel of the first picture is a miss: a puff is added.
  EyeSpyImage* first = list->GetVisibleSet(0)->GetPictures()[0];
  int cx = 0, cy = 0;
  ASSERT_TRUE(FindPixel(first, false, &cx, &cy));
  Rect b;
  first->GetBounds(b, false);
  Container* host = static_cast<Container*>(area_->GetMissEffect()->GetParent());
  int effects = host->GetChildCount();
  EXPECT_TRUE(area_->HandleEvent(ButtonDown(b.x + cx, b.y + cy)));
  EXPECT_EQ(host->GetChildCount(), effects + 1);
  EXPECT_FALSE(first->IsFound());

  std::set<std::string> names;
  for (int i = 0; i < list->GetVisibleCount(); ++i) {
    EyeSpySet* set = list->GetVisibleSet(i);
    for (int n = 0; n < set->GetNameCount(); ++n) {
      std::string name = set->GetName(n).GetCaption();
      EXPECT_FALSE(name.empty());
      EXPECT_NE(name[0], '@') << name;
      names.insert(name);
    }
    for (const auto& entry : set->GetPictures()) {
      EyeSpyImage* picture = entry.second;
      SCOPED_TRACE(set->GetCurrentName().GetCaption());
      int px = 0, py = 0;
      ASSERT_TRUE(FindPixel(picture, true, &px, &py));
      picture->GetBounds(b, false);
      EXPECT_FALSE(area_->HandleEvent(ButtonDown(b.x + px, b.y + py)));
      EXPECT_TRUE(picture->IsFound());
    }
  }
  EXPECT_EQ(names.size(), 11u);  // one set names two pictures
  EXPECT_EQ(area_->GetFoundRecords().GetCount(), 11);
  // The last find blocks further clicks in the scene.
  EXPECT_FALSE(area_->HasFlags(kFlagEvents));
  area_->CollectAll();
  EXPECT_EQ(list->GetVisibleCount(), 0);
}

TEST_P(DemoSceneTest, TheKeyIsPickedOnItsPaintedMiddle) {
  game_->LoadSceneByName(GetParam());
  area_->StartItemList();
  area_->SetState(EyeSpyArea::kStatePlay);
  Key* key = FindFirst<Key>(area_);
  ASSERT_NE(key, nullptr);
  EXPECT_GT(key->GetStartAngle(), 0.0f);
  Rect b;
  key->GetBounds(b, false);
  EXPECT_TRUE(area_->HandleEvent(ButtonDown(b.x + 24, b.y + b.height / 2)));
  EXPECT_EQ(key->GetState(), Key::kStatePicked);
  game_->UnloadScene();
}

TEST_P(DemoSceneTest, FramesDrawTheListedNamesOverTheScene) {
  game_->LoadSceneByName(GetParam());
  area_->SetFlags(kFlagsAll);
  area_->StartItemList();
  area_->SetState(EyeSpyArea::kStateFadingIn);
  Texture screen;
  PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);
  screen.Resize(800, 600, 0);
  // The sets fade in one after another; the last one puts the scene in play.
  for (int i = 0; i < 40; ++i) game_->Frame(&screen, 0.033f, nullptr);
  EXPECT_EQ(area_->GetState(), EyeSpyArea::kStatePlay);
  EyeSpySet* set = area_->GetPlaylist()->GetVisibleSet(0);
  Rect b;
  set->GetBounds(b, false);
  EXPECT_EQ(b.y, 131);
  // Some pixel of the first name is painted light.
  bool text = false;
  for (int y = b.y; y < b.y + b.height && !text; ++y)
    for (int x = b.x; x < b.x + b.width && !text; ++x)
      text = screen.GetPixelComponent(x, y, 0) > 200 && screen.GetPixelComponent(x, y, 1) > 200;
  EXPECT_TRUE(text);
  // The backdrop is drawn where it lies.
  EXPECT_GT(screen.GetPixelComponent(400, 590, 3), 0);
  // A found picture pulses through frames (its scaled copy drawn) and rises.
  EyeSpyImage* picture = set->GetPictures()[0];
  int px = 0, py = 0;
  Rect p;
  picture->GetBounds(p, false);
  Texture* texture = picture->GetTexture();
  for (py = 0; py < texture->GetHeight(); ++py) {
    for (px = 0; px < texture->GetWidth(); ++px)
      if (texture->GetPixelComponent(px, py, 3) > 0) break;
    if (px < texture->GetWidth()) break;
  }
  game_->DispatchEvent(ButtonDown(p.x + px, p.y + py));
  EXPECT_TRUE(picture->IsFound());
  for (int i = 0; i < 200 && !picture->IsGone(); ++i) game_->Frame(&screen, 0.033f, nullptr);
  EXPECT_TRUE(picture->IsGone());
  PlatformDriver::DisableStates(0xFFFFFFFF);
  game_->UnloadScene();
}

INSTANTIATE_TEST_SUITE_P(Scenes, DemoSceneTest, testing::Values("cafe", "bar"));
