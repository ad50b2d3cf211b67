// The demo's environment document as the commands use it: its menus, help
// pages and confirmations, their buttons' commands, the backdrops and the
// screen fader.
#include <set>
#include <string>
#include <vector>

#include "CommandsFixture.h"
#include "game/elements/AllButton.h"
#include "game/elements/DialogImg.h"

namespace {

// Each test gets a fresh Game bound to the demo document and a probe that records the calls its
// commands lead to. Nothing here runs frames, so the tests see the document as loaded plus the
// direct effect of a click.
class DemoCommandsTest : public testing::Test {
 protected:
  void SetUp() override {
    game_.reset(new Game);
    game_->BindUi(QV_DEMO_ENVIRONMENT);
    // A fatal failure in SetUp keeps the test body from running, so the tests use the root without
    // checking it again.
    ASSERT_NE(game_->GetEnvironmentRoot(), nullptr) << QV_DEMO_ENVIRONMENT;
    game_->SetCommandProbe(&probe_);
  }
  // Members are destroyed in reverse order, which would take probe_ before game_. Resetting the
  // game here ends it while the probe it points to still exists.
  void TearDown() override { game_.reset(); }

  // Gives null when the dialog is absent, has no overlay or its overlay is no container, so
  // callers assert on the result before using it. The type check must come before the cast.
  Container* Overlay(int n) {
    LeaveDialog* dialog = game_->GetDialog(n);
    Node* overlay = dialog ? dialog->GetOverlay() : nullptr;
    return overlay && overlay->IsA(kTypeContainer) ? static_cast<Container*>(overlay) : nullptr;
  }

  TempFolder folder_;
  // Takes its path from folder_, so it must stay declared after it. Both exist before SetUp
  // creates the game.
  ScopedEnv dataHome_{"XDG_DATA_HOME", folder_.path().c_str()};
  std::unique_ptr<Game> game_;
  RecordingProbe probe_;
};

const int kDialogs[] = {0, 5, 6, 7, 8, 9, 10, 11, 12, 20, 22, 23, 24, 25, 33, 34, 35, 48, 49,
                        63, 64, 65, 66};

TEST_F(DemoCommandsTest, DialogsHaveAHiddenFramedOverlay) {
  for (int n : kDialogs) {
    SCOPED_TRACE(n);
    Container* overlay = Overlay(n);
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->HasFlags(kFlagRender));
    ASSERT_GT(overlay->GetChildCount(), 0);
    Control* frame = overlay->GetChild(0);
    ASSERT_TRUE(frame->IsA(kTypeDialogImg));
    EXPECT_EQ(frame->GetStoredBounds().x, 0);
    EXPECT_EQ(frame->GetStoredBounds().y, 0);
    // A fitted frame is 4:3 already, so nothing in it moves.
    Rect bounds = frame->GetStoredBounds();
    if (n != 20 && n != 48 && n != 49) {
      // Cross-multiplying keeps the 4:3 test exact in integers: 800 by 600 gives 2400 on both
      // sides. Dialogs 20, 48 and 49 are exempt.
      EXPECT_EQ(bounds.width * 3, bounds.height * 4);
    }
  }
}

TEST_F(DemoCommandsTest, BackdropsAndFaderStartHidden) {
  for (uint32_t i = 0; i < 3; ++i) {
    ::Frame* backdrop = FindNth<::Frame>(game_->GetEnvironmentRoot(), i);
    ASSERT_NE(backdrop, nullptr);
    // Code elsewhere picks backdrops by their index among the frames, so a fader among the first
    // three would shift that numbering.
    EXPECT_FALSE(backdrop->IsA(kTypeScreenFader));
    EXPECT_FALSE(backdrop->HasFlags(kFlagRender));
  }
  ScreenFader* fader = FindFirst<ScreenFader>(game_->GetEnvironmentRoot());
  ASSERT_NE(fader, nullptr);
  EXPECT_FALSE(fader->HasFlags(kFlagRender));
  EXPECT_EQ(fader->GetOwner(), game_.get());
}

