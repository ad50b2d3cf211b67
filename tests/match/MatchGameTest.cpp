// The match-game screen: the clue shown for a level, the layout of the end
// parts around the small clue, and the end sequence up to a clickable OK
// button.
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "framework/controls/Button.h"
#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/core/Document.h"
#include "game/elements/MatchBoard.h"
#include "game/elements/MatchGame.h"
#include "game/elements/Tile.h"

using namespace match_test;

namespace {

// Builds a match-game screen by hand inside a document and checks how it shows clues, places the
// end parts and runs its end sequence. SetUp registers the clues, the label and the OK button
// through setters and also adds them as children. The tests start the sequence directly or through
// a board's win, and move time on with Tick, whose update walks begin at the document.
class MatchGameTest : public testing::Test {
 protected:
  void SetUp() override {
    screen_ = new MatchGame();
    for (int side = 0; side < 4; ++side) screen_->SetAutoSide(side, 0);
    screen_->SetBounds(0, 0, 800, 600, false);
    doc_.AddChild(screen_);
    for (int i = 0; i < MatchGame::kClueCount; ++i) {
      clues_[i] = Add(new Image(), 0, 0, 200, 150);
      clues_[i]->SetTexture(textures_.Make(200, 150));
      screen_->SetClue(i, clues_[i]);
      small_[i] = Add(new Image(), 0, 0, 100, 80);
      small_[i]->SetTexture(textures_.Make(100, 80));
      screen_->SetSmallClue(i, small_[i]);
    }
    label_ = Add(new Label(), 0, 0, 200, 30);
    button_ = Add(new Button(), 0, 0, 60, 30);
    button_->SetTexture(Button::kNormal, textures_.Make(60, 30));
    screen_->SetCongratulationsLabel(label_);
    screen_->SetOkButton(button_);
  }

  template <typename C>
  C* Add(C* child, int x, int y, int w, int h) {
    child->SetBounds(x, y, w, h, false);
    screen_->AddChild(child);
    return child;
  }

  // Declared before the document, so destroyed after it: the texture pointers handed to the
  // controls stay valid while the document goes.
  Textures textures_;
  Document doc_;
  MatchGame* screen_ = nullptr;
  Image* clues_[MatchGame::kClueCount] = {};
  Image* small_[MatchGame::kClueCount] = {};
  Label* label_ = nullptr;
  Button* button_ = nullptr;
};

TEST_F(MatchGameTest, SelectClueShowsOneClueAndLaysOutTheEndParts) {
  screen_->SelectClue(3);
  for (int i = 0; i < MatchGame::kClueCount; ++i) {
    EXPECT_EQ(clues_[i]->HasFlags(kFlagUpdate | kFlagRender), i == 3) << i;
    EXPECT_FALSE(small_[i]->HasFlags(kFlagRender)) << i;
  }
  EXPECT_EQ(screen_->GetChosenClue(), 3);
  EXPECT_FALSE(label_->HasFlags(kFlagRender));
  EXPECT_FALSE(button_->HasFlags(kFlagRender));
  // Centred on (475, 299): the 100 x 80 small clue, the 60 pixel wide OK
  // button 20 pixels below it, the 200 x 30 label 20 pixels above it.
  struct Case {
    Control* control;
    int x, y;
  } cases[] = {{small_[3], 425, 259}, {button_, 445, 359}, {label_, 375, 209}};
  // The clue starts at 475 - 50 = 425 and 299 - 40 = 259 and ends at y 339. That puts the button
  // at 475 - 30 = 445 and 339 + 20 = 359, and the label at 475 - 100 = 375 and 259 - 20 - 30 =
  // 209.
  for (const Case& c : cases) {
    EXPECT_EQ(c.control->GetStoredBounds().x, c.x);
    EXPECT_EQ(c.control->GetStoredBounds().y, c.y);
  }
}

TEST_F(MatchGameTest, TheEndSequenceEndsWithAClickableOkButton) {
  screen_->SelectClue(5);
  screen_->StartEndSequence();
  EXPECT_EQ(screen_->GetEndState(), 1);
  Tick(&doc_, 0.1f);
  EXPECT_EQ(screen_->GetEndState(), 2);
  EXPECT_TRUE(small_[5]->HasFlags(kFlagsShown));

  int frames = 0;
  bool labelBeforeClue = false;
  bool clickableWhileFading = false;
  // The cap of 200 frames, 20 s of game time, ends the loop if the state does not return to 0; the
  // check after it then fails.
  while (screen_->GetEndState() != 0 && frames < 200) {
    Tick(&doc_, 0.1f);
    ++frames;
    if (label_->HasFlags(kFlagRender) && small_[5]->GetAlpha() < 1.0f) labelBeforeClue = true;
    if (button_->HasFlags(kFlagEvents) && button_->GetAlpha() < 1.0f) clickableWhileFading = true;
  }
  EXPECT_LT(frames, 200);
  EXPECT_FALSE(labelBeforeClue);
  EXPECT_FALSE(clickableWhileFading);
  EXPECT_FLOAT_EQ(clues_[5]->GetAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(small_[5]->GetAlpha(), 1.0f);
  EXPECT_TRUE(label_->HasFlags(kFlagsShown));
  EXPECT_TRUE(button_->HasFlags(kFlagsShown));
  // 2.0 s of clue fade, 1.3 s of label, 1.3 s of button (each fade lands
  // on its target a frame early).
  EXPECT_GE(frames, 42);

  screen_->HideOkButton();
  EXPECT_FALSE(button_->HasFlags(kFlagRender));
}

TEST_F(MatchGameTest, TheBoardsWinStartsTheSequence) {
  auto* board = new MatchBoard();
  screen_->AddChild(board);
  for (int pair = 0; pair < 18; ++pair) {
    // Two tiles by hand per pair: the board only counts what it compares.
    auto* a = new Tile();
    auto* b = new Tile();
    board->AddChild(a);
    board->AddChild(b);
    a->SetBounds(0, 0, 10, 10, false);
    board->SetHoveredTile(a);
    board->OnTileClicked(a);
    board->SetHoveredTile(b);
    board->OnTileClicked(b);
    // Ends the second tile's flip by hand, so the pair can be compared without an update walk and
    // no time passes before the win.
    b->StopFlip();
    board->ComparePair();
  }
  EXPECT_EQ(board->GetPairsFound(), 18);
  ASSERT_TRUE(board->IsWon());
  // Three seconds stay below the board's win delay of 3.3 s; the fourth update passes it and
  // starts the sequence.
  Tick(&doc_, 1.0f, 3);
  EXPECT_EQ(screen_->GetEndState(), 0);
  Tick(&doc_, 1.0f);
  EXPECT_NE(screen_->GetEndState(), 0);
}

TEST_F(MatchGameTest, ACluePastTheTwentyShowsNoneAndTheSequenceWaits) {
  for (int index : {-1, 20}) {
    SCOPED_TRACE(index);
    screen_->SelectClue(index);
    for (int i = 0; i < MatchGame::kClueCount; ++i) EXPECT_FALSE(clues_[i]->HasFlags(kFlagRender));
    screen_->StartEndSequence();
    // Three seconds outlast the 2.0 s clue fade, so state 2 here means the sequence is held, not
    // just unfinished.
    Tick(&doc_, 0.1f, 30);
    EXPECT_EQ(screen_->GetEndState(), 2);
    EXPECT_FALSE(button_->HasFlags(kFlagRender));
  }
}

}  // namespace
