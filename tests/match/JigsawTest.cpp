// The jigsaw: the tray's scrolling, lifting a piece by its painted pixels,
// dragging, turning, dropping inside or outside the target, the glide back
// into the old tray slot, and completion. Pieces change parents inside the
// event and update walks, as in the game.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MatchFixture.h"
#include "framework/core/Document.h"
#include "framework/render/Canvas.h"
#include "game/app/Game.h"
#include "game/elements/JswGame.h"
#include "game/elements/JswPuzzle.h"
#include "game/elements/JswTray.h"

using namespace match_test;

namespace {

// Takes every left press that reaches it (placed at the back of the screen).
class Catcher : public Control {
 public:
  bool HandleEvent(const Event& event) override {
    if (event.type == Event::kMouseButtonDown) ++presses;
    return true;
  }
  int presses = 0;
};

template <class C>
C* Fixed(C* c, int x, int y, int w, int h) {
  for (int side = 0; side < 4; ++side) c->SetAutoSide(side, 0);
  c->SetBounds(x, y, w, h, false);
  return c;
}

// A jigsaw screen at 0,0: a catcher behind everything, the board at
// (100, 50) and the tray at (600, 50); every piece's small picture is
// 40 x 30 and its large one 80 x 60, each with a transparent corner, and
// its target is (200, 200, 100, 100) on the screen.
class Jigsaw {
 public:
  explicit Jigsaw(int pieces) {
    screen = Fixed(new JswGame(), 0, 0, 800, 600);
    doc.AddChild(screen);
    catcher = new Catcher();
    catcher->SetBounds(0, 0, 800, 600, false);
    screen->AddChild(catcher);
    board = Fixed(new JswPuzzle(), 100, 50, 400, 400);
    screen->AddChild(board);
    tray = Fixed(new PieceList(), 600, 50, 130, 300);
    screen->AddChild(tray);
    tray->SetPuzzle(board);
    tray->SetOwner(&game);
    for (int i = 0; i < pieces; ++i) {
      auto* piece = new JswPiece();
      piece->SetSmallPiece(textures.Make(40, 30, 10));
      piece->SetLargePiece(textures.Make(80, 60, 20));
      piece->SetTarget(200, 200, 100, 100);
      tray->AddChild(piece);
      all.push_back(piece);
    }
    tray->Scroll(0);
  }

  // A press on the opaque middle of the tray's slot 0, 1 or 2.
  void LiftFromSlot(int slot) { Send(&doc, Press(680, 100 + 87 * slot)); }
  // The pointer moves to (x, y) and presses there.
  void DropAt(int x, int y) {
    Send(&doc, Motion(x, y));
    Send(&doc, Press(x, y));
  }

