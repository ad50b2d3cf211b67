// The main menu: its buttons, player icons, name and faders, the sliding
// picture, and the image fader's hover highlight.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "LevelsTesting.h"
#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/core/Document.h"
#include "framework/core/InvalidateTraverser.h"
#include "game/elements/AllButton.h"
#include "game/elements/GameRandom.h"
#include "game/elements/ImageFader.h"
#include "game/elements/MainMenu.h"

namespace {

// Drives faders and menus built by hand, without any document, by sending them pointer events and
// fixed time steps. A motion event only sets the fader's target alpha and starts its label fades;
// the image's alpha moves in the fader's Update, and the labels' alphas in their own. The menu's
// sliding picture likewise advances only in MainMenu::Update, so the tests can count updates and
// compare exact positions. In the fixture the menu refers to images, faders, labels and buttons
// that are members of the test.
TEST(ImageFaderTest, HotspotCases) {
  struct Case {
    const char* what;
    // A plain integer rather than an enumerator, so that the table can also hold a kind the fader
    // does not know.
    int32_t kind;
    bool withImage;
    int x, y;
    bool inside;
  };
  // A rectangle 10, 20, 100 by 50 over an image at 200, 300; a circle of
  // radius 30 round 50, 50 without an image.
  const Case cases[] = {
      {"rect inside", ImageFader::kRectangle, true, 210, 320, true},
      {"rect right of it", ImageFader::kRectangle, true, 310, 320, false},
      {"rect last pixel", ImageFader::kRectangle, true, 309, 369, true},
      {"rect below it", ImageFader::kRectangle, true, 250, 370, false},
      {"rect without the image offset", ImageFader::kRectangle, false, 15, 25, true},
      {"circle distance 29.9", ImageFader::kCircle, false, 71, 71, true},  // 29.70
      {"circle distance 30", ImageFader::kCircle, false, 80, 50, false},
      {"circle centre", ImageFader::kCircle, false, 50, 50, true},
      {"unknown kind", 7, false, 50, 50, false},
  };
  // With the image the rectangle covers x 210 to 309 and y 320 to 369: its place is added and the
  // right and bottom edges are exclusive. For the circle, 71, 71 lies 21 off on both axes, and the
  // root of 882 is 29.70, below 30; a distance of exactly 30 is already outside.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Image image;
    image.SetBounds(200, 300, 150, 100, true);
    ImageFader fader;
    if (c.withImage) fader.SetImage(&image);
    fader.SetHotspotKind(c.kind);
    if (c.kind == ImageFader::kRectangle) {
      fader.SetHotspotRect(10, 20, 100, 50);
    } else {
      fader.SetHotspotCentre(50, 50);
      fader.SetRadius(30.0f);
    }
    // Both alphas differ from the initial target of 0, so a target that was never set can be told
    // from the outer one.
    fader.SetHotspotAlpha(1.0f);
    fader.SetOuterAlpha(0.5f);
    // The motion is reported as unhandled even inside the hotspot, so it stays available to other
    // controls.
    EXPECT_FALSE(fader.HandleEvent(Motion(c.x, c.y)));
    // An unknown kind sets no target at all: it stays 0 instead of becoming the outer 0.5.
    if (c.kind == 7) {
      EXPECT_EQ(fader.GetTargetAlpha(), 0.0f);
      continue;
    }
    EXPECT_EQ(fader.IsInside(), c.inside);
    EXPECT_EQ(fader.GetTargetAlpha(), c.inside ? 1.0f : 0.5f);
  }
}

