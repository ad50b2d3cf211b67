// The match board: the pair rule, a try over frames with its flip and
// compare delay, clicks that cut the delays short, the match and win texts,
// and the shuffle with a fixed random sequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchFixture.h"
#include "framework/controls/Label.h"
#include "framework/core/Document.h"
#include "game/elements/MatchBoard.h"
#include "game/elements/Tile.h"

using namespace match_test;

namespace {

class MatchBoardTest : public testing::Test {
 protected:
  void SetUp() override {
    board_ = new MatchBoard();
    for (int side = 0; side < 4; ++side) board_->SetAutoSide(side, 0);
    board_->SetBounds(0, 0, 510, 510, false);
    doc_.AddChild(board_);
    for (int i = 0; i < MatchBoard::kLabelCount; ++i) {
      labels_[i] = new Label();
      labels_[i]->SetCaption("label" + std::to_string(i));
      doc_.AddChild(labels_[i]);
      board_->SetLabel(i, labels_[i]);
    }
    labels_[MatchBoard::kLabelMatch1]->SetCaption("Found");
    labels_[MatchBoard::kLabelMatch2]->SetCaption("of");
    labels_[MatchBoard::kLabelMatch3]->SetCaption("pairs");
    labels_[MatchBoard::kLabelEnd1]->SetCaption("pairs in");
    labels_[MatchBoard::kLabelEnd2]->SetCaption("tries");
  }

  // Tiles with these values (and groups, 0 when not given), laid out on
  // the grid.
  void AddTiles(const std::vector<int>& values, const std::vector<int>& groups = {}) {
    for (size_t i = 0; i < values.size(); ++i) {
      Tile* tile = new Tile();
      tile->SetBounds(0, 0, 80, 80, false);
      tile->SetValue(values[i]);
      if (i < groups.size()) tile->SetGroup(groups[i]);
      board_->AddChild(tile);
      tiles_.push_back(tile);
    }
    board_->LayOutTiles();
  }

  // The pointer moves onto tile i and presses.
  void Click(int i) {
    Rect b = tiles_[i]->GetStoredBounds();
    Send(&doc_, Motion(b.x + 40, b.y + 40));
    Send(&doc_, Press(b.x + 40, b.y + 40));
  }

  // One whole try with the frames between: both tiles turned, the compare
  // delay run out, the miss turned back.
  void Try(int a, int b) {
    Click(a);
    Tick(&doc_, 0.1f, 5);
    Click(b);
    Tick(&doc_, 0.1f, 16);
  }

  void RemoveTiles() {
    while (board_->GetChildCount() > 0) delete board_->RemoveChildAt(0);
    tiles_.clear();
  }

  bool Shown(int label) const { return labels_[label]->HasFlags(kFlagsShown); }