// Every command button of the demo sends an id the dispatcher knows, and
// every one of them reaches the game (its owner is bound).
TEST_F(DemoCommandsTest, EveryButtonSendsAKnownCommand) {
  const std::set<int> known = {
      1,   2,   3,   4,   5,   6,   8,   9,   15,  16,  17,  18,  19,  20,  21,  22,  23,  24,
      25,  26,  27,  28,  29,  30,  31,  34,  35,  36,  38,  39,  45,  62,  63,  65,  70,  71,
      80,  81,  91,  92,  93,  94,  95,  96,  100, 101, 102, 150, 151, 152, 153, 154, 200, 201,
      202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 220, 222, 223, 224,
      225, 226, 227, 229, 234, 238, 250, 299, 300, 301, 302, 303, 304, 305, 306, 307, 308, 309,
      310, 311, 312, 313, 314, 315, 316, 317, 318, 319, 320, 321, 322, 323, 324, 325, 326, 327,
      328, 329, 330, 331, 332, 333, 334, 335, 336, 337, 338, 339, 340, 341, 342, 343, 344, 345,
      346, 347};
  DynArray<AllButton*> buttons = FindAll<AllButton>(game_->GetEnvironmentRoot());
  // Without this an empty result would pass, as the loop would check nothing.
  ASSERT_GT(buttons.GetCount(), 0);
  for (int32_t i = 0; i < buttons.GetCount(); ++i) {
    SCOPED_TRACE(buttons[i]->GetValue());
    // A value of 0 is accepted besides the listed ids.
    EXPECT_TRUE(buttons[i]->GetValue() == 0 || known.count(buttons[i]->GetValue()));
    EXPECT_EQ(buttons[i]->GetOwner(), game_.get());
  }
}

// A page button hides its own page and opens the next one; the pages chain
// both ways.
TEST_F(DemoCommandsTest, PageButtonsLeaveTheirPageForTheNext) {
  // The first row reads: on page 9, the button with value 15 hides page 9 and asks for page 10.
  // Each link also has a row for the way back, here value 16 on page 10.
  struct Case {
    int page, value, next;
  } cases[] = {
      {9, 15, 10},  {10, 16, 9},  {10, 17, 11}, {11, 18, 10}, {11, 19, 12}, {12, 20, 11},
      {22, 91, 23}, {23, 92, 22}, {23, 93, 63}, {63, 94, 23}, {63, 95, 64}, {64, 96, 63},
      {65, 101, 66}, {66, 102, 65}, {5, 21, 6},  {6, 22, 5},   {6, 23, 7},   {7, 24, 6},
      {7, 25, 8},   {8, 26, 7},   {8, 27, 34},  {34, 28, 8},  {34, 29, 35}, {35, 45, 34},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.page) + " " + std::to_string(c.value));
    Container* overlay = Overlay(c.page);
    ASSERT_NE(overlay, nullptr);
    AllButton* button = nullptr;
    // Looks at the overlay's direct children only; if two buttons shared a value, the last would
    // be taken.
    for (int32_t i = 0; i < overlay->GetChildCount(); ++i) {
      Control* child = overlay->GetChild(i);
      if (child->IsA(kTypeAllButton) && static_cast<AllButton*>(child)->GetValue() == c.value) {
        button = static_cast<AllButton*>(child);
      }
    }
    ASSERT_NE(button, nullptr);
    // Pages start hidden, so without showing this one first the check after the click would pass
    // even if the click hid nothing.
    overlay->SetFlag(kFlagsShown, true);
    probe_.calls.clear();
    button->OnClick();
    EXPECT_FALSE(overlay->HasFlags(kFlagRender));
    // Compares the whole list, so a further recorded call fails the row too.
    EXPECT_EQ(probe_.calls, std::vector<std::string>{"OpenPage " + std::to_string(c.next)});
  }
}

}  // namespace