TEST(ImageFaderTest, AlphaMovesByTheSpeedAndLabelsFadeOnEntryAndExit) {
  Image image;
  Label label, label2;
  ImageFader fader;
  fader.SetImage(&image);
  fader.SetHotspotKind(ImageFader::kRectangle);
  fader.SetHotspotRect(0, 0, 100, 100);
  fader.SetHotspotAlpha(1.0f);
  fader.SetOuterAlpha(0.0f);
  fader.SetSpeed(0.1f);
  fader.SetLabel(&label);
  fader.SetLabel2(&label2);
  fader.SetLabelAlpha(0.75f);
  // The label starts hidden so that the flags checked after the first motion can only come from
  // the fader.
  label.SetFlag(kFlagsShown, false);

  // Until the first motion both alphas stay 0.
  fader.Update(0.03f);
  EXPECT_EQ(image.GetAlpha(), 0.0f);

  fader.HandleEvent(Motion(10, 10));
  // On entry the label is updated and drawn but gets no events. Its alpha is still 0 here, because
  // the fade only advances in the label's own Update.
  EXPECT_TRUE(label.HasFlags(kFlagUpdate | kFlagRender));
  EXPECT_FALSE(label.HasFlags(kFlagEvents));
  EXPECT_EQ(label.GetAlpha(), 0.0f);
  // At speed 0.1 each of these updates adds a tenth, so nine stay below 1 and the tenth arrives.
  // The exact comparison needs the last step to land on the target rather than near it.
  for (int i = 0; i < 9; ++i) fader.Update(0.03f);
  EXPECT_LT(image.GetAlpha(), 1.0f);
  fader.Update(0.03f);
  EXPECT_EQ(image.GetAlpha(), 1.0f);
  EXPECT_EQ(fader.GetCurrentAlpha(), 1.0f);

  // Another motion inside starts no new label fade.
  for (int i = 0; i < 20; ++i) label.Update(0.05f);
  EXPECT_EQ(label.GetAlpha(), 0.75f);
  fader.HandleEvent(Motion(20, 20));
  EXPECT_EQ(label.GetAlpha(), 0.75f);

  // Leaving fades the labels out; they stay shown at alpha 0.
  fader.HandleEvent(Motion(200, 200));
  EXPECT_FALSE(fader.IsInside());
  for (int i = 0; i < 20; ++i) label.Update(0.05f);
  EXPECT_EQ(label.GetAlpha(), 0.0f);
  EXPECT_TRUE(label.HasFlags(kFlagRender));

  // A speed of 0 jumps at once.
  fader.SetSpeed(0.0f);
  fader.HandleEvent(Motion(10, 10));
  fader.Update(0.03f);
  EXPECT_EQ(image.GetAlpha(), 1.0f);
  // Other events are not looked at.
  fader.HandleEvent(Press(500, 500));
  EXPECT_TRUE(fader.IsInside());
}

// Wires a menu to the test's own parts. Fader i gets labels 2i and 2i + 1, so fader 2 has labels 4
// and 5; only buttons 0 and 1 are set.
class MainMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < MainMenu::kImageCount; ++i) menu_.SetImage(i, &images_[i]);
    for (int i = 0; i < MainMenu::kFaderCount; ++i) {
      faders_[i].SetLabel(&labels_[2 * i]);
      faders_[i].SetLabel2(&labels_[2 * i + 1]);
      menu_.SetFader(i, &faders_[i]);
    }
    menu_.SetButton(0, &buttons_[0]);
    menu_.SetButton(1, &buttons_[1]);
  }

  MainMenu menu_;
  Image images_[MainMenu::kImageCount];
  ImageFader faders_[MainMenu::kFaderCount];
  Label labels_[2 * MainMenu::kFaderCount];
  AllButton buttons_[2];
};