  Document doc_;
  MatchBoard* board_ = nullptr;
  Label* labels_[MatchBoard::kLabelCount] = {};
  std::vector<Tile*> tiles_;
};

TEST_F(MatchBoardTest, PairRule) {
  struct Case {
    int value1, group1, value2, group2, type;
    bool pair;
  } cases[] = {
      {3, 0, 3, 0, 0, true},  {3, 1, 3, 2, 1, true},  {3, 0, 3, 3, 2, true},
      {3, 3, 3, 0, 3, true},  {3, 2, 3, 2, 0, false}, {3, 1, 3, 1, 3, false},
      {3, 0, 4, 0, 0, false}, {3, 0, 4, 0, 1, false}, {3, 1, 4, 2, 2, false},
      {3, 0, 4, 0, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value1 << "/" << c.group1 << " with " << c.value2 << "/"
                                    << c.group2 << ", type " << c.type);
    RemoveTiles();
    board_->SetMatchType(c.type);
    board_->Reset();
    AddTiles({c.value1, c.value2}, {c.group1, c.group2});
    Try(0, 1);
    EXPECT_EQ(board_->GetTries(), 1);
    EXPECT_EQ(board_->GetPairsFound(), c.pair ? 1 : 0);
    EXPECT_EQ(tiles_[0]->HasFlags(kFlagsShown), !c.pair);
    EXPECT_EQ(tiles_[1]->HasFlags(kFlagsShown), !c.pair);
    EXPECT_TRUE(Shown(c.pair ? MatchBoard::kLabelMatch : MatchBoard::kLabelMiss));
    // A miss turns both tiles back face down; either way the board is free
    // again.
    EXPECT_EQ(tiles_[0]->IsFaceUp(), c.pair);
    EXPECT_EQ(tiles_[1]->IsFaceUp(), c.pair);
    EXPECT_EQ(board_->GetFirstTile(), nullptr);
    EXPECT_EQ(board_->GetSecondTile(), nullptr);
  }
}

TEST_F(MatchBoardTest, ATryOverFrames) {
  board_->SetMatchType(MatchBoard::kMatchSameColor);
  AddTiles({5, 5});
  board_->Reset();
  EXPECT_TRUE(Shown(MatchBoard::kLabelSameColor));

  Send(&doc_, Motion(40, 40));
  EXPECT_EQ(tiles_[0]->GetHighlight(), Tile::kHighlightHovered);
  Click(0);
  EXPECT_EQ(board_->GetFirstTile(), tiles_[0]);
  EXPECT_TRUE(tiles_[0]->IsFlipping());
  // The face changes on the fifth update of the flip.
  Tick(&doc_, 0.1f, 4);
  EXPECT_FALSE(tiles_[0]->IsFaceUp());
  Tick(&doc_, 0.1f);
  EXPECT_TRUE(tiles_[0]->IsFaceUp());
  EXPECT_FALSE(tiles_[0]->IsFlipping());

  // A face-up first tile never takes the hover.
  Send(&doc_, Motion(40, 40));
  EXPECT_EQ(board_->GetHoveredTile(), nullptr);

  Click(1);
  EXPECT_TRUE(board_->IsWaitingForFlip());
  Tick(&doc_, 0.1f, 5);
  EXPECT_TRUE(tiles_[1]->IsFaceUp());
  EXPECT_FALSE(board_->IsComparePending());
  // The update after the flip ends the wait and already counts 0.1 s of
  // the 0.35 s delay: three more updates keep waiting, the fourth compares.
  Tick(&doc_, 0.1f);
  EXPECT_TRUE(board_->IsComparePending());
  Tick(&doc_, 0.1f, 2);
  EXPECT_EQ(board_->GetTries(), 0);
  Tick(&doc_, 0.1f);
  EXPECT_EQ(board_->GetTries(), 1);
  EXPECT_EQ(board_->GetPairsFound(), 1);
  EXPECT_FALSE(tiles_[0]->HasFlags(kFlagRender));
  EXPECT_EQ(board_->GetFirstTile(), nullptr);
  EXPECT_FALSE(board_->IsReleasePending());
}

TEST_F(MatchBoardTest, AClickDuringTheDelayComparesAtOnceAndStartsTheNextTry) {
  AddTiles({1, 2, 3});
  Click(0);
  Tick(&doc_, 0.1f, 5);
  Click(1);
  Tick(&doc_, 0.1f, 6);
  ASSERT_TRUE(board_->IsComparePending());
  ASSERT_EQ(board_->GetTries(), 0);

  Click(2);
  EXPECT_EQ(board_->GetTries(), 1);
  // The miss, then the new first tile of a board without pairs shows the
  // rule text again.
  EXPECT_FALSE(Shown(MatchBoard::kLabelMiss));
  EXPECT_TRUE(Shown(MatchBoard::kLabelIdentical));
  EXPECT_FALSE(board_->IsComparePending());
  EXPECT_EQ(board_->GetFirstTile(), tiles_[2]);
  EXPECT_TRUE(tiles_[2]->IsFlipping());
  EXPECT_TRUE(tiles_[0]->IsFlipping());  // turning back
}

TEST_F(MatchBoardTest, AClickDuringTheSecondFlipShowsItAndComparesAtOnce) {
  AddTiles({7, 7, 1});
  Click(0);
  Tick(&doc_, 0.1f, 5);
  Click(1);
  Tick(&doc_, 0.1f, 2);
  ASSERT_TRUE(tiles_[1]->IsFlipping());

  Click(2);
  EXPECT_FALSE(board_->IsWaitingForFlip());
  EXPECT_TRUE(tiles_[1]->IsFaceUp());
  EXPECT_EQ(board_->GetTries(), 1);
  EXPECT_EQ(board_->GetPairsFound(), 1);
  EXPECT_EQ(board_->GetFirstTile(), tiles_[2]);
  EXPECT_EQ(board_->GetSecondTile(), nullptr);
}

TEST_F(MatchBoardTest, MatchTextAfterFivePairsAndWinTextAfterEighteen) {
  std::vector<int> values;
  for (int i = 0; i < 36; ++i) values.push_back(i / 2);
  AddTiles(values);
  // Seven misses first: tries count misses and pairs alike.
  for (int i = 0; i < 7; ++i) Try(2 * i, 2 * i + 3);
  EXPECT_EQ(board_->GetTries(), 7);
  for (int pair = 0; pair < 5; ++pair) Try(2 * pair, 2 * pair + 1);
  EXPECT_EQ(labels_[MatchBoard::kLabelMatch]->GetCaption(), "Found 5 of 18 pairs");
  EXPECT_TRUE(Shown(MatchBoard::kLabelMatch));
  for (int pair = 5; pair < 18; ++pair) Try(2 * pair, 2 * pair + 1);
  EXPECT_EQ(board_->GetPairsFound(), 18);
  EXPECT_EQ(labels_[MatchBoard::kLabelEnd]->GetCaption(), "18 pairs in 25 tries");
  EXPECT_TRUE(Shown(MatchBoard::kLabelEnd));
  EXPECT_FALSE(Shown(MatchBoard::kLabelMatch));
  // The win delay runs from the compare: 3.3 s after it the flag clears.
  Tick(&doc_, 0.5f, 6);
  EXPECT_FALSE(board_->IsWon());
}

TEST_F(MatchBoardTest, MessagesOutsideTheLabelsChangeNothing) {
  board_->ShowMessage(MatchBoard::kLabelMiss);
  for (int index : {-1, 12, 40}) {
    board_->ShowMessage(index);
    for (int i = 0; i < MatchBoard::kLabelCount; ++i)
      EXPECT_EQ(Shown(i), i == MatchBoard::kLabelMiss) << index << " label " << i;
  }
}

TEST_F(MatchBoardTest, ShuffleWithAFixedSequence) {
  for (int count : {36, 20, 40}) {
    SCOPED_TRACE(count);
    RemoveTiles();
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(i);
    AddTiles(values);

    // The order the generator gives: place i swapped with i + r % (36 - i),
    // at most 36 places, a draw beyond the last tile swapping nothing.
    std::vector<int> expected = values;
    std::vector<int> draws = FixedSequence(36);
    for (int i = 0, d = 0; i < count - 1 && i < 36; ++i) {
      int j = draws[d++] % (36 - i) + i;
      if (j != i && j < count) std::swap(expected[i], expected[j]);
    }
    {
      FixedRandom fixed;
      board_->Shuffle();
    }
    ASSERT_EQ(board_->GetChildCount(), count);
    for (int i = 0; i < count; ++i) {
      auto* tile = static_cast<Tile*>(board_->GetChild(i));
      EXPECT_EQ(tile->GetValue(), expected[i]) << "place " << i;
      EXPECT_EQ(tile->GetStoredBounds().x, (i % 6) * 85);
      EXPECT_EQ(tile->GetStoredBounds().y, (i / 6) * 85);
    }
  }
}

TEST_F(MatchBoardTest, AResetDuringTheCompareDelayComparesNothing) {
  AddTiles({2, 2});
  Click(0);
  Tick(&doc_, 0.1f, 5);
  Click(1);
  Tick(&doc_, 0.1f, 6);
  ASSERT_TRUE(board_->IsComparePending());
  board_->Reset();
  Tick(&doc_, 0.1f, 5);
  EXPECT_FALSE(board_->IsComparePending());
  EXPECT_EQ(board_->GetTries(), 0);
  EXPECT_EQ(board_->GetPairsFound(), 0);
  // The board plays on.
  Click(0);
  EXPECT_EQ(board_->GetFirstTile(), nullptr);  // face up: not hoverable
}

TEST_F(MatchBoardTest, TilesDrawTheBoardTextureOfTheirHighlight) {
  Textures textures;
  Texture* back = textures.Make(80, 80);
  Texture* hover = textures.Make(80, 80);
  Texture* face = textures.Make(60, 60);
  board_->SetTexture(MatchBoard::kTextureBack, back);
  board_->SetTexture(MatchBoard::kTextureHighlight, hover);
  AddTiles({1});
  tiles_[0]->SetImage(face);
  tiles_[0]->UpdateTexture();
  EXPECT_EQ(tiles_[0]->GetDrawnTexture(), back);
  tiles_[0]->SetHighlight(Tile::kHighlightHovered);
  tiles_[0]->UpdateTexture();
  EXPECT_EQ(tiles_[0]->GetDrawnTexture(), hover);
  tiles_[0]->SetFaceUp(true);
  tiles_[0]->UpdateTexture();
  EXPECT_EQ(tiles_[0]->GetDrawnTexture(), face);
  // Outside a board a face-down tile has nothing to draw.
  Tile loose;
  loose.UpdateTexture();
  EXPECT_EQ(loose.GetDrawnTexture(), nullptr);
}

}  // namespace
