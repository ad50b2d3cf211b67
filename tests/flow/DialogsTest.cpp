// The dialog queue and states, the frame of a dialog's background and the
// opening and closing of the leave dialogs.
#include <gtest/gtest.h>

#include <algorithm>

#include "FlowFixture.h"
#include "framework/controls/Button.h"
#include "framework/render/Canvas.h"
#include "game/elements/DialogImg.h"
#include "game/elements/LeaveEyeSpy.h"

namespace {

using A = FlowTestAccess;

// The queue and state tests use the game that FlowTest binds, where Overlay(n) belongs to dialog
// n. The leave-dialog tests further down build their own panels and dialogs and take only the
// pointer from the fixture.
class DialogsTest : public FlowTest {};

TEST_F(DialogsTest, WhileBusyRequestsAreHeldWithTheirCodes) {
  A::DialogBusy(game()) = true;
  A::Pending(game()) = 11;
  game().ShowDialog(game().GetDialog(20), 4, Game::OnTransitionDone, &game());
  // Changing the code between the two requests shows that each entry keeps the value current when
  // it was queued: 11 for dialog 20, 53 for dialog 41.
  A::Pending(game()) = 53;
  game().ShowDialog(game().GetDialog(41), 0);
  game().ShowDialog(nullptr, 0);  // nothing to hold
  EXPECT_FALSE(game().IsTransitionRunning());
  EXPECT_FALSE(Overlay(20)->HasFlags(kFlagRender));  // not opened yet
  DynArray<DialogRequest>& queue = A::Queue(game());
  // Must stop the test on failure, since the lines below index both entries.
  ASSERT_EQ(queue.GetCount(), 2);
  EXPECT_EQ(queue[0].dialog, game().GetDialog(20));
  EXPECT_EQ(queue[0].flags, 4);
  EXPECT_EQ(queue[0].callback, &Game::OnTransitionDone);
  EXPECT_EQ(queue[0].argument, &game());
  EXPECT_EQ(queue[0].pendingAction, 11);
  EXPECT_FALSE(queue[0].hasFlags);
  EXPECT_EQ(queue[1].dialog, game().GetDialog(41));
  EXPECT_EQ(queue[1].pendingAction, 53);
}

TEST_F(DialogsTest, TheDialogStateFollowsTheOverlaysFade) {
  Node* overlay = Overlay(20);
  game().ShowDialog(game().GetDialog(20), 4);
  EXPECT_EQ(game().GetDialogState(), Game::kDialogOpening);
  EXPECT_EQ(A::Transitioned(game()), overlay);
  EXPECT_FLOAT_EQ(game().GetTransitionStep(), 0.2f);
  // RunTransition gives up after 200 frames, so a fade that never ends shows up as a failed state
  // check instead of a hang.
  RunTransition();
  EXPECT_EQ(game().GetDialogState(), Game::kDialogOpen);
  EXPECT_TRUE(overlay->HasFlags(kFlagsShown));

  game().HideDialog(game().GetDialog(20), 0);
  EXPECT_EQ(game().GetDialogState(), Game::kDialogClosing);
  RunTransition();
  EXPECT_EQ(game().GetDialogState(), Game::kDialogNone);
  EXPECT_FALSE(overlay->HasFlags(kFlagRender));

  // A dialog without an overlay opens but shows nothing.
  Bind("<xui><qvx:leavedialog/></xui>");
  // Bind has destroyed the earlier game, so the overlay pointer taken above must not be used from
  // here on. Dialog 0 is now the only one in the document.
  game().ShowDialog(game().GetDialog(0), 0);
  EXPECT_EQ(game().GetDialogState(), Game::kDialogNone);
  EXPECT_FALSE(game().IsTransitionRunning());
}

TEST_F(DialogsTest, AShowWhileATransitionRunsDoesNotReplaceIt) {
  game().FadeToBlack(nullptr, nullptr);
  game().ShowDialog(game().GetDialog(20), 4);
  EXPECT_EQ(game().GetTransitionKind(), Game::kTransitionFade);
  // The fade has no element of its own; a null here tells that overlay 20 was not taken up while
  // the fade kept running.
  EXPECT_EQ(A::Transitioned(game()), nullptr);
}

TEST_F(DialogsTest, TheSceneCompleteDialogWaitsUntilItIsAllowed) {
  A::SceneCompleteAllowed(game()) = false;
  // The refused call only leaves the pending mark. The test calls again itself once the dialog is
  // allowed, so it does not show the mark opening anything.
  game().ShowSceneCompleteDialog();
  EXPECT_TRUE(A::SceneCompletePending(game()));
  EXPECT_FALSE(game().IsTransitionRunning());
  A::SceneCompleteAllowed(game()) = true;
  game().ShowSceneCompleteDialog();
  EXPECT_EQ(A::Transitioned(game()), Overlay(50));
}

// ---- the frame of a dialog's background ----------------------------------------

class DialogImgTest : public testing::Test {
 protected:
  void SetUp() override {
    target_.SetSurface(PlatformDriver::CreateSurface(800, 600, 32, 0xFF0000, 0xFF00, 0xFF, 0));
    for (int i = 0; i < DialogImg::kPieceCount; ++i) {
      // Indices 0, 2, 6 and 8 are the corners. Giving them 20 pixels against 16 for the rest makes
      // a mix-up of corner and edge sizes visible in the tile positions.
      bool corner = i == 0 || i == 2 || i == 6 || i == 8;
      int size = corner ? 20 : 16;
      pieces_[i].SetSurface(
          PlatformDriver::CreateSurface(size, size, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000));
      frame_.SetPiece(i, &pieces_[i]);
    }
  }