TEST_F(MainMenuTest, PlayerIconShowsOneAndHidesTheOtherIcons) {
  for (int32_t icon = 0; icon <= 7; ++icon) {
    SCOPED_TRACE(icon);
    // Restores the same start for each round: every image shown except 4 and 5. Without this, the
    // result of one icon would carry over into the next.
    for (Image& image : images_) image.SetFlag(kFlagsShown, true);
    images_[4].SetFlag(kFlagsShown, false);
    images_[5].SetFlag(kFlagsShown, false);
    menu_.ShowPlayerIcon(icon);
    // Icon 2 leaves image 2 shown and hides 0, 1 and 3; icon 5 hides 0 to 3 and shows 5 while 4
    // stays hidden.
    for (int32_t k = 0; k < MainMenu::kImageCount; ++k) {
      bool shown;
      if (icon == 7) {
        shown = k < 4 || k == 6;  // outside 0 to 6 nothing changes
      } else if (k == icon) {
        shown = true;
      } else if (k <= 3) {
        shown = false;
      } else {
        shown = k == 6;  // 4 and 5 only when chosen, 6 never touched
      }
      EXPECT_EQ(Shown(&images_[k]), shown) << "image " << k;
      if (!shown) {
        // A control with only some of the three flags set is neither shown nor hidden, so the
        // failed Shown test alone would not prove that all were cleared.
        EXPECT_TRUE(Hidden(&images_[k])) << "image " << k;
      }
    }
  }
}

TEST_F(MainMenuTest, ButtonsNameAndFaders) {
  menu_.ShowButton(1, false);
  EXPECT_TRUE(Hidden(&buttons_[1]));
  EXPECT_TRUE(Shown(&buttons_[0]));
  // No button was set at index 2, so this call has nothing to hide and must simply return.
  menu_.ShowButton(2, false);
  menu_.ShowImage(3, false);
  EXPECT_TRUE(Hidden(&images_[3]));
  menu_.ShowImage(7, false);

  Label name;
  name.SetFlag(kFlagsShown, false);
  // Called before there is a label to write to, which must do no harm. The call after the label is
  // set fills in the caption.
  menu_.SetPlayerName("Ann");
  menu_.SetPlayerNameLabel(&name);
  menu_.SetPlayerName("Ann");
  EXPECT_EQ(name.GetCaption(), "Ann");
  EXPECT_TRUE(Shown(&name));

  // Hiding takes the fader's labels along; showing leaves them.
  menu_.ShowFader(2, false);
  EXPECT_TRUE(Hidden(&faders_[2]));
  EXPECT_TRUE(Hidden(&labels_[4]));
  EXPECT_TRUE(Hidden(&labels_[5]));
  menu_.ShowFader(2, true);
  EXPECT_TRUE(Shown(&faders_[2]));
  EXPECT_TRUE(Hidden(&labels_[4]));
  menu_.ShowFader(4, false);
  menu_.ShowFader(-1, false);
}

// A constant seed makes the game's generator repeat its sequence, so the test can draw the same
// number as the menu.
uint32_t FixedSeed() { return 7; }