  Textures textures;
  Game game;
  Document doc;
  JswGame* screen = nullptr;
  Catcher* catcher = nullptr;
  JswPuzzle* board = nullptr;
  PieceList* tray = nullptr;
  std::vector<JswPiece*> all;
};

TEST(JigsawTest, TheTrayShowsThreePiecesFromTheFirstAndWraps) {
  struct Case {
    int pieces;
    std::vector<int> deltas;
    int first;
    std::vector<int> shown;  // tray index shown at y 0, 87, 174
  } cases[] = {
      {0, {0}, 0, {}},
      {1, {0}, 0, {0}},
      {2, {0}, 0, {0, 1}},
      {3, {0}, 0, {0, 1, 2}},
      {5, {0}, 0, {0, 1, 2}},
      {5, {-1}, 4, {4, 0, 1}},
      {5, {1, 1, 1, 1, 1}, 0, {0, 1, 2}},
      {5, {1, 1, 1}, 3, {3, 4, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pieces << " pieces, " << c.deltas.size() << " scrolls");
    Jigsaw jigsaw(c.pieces);
    for (int delta : c.deltas) jigsaw.tray->Scroll(delta);
    EXPECT_EQ(jigsaw.tray->GetFirstShown(), c.first);
    for (int k = 0; k < c.pieces; ++k) {
      JswPiece* piece = jigsaw.all[k];
      int slot = -1;
      for (size_t s = 0; s < c.shown.size(); ++s)
        if (c.shown[s] == k) slot = int(s);
      EXPECT_EQ(piece->HasFlags(kFlagsShown), slot >= 0) << "piece " << k;
      if (slot >= 0) {
        Rect b = piece->GetStoredBounds();
        EXPECT_EQ(b.x, 0);
        EXPECT_EQ(b.y, 87 * slot) << "piece " << k;
        EXPECT_EQ(b.width, 130);
        EXPECT_EQ(b.height, 80);
      }
    }
  }
}

TEST(JigsawTest, AFirstIndexPastASmallerTrayIsWrappedIn) {
  Jigsaw jigsaw(5);
  jigsaw.tray->Scroll(-1);
  ASSERT_EQ(jigsaw.tray->GetFirstShown(), 4);
  // Three pieces go: the first index lies past the two that are left.
  for (int i = 0; i < 3; ++i) delete jigsaw.tray->RemoveChildAt(0);
  jigsaw.tray->Scroll(0);
  EXPECT_EQ(jigsaw.tray->GetFirstShown(), 0);
  EXPECT_TRUE(jigsaw.all[3]->HasFlags(kFlagsShown));
  EXPECT_TRUE(jigsaw.all[4]->HasFlags(kFlagsShown));
  EXPECT_EQ(jigsaw.all[4]->GetStoredBounds().y, 87);
}

TEST(JigsawTest, APressLiftsAPieceOnlyWhereItsSmallPictureIsPainted) {
  Jigsaw jigsaw(2);
  // The small picture is drawn centred in slot 0: its transparent corner
  // covers the screen from (645, 75) to (654, 84).
  Send(&jigsaw.doc, Press(646, 76));
  EXPECT_EQ(jigsaw.all[0]->GetState(), JswPiece::kStateInTray);
  EXPECT_EQ(jigsaw.catcher->presses, 1);  // the event went on

  jigsaw.LiftFromSlot(0);
  JswPiece* piece = jigsaw.all[0];
  EXPECT_EQ(jigsaw.catcher->presses, 1);
  EXPECT_EQ(piece->GetState(), JswPiece::kStateHeld);
  EXPECT_EQ(piece->GetParent(), jigsaw.screen);
  EXPECT_EQ(piece->GetTray(), jigsaw.tray);
  EXPECT_EQ(jigsaw.tray->GetChildCount(), 1);
  // The large picture centred on the pointer; the tray laid out again.
  Rect b = piece->GetStoredBounds();
  EXPECT_EQ(b.x, 640);
  EXPECT_EQ(b.y, 70);
  EXPECT_EQ(b.width, 80);
  EXPECT_EQ(b.height, 60);
  Rect back;
  piece->GetReturnBounds(back);
  EXPECT_EQ(back.x, 640);
  EXPECT_EQ(back.width, 130);
  EXPECT_EQ(jigsaw.all[1]->GetStoredBounds().y, 0);

  // Dragged by the pointer's movement.
  Send(&jigsaw.doc, Motion(700, 150, 1));
  EXPECT_EQ(piece->GetStoredBounds().x, 660);
  EXPECT_EQ(piece->GetStoredBounds().y, 120);
}

TEST(JigsawTest, AReleaseWithinTwentyPixelsKeepsThePieceHeld) {
  Jigsaw jigsaw(2);
  jigsaw.LiftFromSlot(0);
  JswPiece* piece = jigsaw.all[0];
  Send(&jigsaw.doc, Release(692, 116));  // 12 x 16: exactly 20 pixels
  EXPECT_EQ(piece->GetState(), JswPiece::kStateHeld);
  Send(&jigsaw.doc, Release(701, 100));  // 21 pixels: dropped, and missed
  EXPECT_EQ(piece->GetState(), JswPiece::kStateReturning);
}

TEST(JigsawTest, ADropPlacesThePieceOnlyStrictlyInsideItsTargetAtItsAngle) {
  struct Case {
    int x, y;
    float targetAngle;
    int turns;  // wheel-down turns (90 degrees each) before the drop
    bool placed;
  } cases[] = {
      {201, 250, 0, 0, true},   {200, 250, 0, 0, false}, {299, 250, 0, 0, true},
      {300, 250, 0, 0, false},  {250, 201, 0, 0, true},  {250, 200, 0, 0, false},
      {250, 250, 90, 0, false}, {250, 250, 90, 1, true}, {250, 250, 45, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "drop at " << c.x << "," << c.y << ", target angle "
                                    << c.targetAngle << ", " << c.turns << " turns");
    Jigsaw jigsaw(2);
    JswPiece* piece = jigsaw.all[0];
    piece->SetTargetAngle(c.targetAngle);
    jigsaw.LiftFromSlot(0);
    for (int t = 0; t < c.turns; ++t) Send(&jigsaw.doc, Press(680, 100, 5));
    jigsaw.DropAt(c.x, c.y);
    if (c.placed) {
      EXPECT_EQ(piece->GetState(), JswPiece::kStatePlaced);
      EXPECT_EQ(piece->GetParent(), jigsaw.board);
      EXPECT_EQ(piece->GetStoredBounds().x, 200);
      EXPECT_EQ(piece->GetStoredBounds().y, 200);
      // Placed for good: no later press moves it.
      Send(&jigsaw.doc, Press(310, 260));
      EXPECT_EQ(piece->GetStoredBounds().x, 200);
    } else {
      EXPECT_EQ(piece->GetState(), JswPiece::kStateReturning);
      EXPECT_EQ(piece->GetParent(), jigsaw.screen);
    }
  }
}

TEST(JigsawTest, FourTurnsRestoreTheAngleAndTheBounds) {
  for (int button : {4, 5}) {
    SCOPED_TRACE(button);
    Jigsaw jigsaw(1);
    JswPiece* piece = jigsaw.all[0];
    piece->SetAngle(180);
    jigsaw.LiftFromSlot(0);
    Send(&jigsaw.doc, Motion(400, 300, 1));
    Rect before = piece->GetStoredBounds();
    Send(&jigsaw.doc, Press(400, 300, uint8_t(button)));
    EXPECT_FLOAT_EQ(piece->GetAngle(), button == 4 ? 90.0f : 270.0f);
    Rect turned = piece->GetStoredBounds();
    EXPECT_EQ(turned.width, before.height);
    EXPECT_EQ(turned.height, before.width);
    for (int i = 0; i < 3; ++i) Send(&jigsaw.doc, Press(400, 300, uint8_t(button)));
    EXPECT_FLOAT_EQ(piece->GetAngle(), 180.0f);
    Rect after = piece->GetStoredBounds();
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);
  }
}

TEST(JigsawTest, AFailedDropGlidesBackOverSixUpdatesIntoTheOldSlot) {
  Jigsaw jigsaw(3);
  JswPiece* piece = jigsaw.all[1];
  jigsaw.LiftFromSlot(1);  // press at (680, 187): return place (640, 157)
  ASSERT_EQ(piece->GetState(), JswPiece::kStateHeld);
  jigsaw.DropAt(203, 150);  // outside the target: bounds (163, 120)
  ASSERT_EQ(piece->GetState(), JswPiece::kStateReturning);
  // dx = -477, dy = -37: fifths truncated toward zero, -95 and -7.
  const int xs[] = {165, 260, 355, 450, 545};
  const int ys[] = {122, 129, 136, 143, 150};
  for (int step = 0; step < 5; ++step) {
    Tick(&jigsaw.doc);
    EXPECT_EQ(piece->GetStoredBounds().x, xs[step]) << step;
    EXPECT_EQ(piece->GetStoredBounds().y, ys[step]) << step;
    EXPECT_EQ(piece->GetParent(), jigsaw.screen);
  }
  // The sixth update ends inside the walk: back in the tray at index 1.
  Tick(&jigsaw.doc);
  EXPECT_EQ(piece->GetState(), JswPiece::kStateInTray);
  EXPECT_EQ(piece->GetParent(), jigsaw.tray);
  EXPECT_EQ(jigsaw.tray->GetChildIndex(piece), 1);
  EXPECT_EQ(piece->GetTray(), nullptr);
  Rect b = piece->GetStoredBounds();
  EXPECT_EQ(b.y, 87);
  EXPECT_EQ(b.width, 130);
  EXPECT_EQ(b.height, 80);
  Tick(&jigsaw.doc, 0.033f, 3);
  EXPECT_EQ(piece->GetState(), JswPiece::kStateInTray);
}

TEST(JigsawTest, PlacingTheLastTrayPieceCompletesThePuzzleEvenWhileAnotherGlidesBack) {
  Jigsaw jigsaw(2);
  jigsaw.LiftFromSlot(0);
  jigsaw.DropAt(150, 150);  // missed: gliding back, out of the tray
  ASSERT_EQ(jigsaw.all[0]->GetState(), JswPiece::kStateReturning);
  jigsaw.LiftFromSlot(0);
  ASSERT_EQ(jigsaw.all[1]->GetState(), JswPiece::kStateHeld);
  EXPECT_EQ(jigsaw.tray->GetCompletionsReported(), 0);
  jigsaw.DropAt(250, 250);
  EXPECT_EQ(jigsaw.all[1]->GetState(), JswPiece::kStatePlaced);
  EXPECT_EQ(jigsaw.tray->GetCompletionsReported(), 1);
  // The other piece still comes home.
  Tick(&jigsaw.doc, 0.033f, 6);
  EXPECT_EQ(jigsaw.all[0]->GetParent(), jigsaw.tray);
}

TEST(JigsawTest, DrawingShowsATurnedCopyOfThePictureWithItsAlpha) {
  Jigsaw jigsaw(1);
  JswPiece* piece = jigsaw.all[0];
  Texture target;
  target.Resize(800, 600, 0);
  for (float angle : {0.0f, 90.0f}) {
    SCOPED_TRACE(angle);
    piece->SetAngle(int(angle));
    {
      Canvas canvas(&target);
      canvas.SetClip(0, 0, 800, 600);
      piece->Draw(&canvas);
    }
    Texture* image = piece->GetRotatedImage();
    ASSERT_NE(image, nullptr);
    EXPECT_NEAR(image->GetWidth(), angle == 0.0f ? 40 : 30, 2);
    EXPECT_NEAR(image->GetHeight(), angle == 0.0f ? 30 : 40, 2);
    // Painted in the middle, transparent in the cut corner.
    EXPECT_EQ(image->GetPixelComponent(image->GetWidth() / 2, image->GetHeight() / 2, 3), 255);
  }
  piece->SetAngle(0);
  piece->RenderRotated();
  EXPECT_EQ(piece->GetRotatedImage()->GetPixelComponent(1, 1, 3), 0);
  // Without its picture a piece draws nothing and uses no event.
  JswPiece bare;
  bare.SetBounds(0, 0, 50, 50, false);
  Canvas canvas(&target);
  canvas.SetClip(0, 0, 800, 600);
  bare.Draw(&canvas);
  EXPECT_EQ(bare.GetRotatedImage(), nullptr);
  EXPECT_FALSE(bare.HandleEvent(Press(10, 10)));
}

}  // namespace