  // Position and size are in target pixels; piece is the index in pieces_, or -1 when the bound
  // texture matches none of them.
  struct Tile {
    int piece;
    int x, y, w, h;
  };

  // The tiles drawn, in order, named by their piece.
  std::vector<Tile> Draw() {
    // The patch keeps adding to its list, so without this a second Draw in one test would count
    // the first one's tiles again.
    driver_.draws.clear();
    Canvas canvas(&target_);
    canvas.SetClip(0, 0, 800, 600);
    frame_.Draw(&canvas);
    std::vector<Tile> tiles;
    for (const DriverPatch::Draw& d : driver_.draws) {
      int piece = -1;
      for (int i = 0; i < DialogImg::kPieceCount; ++i) {
        if (pieces_[i].GetSurface() == d.texture) piece = i;
      }
      const DrawVertex* v = d.command.vertex;
      // Vertex 1 is read as the corner opposite vertex 0, so the differences give the drawn size
      // after any cutting.
      tiles.push_back({piece, int(v[0].x), int(v[0].y), int(v[1].x - v[0].x),
                       int(v[1].y - v[0].y)});
      // Starting at texture coordinate (0, 0) means that a shortened tile keeps the top-left part
      // of its piece and loses its right or bottom.
      EXPECT_EQ(v[0].u, 0.0f);
      EXPECT_EQ(v[0].v, 0.0f);
    }
    return tiles;
  }

  static int Count(const std::vector<Tile>& tiles, int piece) {
    return int(std::count_if(tiles.begin(), tiles.end(),
                             [piece](const Tile& t) { return t.piece == piece; }));
  }