TEST_F(MainMenuTest, PictureSlidesFadingInAndOutThenWaitsARandomTime) {
  SetRandomSeedSource(FixedSeed);
  Image& picture = images_[MainMenu::kSlidingImage];
  picture.SetPosition(227, 40);
  menu_.SetImage(MainMenu::kSlidingImage, &picture);
  EXPECT_EQ(picture.GetAlpha(), 0.0f);

  // 13 seconds of waiting, with the picture held at alpha 0.
  for (int i = 0; i < 125; ++i) menu_.Update(0.1f);
  EXPECT_EQ(picture.GetStoredBounds().x, 227);
  EXPECT_EQ(picture.GetAlpha(), 0.0f);
  EXPECT_EQ(menu_.GetSlideState(), MainMenu::kSlideWaiting);
  int updates = 0;
  while (picture.GetStoredBounds().x == 227 && updates < 100) {
    menu_.Update(0.1f);
    ++updates;
  }
  EXPECT_GE(updates, 5);
  EXPECT_LE(updates, 7);
  // The first step of the slide: x 232 at alpha 1 - 123 / 128.
  EXPECT_FLOAT_EQ(picture.GetAlpha(), 5.0f / 128.0f);
  // Starts at 1 because the loop above already made the first step. At 5 pixels a step, 26 steps
  // lead from 227 to 357; the 25th stops at 352, where alpha is still 1 - 3 / 128.
  updates = 1;
  while (picture.GetAlpha() < 1.0f && updates < 100) {
    menu_.Update(0.1f);
    ++updates;
  }
  EXPECT_EQ(updates, 26);
  EXPECT_EQ(picture.GetStoredBounds().x, 357);
  EXPECT_EQ(menu_.GetSlideState(), MainMenu::kSlideFadingOut);
  updates = 0;
  // Fading out keeps the same pace: 44 steps of 5 pixels lead from 357 to 577.
  while (menu_.GetSlideState() == MainMenu::kSlideFadingOut && updates < 100) {
    menu_.Update(0.1f);
    ++updates;
  }
  EXPECT_EQ(updates, 44);
  EXPECT_EQ(picture.GetStoredBounds().x, 577);
  EXPECT_EQ(picture.GetAlpha(), 0.0f);
  EXPECT_EQ(picture.GetStoredBounds().y, 40);

  // The restart draws the wait from the seeded generator.
  menu_.Update(0.1f);
  EXPECT_EQ(menu_.GetSlideState(), MainMenu::kSlideWaiting);
  EXPECT_EQ(picture.GetStoredBounds().x, 227);
  // Seeding again restarts the sequence, so this draw equals the one the menu made for its wait.
  // The remainder of 25 is 0 to 24, which gives 20 to 44 seconds; a draw of 57 would give 27.
  SeedGameRandom();
  float expected = float(GameRandom() % 25 + 20);
  EXPECT_EQ(menu_.GetSlideTimer(), expected);
  EXPECT_GE(expected, 20.0f);
  EXPECT_LE(expected, 44.0f);
  // The seed source is global and outlasts this test, so the fixed one is taken out again.
  SetRandomSeedSource(nullptr);
}

TEST_F(MainMenuTest, FirstSlideStartsFromTheDocumentsPlace) {
  Image& picture = images_[MainMenu::kSlidingImage];
  picture.SetPosition(300, 10);
  int updates = 0;
  // The limit of 200 updates is 20 seconds, more than the first wait, and keeps a picture that
  // never moves from hanging the test.
  while (picture.GetStoredBounds().x == 300 && updates < 200) {
    menu_.Update(0.1f);
    ++updates;
  }
  EXPECT_EQ(picture.GetStoredBounds().x, 305);
  // At x 305 the picture is 50 pixels short of 355, where it becomes opaque, so alpha is 1 - 50 /
  // 128, about 0.61.
  EXPECT_FLOAT_EQ(picture.GetAlpha(), 1.0f - 50.0f * 0.0078125f);

  // Without the picture the update does nothing.
  MainMenu bare;
  // Twenty seconds would use up the first wait, yet the timer keeps its start value: the countdown
  // does not run without a picture.
  bare.Update(20.0f);
  EXPECT_EQ(bare.GetSlideTimer(), MainMenu::kFirstSlideWait);
}

// While the picture waits for its next slide, the menu's frames repaint
// nothing: the idle main menu leaves the screen alone.
TEST_F(MainMenuTest, AWaitingPictureRepaintsNothing) {
  Document root;
  Image* picture = new Image;
  picture->SetBounds(227, 120, 40, 30, true);
  root.AddChild(picture);
  MainMenu menu;
  menu.SetImage(MainMenu::kSlidingImage, picture);
  // Ten frames of 0.033 take about a third of a second, so a timer above 1 keeps the whole loop
  // inside the wait.
  ASSERT_GT(menu.GetSlideTimer(), 1.0f);
  // The first walk picks up the changes made while the tree was built. Clearing the dirty state
  // afterwards leaves only what the menu's own frames cause.
  InvalidateTraverser first;
  first.Traverse(&root);
  root.ClearDirty();
  for (int frame = 0; frame < 10; ++frame) {
    menu.Update(0.033f);
    InvalidateTraverser walk;
    walk.Traverse(&root);
    EXPECT_FALSE(root.IsDirty()) << "frame " << frame;
    root.ClearDirty();
  }
  EXPECT_EQ(menu.GetSlideState(), MainMenu::kSlideWaiting);
}

}  // namespace