namespace {

TEST(JigsawShuffleTest, PiecesAreSwappedAndTurnedByAFixedSequence) {
  const int count = 5;
  JswPuzzle puzzle;
  std::vector<JswPiece*> pieces;
  for (int i = 0; i < count; ++i) {
    auto* piece = new JswPiece();
    piece->SetTargetX(i);
    piece->SetAngle(0);
    puzzle.AddChild(piece);
    pieces.push_back(piece);
  }
  // Per place i: the partner drawn first, then the turn of the piece
  // standing at i before the swap; the last place is never visited.
  std::vector<int> order = {0, 1, 2, 3, 4};
  std::vector<int> angles(count, 0);
  std::vector<int> draws = FixedSequence(2 * count);
  for (int i = 0, d = 0; i < count - 1; ++i) {
    int j = draws[d++] % (count - i) + i;
    angles[order[i]] = (draws[d++] & 3) * 90;
    std::swap(order[i], order[j]);
  }
  {
    FixedRandom fixed;
    puzzle.Shuffle();
  }
  for (int i = 0; i < count; ++i) {
    auto* piece = static_cast<JswPiece*>(puzzle.GetChild(i));
    EXPECT_EQ(piece->GetTargetX(), order[i]) << i;
    EXPECT_FLOAT_EQ(piece->GetAngle(), float(angles[order[i]])) << i;
  }
}

}  // namespace