  // Declared first, so the patched driver is in place before the textures and the frame are built
  // and is removed only after they are gone.
  DriverPatch driver_;
  Texture target_;
  Texture pieces_[DialogImg::kPieceCount];
  DialogImg frame_;
};

TEST_F(DialogImgTest, AFrameOfThreeHundredByTwoHundredTilesItsInside) {
  frame_.SetBounds(0, 0, 300, 200, false);
  std::vector<Tile> tiles = Draw();
  // 17 columns (16 whole, one of 4) by 10 rows of the middle.
  EXPECT_EQ(Count(tiles, DialogImg::kMiddle), 170);
  EXPECT_EQ(Count(tiles, DialogImg::kTop), 17);
  EXPECT_EQ(Count(tiles, DialogImg::kBottom), 17);
  EXPECT_EQ(Count(tiles, DialogImg::kLeft), 10);
  EXPECT_EQ(Count(tiles, DialogImg::kRight), 10);
  ASSERT_EQ(tiles.size(), 170u + 17 * 2 + 10 * 2 + 4);
  int right = 0, bottom = 0;
  for (const Tile& t : tiles) {
    if (t.piece != DialogImg::kMiddle) continue;
    EXPECT_GE(t.x, 20);
    EXPECT_GE(t.y, 20);
    right = std::max(right, t.x + t.w);
    bottom = std::max(bottom, t.y + t.h);
    // The last column starts at 20 + 16 * 16 = 276 and is cut to the 4 pixels left before 280.
    EXPECT_EQ(t.w, t.x == 276 ? 4 : 16);
  }
  EXPECT_EQ(right, 280);
  EXPECT_EQ(bottom, 180);
  for (const Tile& t : tiles) {
    if (t.piece == DialogImg::kTop) {
      EXPECT_EQ(t.y, 0);
    }
    if (t.piece == DialogImg::kBottom) {
      // The bottom edge lines up with the top of its corners, 200 - 20 = 180, and not with 200 -
      // 16 = 184 as its own height would give. The right edge likewise starts at 280, not 284.
      EXPECT_EQ(t.y, 180);
    }
    if (t.piece == DialogImg::kLeft) {
      EXPECT_EQ(t.x, 0);
    }
    if (t.piece == DialogImg::kRight) {
      EXPECT_EQ(t.x, 280);
    }
  }
  // The middle first, the corners last and whole.
  EXPECT_EQ(tiles.front().piece, DialogImg::kMiddle);
  // The rows stand in drawing order, because the loop below compares them with the last four tiles
  // one by one.
  struct Corner {
    int piece, x, y;
  } corners[] = {{DialogImg::kTopRight, 280, 0},
                 {DialogImg::kTopLeft, 0, 0},
                 {DialogImg::kBottomRight, 280, 180},
                 {DialogImg::kBottomLeft, 0, 180}};
  for (int i = 0; i < 4; ++i) {
    const Tile& t = tiles[tiles.size() - 4 + i];
    EXPECT_EQ(t.piece, corners[i].piece);
    EXPECT_EQ(t.x, corners[i].x);
    EXPECT_EQ(t.y, corners[i].y);
    EXPECT_EQ(t.w, 20);
    EXPECT_EQ(t.h, 20);
  }
}

TEST_F(DialogImgTest, EveryPieceFollowsTheFramesPosition) {
  frame_.SetBounds(0, 0, 300, 200, false);
  std::vector<Tile> atOrigin = Draw();
  frame_.SetBounds(30, 40, 300, 200, false);
  std::vector<Tile> moved = Draw();
  ASSERT_EQ(moved.size(), atOrigin.size());
  // Tiles are paired by drawing order, so the frame must draw in the same sequence at both
  // positions.
  for (size_t i = 0; i < moved.size(); ++i) {
    EXPECT_EQ(moved[i].x, atOrigin[i].x + 30);
    EXPECT_EQ(moved[i].y, atOrigin[i].y + 40);
  }
}

TEST_F(DialogImgTest, AMissingOrEmptyPieceDrawsNothing) {
  frame_.SetBounds(0, 0, 300, 200, false);
  // One missing piece is enough to leave out the whole frame: the others are still set, yet no
  // draw is recorded.
  frame_.SetPiece(DialogImg::kBottom, nullptr);
  EXPECT_TRUE(Draw().empty());
  // Set but never loaded: no width or height.
  Texture unloaded;
  frame_.SetPiece(DialogImg::kBottom, &unloaded);
  EXPECT_TRUE(Draw().empty());
  // Drawing again with the piece restored shows that nothing else held it back. It also takes the
  // local texture out of the frame, which outlives it.
  frame_.SetPiece(DialogImg::kBottom, &pieces_[DialogImg::kBottom]);
  EXPECT_FALSE(Draw().empty());
}

// ---- leave dialogs ------------------------------------------------------------------

// A container at (100, 100) with an enabled button at (10, 10) and a
// disabled one at (70, 10), both 50 by 20.
struct Panel {
  Panel() {
    for (int side = 0; side < 4; ++side) box.SetAutoSide(side, 0);
    box.SetBounds(100, 100, 200, 100, false);
    enabled = new Button();
    enabled->SetBounds(10, 10, 50, 20, false);
    disabled = new Button();
    disabled->SetBounds(70, 10, 50, 20, false);
    disabled->SetState(Button::kDisabled);
    box.AddChild(enabled);
    box.AddChild(disabled);
  }
  Container box;
  Button* enabled;
  Button* disabled;
};

TEST_F(DialogsTest, OpeningALeaveDialogShowsItsPanelWithTheHoverLook) {
  // Declared before the dialog, the panels outlive the links it holds to them.
  Panel behind, panel;
  LeaveDialog dialog;
  dialog.SetUnderlay(&behind.box);
  dialog.SetOverlay(&panel.box);
  // Hidden beforehand, so the shown flags after the first Open come from that call. The later
  // cases reopen without a Close in between.
  panel.box.SetFlag(kFlagsShown, false);
  // Pointer positions are on the screen: box at 100 plus button at 10 puts the enabled button at
  // 110 to 160 across and 110 to 130 down. Both ends count as inside, so 161 is the first x
  // outside.
  struct Case {
    int x, y;
    int enabledState, disabledState;
  } cases[] = {
      {110, 110, Button::kHover, Button::kDisabled},   // the top-left corner
      {160, 130, Button::kHover, Button::kDisabled},   // the bottom-right corner
      {161, 130, Button::kNormal, Button::kDisabled},
      {180, 115, Button::kNormal, Button::kDisabled},  // over the disabled one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    // MoveTo only changes what the driver reports and sends no event, so Open has to read the
    // pointer itself. The third case follows two hovering ones, so Open must also take the hover
    // look away.
    driver_.MoveTo(c.x, c.y);
    dialog.Open(0);
    EXPECT_EQ(panel.enabled->GetState(), c.enabledState);
    EXPECT_EQ(panel.disabled->GetState(), c.disabledState);
    EXPECT_TRUE(panel.box.HasFlags(kFlagsShown));
    // Compared exactly, not with HasFlags: the screen behind stays drawn, but other flags such as
    // update must be gone.
    EXPECT_EQ(behind.box.GetFlags(), uint32_t(kFlagTraverse | kFlagRender));
  }

  // Closing gives the screen behind its hover look, disabled buttons too.
  driver_.MoveTo(180, 115);
  dialog.Close(0);
  EXPECT_TRUE(behind.box.HasFlags(kFlagsShown));
  EXPECT_FALSE(panel.box.HasFlags(kFlagRender));
  // Both boxes lie at the same place, so (180, 115) is over the disabled button of each. Open left
  // that state alone, while Close replaces it in the panel behind.
  EXPECT_EQ(behind.disabled->GetState(), Button::kHover);
  EXPECT_EQ(behind.enabled->GetState(), Button::kNormal);
}

TEST_F(DialogsTest, LeaveDialogLinksAreAllOptional) {
  Panel behind;
  Container anim;
  LeaveDialog dialog;
  dialog.SetUnderlay(&behind.box);
  dialog.SetAnimNode(&anim);
  dialog.Open(0);
  EXPECT_FALSE(behind.box.HasFlags(kFlagUpdate));
  EXPECT_FALSE(anim.HasFlags(kFlagUpdate));
  // The pointer goes over the enabled button behind, where a refresh would give kHover; the
  // kNormal checked below therefore shows that none took place.
  driver_.MoveTo(110, 110);
  dialog.Close(0);
  EXPECT_TRUE(anim.HasFlags(kFlagsLive));
  // Without an overlay the buttons behind keep their look.
  EXPECT_EQ(behind.enabled->GetState(), Button::kNormal);
  LeaveDialog empty;
  // With no links set there is no state to check; both calls just have to return.
  empty.Open(0);
  empty.Close(0);
}

TEST_F(DialogsTest, ClosingTheLeaveSceneDialogRefreshesItsOwnButtons) {
  Panel behind, panel;
  LeaveEyeSpy dialog;
  dialog.SetUnderlay(&behind.box);
  dialog.SetOverlay(&panel.box);
  driver_.MoveTo(180, 115);
  dialog.Open(0);
  EXPECT_EQ(panel.enabled->GetState(), Button::kNormal);  // no refresh on opening
  EXPECT_FALSE(behind.box.HasFlags(kFlagUpdate));
  dialog.Close(0);
  EXPECT_TRUE(behind.box.HasFlags(kFlagsShown));
  EXPECT_FALSE(panel.box.HasFlags(kFlagRender));
  // Unlike LeaveDialog, which refreshes the screen behind on closing, LeaveEyeSpy refreshes its
  // own overlay, so the button under the pointer changes there and the one behind stays disabled.
  EXPECT_EQ(panel.disabled->GetState(), Button::kHover);
  EXPECT_EQ(behind.disabled->GetState(), Button::kDisabled);
}

}  // namespace
