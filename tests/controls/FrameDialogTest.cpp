/*
 * Checks a plain coloured frame and a dialog through the same walk that paints a document. Tests
 * build a small tree, call Render, then read the commands kept by the recording driver or the draw
 * count of a Spot. The walk repaints what is dirty and leaves the document clean, so a test that
 * expects a second painting has to leave or make some dirt first.
 */
#include "ControlsFixture.h"
#include "framework/controls/Dialog.h"
#include "framework/controls/Frame.h"
#include "framework/core/RenderTraverser.h"

namespace {

class FrameDialogTest : public ControlsFixture {
 protected:
  // A fixed-layout container at a position.
  static Container* Box(int x, int y, int w, int h, Container* box = new Container) {
    // With the four automatic sides off, the container keeps the bounds it is given.
    for (int side = 0; side < 4; ++side) box->SetAutoSide(side, 0);
    box->SetBounds(x, y, w, h, false);
    return box;
  }

  // Earlier commands are dropped first, so driver.draws holds this pass alone, and stays empty
  // when the walk had nothing to repaint.
  void Render() {
    driver.draws.clear();
    Canvas canvas(&target);
    RenderTraverser walk(&canvas);
    walk.TraverseIfValid(&doc);
  }
};

// Records its draws, standing for any child control.
class Spot : public Control {
 public:
  // Sends nothing to the driver, so driver.draws still counts only the frames around it.
  void Draw(Canvas*) override { ++draws; }
  int draws = 0;
};

TEST_F(FrameDialogTest, FrameFillsItsBoundsWithColourAndAlpha) {
  // The colour packs red, green, blue and alpha from the highest byte down: 255, 128, 1 and 128
  // give FF 80 01 80.
  struct Case {
    int r, g, b, a;
    uint32_t colour;
  } cases[] = {{0, 0, 0, 255, 0x000000FFu}, {255, 128, 1, 128, 0xFF800180u}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    doc.RemoveAllChildren();
    Container* box = Box(100, 50, 400, 400);
    doc.AddChild(box);
    Frame* frame = new Frame;
    box->AddChild(frame);
    frame->SetBounds(10, 20, 30, 40, true);
    frame->SetColor(c.r, c.g, c.b);
    frame->SetAlpha(c.a);
    Render();
    ASSERT_EQ(driver.draws.size(), 1u);
    const DrawCommand& d = driver.draws[0].command;
    EXPECT_EQ(d.vertex[0].colour, c.colour);
    EXPECT_EQ(d.vertex[0].x, 110);  // the parent's position is the origin
    EXPECT_EQ(d.vertex[0].y, 70);
    // The second corner of a fill is its last pixel, so a width of 30 from 110 ends at 139.
    EXPECT_EQ(d.vertex[1].x, 110 + 29);
    EXPECT_EQ(d.vertex[1].y, 70 + 39);
    delete box;
  }
}

TEST_F(FrameDialogTest, FrameSettersInvalidateAndStoreAsGiven) {
  Frame* frame = new Frame;
  doc.AddChild(frame);
  frame->SetBounds(5, 5, 10, 10, true);
  int r = -1, g = -1, b = -1;
  frame->GetColor(&r, &g, &b);
  EXPECT_EQ(r + g + b, 0);
  EXPECT_EQ(frame->GetAlpha(), 255);
  doc.ClearDirty();
  // Values outside 0 to 255 are stored unclamped, so the getters must return 300, -2 and later
  // 999.
  frame->SetColor(300, -2, 7);
  EXPECT_EQ(TakeDirty(), Rect(5, 5, 10, 10));
  frame->SetAlpha(999);
  EXPECT_EQ(TakeDirty(), Rect(5, 5, 10, 10));
  // A null pointer skips that component, which lets a caller ask for some of the three.
  frame->GetColor(&r, nullptr, nullptr);
  frame->GetColor(nullptr, &g, &b);
  EXPECT_EQ(r, 300);
  EXPECT_EQ(g, -2);
  EXPECT_EQ(b, 7);
  EXPECT_EQ(frame->GetAlpha(), 999);

  Frame copy(*frame);  // a fresh control of the frame's own type
  EXPECT_EQ(copy.GetType(), kTypeFrame);
  EXPECT_EQ(copy.GetAlpha(), 999);
  EXPECT_EQ(copy.GetStoredBounds(), Rect());
  // The copy constructor does not take over the type: a frame made with 42 gives a copy of
  // kTypeFrame.
  Frame derived(42);
  EXPECT_EQ(Frame(derived).GetType(), kTypeFrame);
  Frame assigned;
  assigned = *frame;
  assigned.GetColor(&r, &g, &b);
  EXPECT_EQ(r, 300);
  EXPECT_EQ(Frame(42).GetType(), 42u);
}

TEST_F(FrameDialogTest, DialogIsAContainerButNotAControlType) {
  Dialog dialog;
  EXPECT_EQ(dialog.GetType(), kTypeDialog);
  EXPECT_TRUE(dialog.IsA(kTypeDialog));
  EXPECT_TRUE(dialog.IsA(kTypeContainer));
  EXPECT_FALSE(dialog.IsA(kTypeControl));
  dialog.Open(0);
  dialog.Close(0);
  dialog.Reserved(0);
  EXPECT_EQ(dialog.GetOverlay(), nullptr);
  EXPECT_EQ(dialog.GetUnderlay(), nullptr);
}

TEST_F(FrameDialogTest, DialogHoldsDrawsAndHidesItsChildren) {
  Dialog* dialog = static_cast<Dialog*>(Box(200, 100, 300, 200, new Dialog));
  doc.AddChild(dialog);
  Spot* spot = new Spot;
  dialog->AddChild(spot);
  spot->SetBounds(10, 10, 20, 20, true);
  Frame* backdrop = new Frame;
  dialog->InsertChild(backdrop, 0);
  backdrop->SetBounds(0, 0, 300, 200, true);
  Render();
  EXPECT_EQ(spot->draws, 1);
  ASSERT_EQ(driver.draws.size(), 1u);
  EXPECT_EQ(driver.draws[0].command.vertex[0].x, 200);

  dialog->SetFlag(kFlagsShown, false);  // hide
  EXPECT_EQ(TakeDirty(), Rect(200, 100, 300, 200));
  Render();
  EXPECT_EQ(spot->draws, 1);
  dialog->SetFlag(kFlagsShown, true);  // show
  // Read without clearing, unlike the check after hiding: the next Render needs this dirt to paint
  // the spot again.
  EXPECT_EQ(doc.GetDirtyRegion().GetBoundingBox(), Rect(200, 100, 300, 200));
  Render();
  EXPECT_EQ(spot->draws, 2);
  Render();  // nothing changed: nothing repainted
  EXPECT_EQ(spot->draws, 2);
  EXPECT_TRUE(driver.draws.empty());

  Dialog copy(*dialog);  // a fresh, empty dialog
  EXPECT_EQ(copy.GetChildCount(), 0);
  EXPECT_EQ(copy.GetType(), kTypeDialog);
  // Assignment leaves the children out too, so no child ends up with two parents.
  copy = *dialog;
  EXPECT_EQ(copy.GetChildCount(), 0);
}

}  // namespace
