#include <gtest/gtest.h>

#include "framework/core/Document.h"
#include "framework/core/Group.h"
#include "framework/core/InvalidateTraverser.h"
#include "framework/core/RenderTraverser.h"
#include "framework/core/Resource.h"
#include "framework/core/UpdateTraverser.h"
#include "Recorder.h"

namespace {

// Fixed-layout container (no automatic sides) at a position.
class Screen : public testing::Test {
 protected:
  // doc: [box(100,100,300,300): [a(10,10,20,20), b(50,50,20,20)], group: [c(200,200,10,10)]]
  void SetUp() override {
    box = Fixed(new RecContainer(&log, "box"));
    doc.AddChild(box);
    box->SetBounds(100, 100, 300, 300, false);
    a = new RecControl(&log, "a", 10, 10, 20, 20);
    b = new RecControl(&log, "b", 50, 50, 20, 20);
    box->AddChild(a);
    box->AddChild(b);
    group = new Group;
    doc.AddChild(group);
    c = new RecControl(&log, "c", 200, 200, 10, 10);
    group->AddChild(c);
    group->AddChild(new Resource(24));
    doc.ClearDirty();
  }

  void Render() {
    Canvas canvas(nullptr);
    RenderTraverser walk(&canvas);
    walk.TraverseIfValid(&doc);
  }

  Log log;
  Document doc;
  RecContainer* box;
  RecControl* a;
  RecControl* b;
  RecControl* c;
  Group* group;
};

TEST_F(Screen, UpdateOrderAndFlagGates) {
  UpdateTraverser walk(0.5f);
  walk.TraverseIfValid(&doc);
  EXPECT_EQ(Join(log), "u:box u:a u:b u:c");
  EXPECT_EQ(walk.GetDocument(), nullptr);  // forgotten once the walk ended

  log.clear();
  box->ClearFlag(kFlagUpdate);  // the subtree is not updated, even flagged children
  walk.Traverse(&doc);
  EXPECT_EQ(Join(log), "u:c");

  log.clear();
  box->SetFlag(kFlagUpdate, true);
  box->ClearFlag(kFlagRender);  // still updated
  b->ClearFlag(kFlagTraverse);  // skipped with its subtree
  walk.Traverse(&doc);
  EXPECT_EQ(Join(log), "u:box u:a u:c");
  walk.TraverseIfValid(nullptr);
}

TEST_F(Screen, InvalidationMovesPendingRegions) {
  a->InvalidateRegion(Region(Rect(0, 0, 15, 15)));
  InvalidateTraverser walk;
  walk.Traverse(box);  // started below the document: moves nothing
  EXPECT_FALSE(doc.IsDirty());
  walk.Traverse(&doc);
  ASSERT_EQ(doc.GetDirtyRegion().GetCount(), 1);
  EXPECT_EQ(doc.GetDirtyRegion().GetRect(0), Rect(110, 110, 5, 5));
  EXPECT_FALSE(a->GetPendingRegion().IsEmpty());  // left for the render walk

  box->ClearFlag(kFlagRender);  // invalidates the box itself
  doc.ClearDirty();
  walk.Traverse(&doc);
  EXPECT_FALSE(doc.IsDirty());
}

TEST_F(Screen, RenderOriginsAndDrawOver) {
  doc.InvalidateAll();
  Render();
  EXPECT_EQ(Join(log), "d:box@0,0 d:a@100,100 d:b@100,100 over:box@0,0 d:c@0,0");
  EXPECT_FALSE(doc.IsDirty());
  EXPECT_TRUE(a->GetPendingRegion().IsEmpty());
}

TEST_F(Screen, RenderPaintsOnlyDirtyControls) {
  doc.InvalidateRect(Rect(112, 112, 4, 4));  // over a only
  Render();
  EXPECT_EQ(Join(log), "d:box@0,0 d:a@100,100 over:box@0,0");

  log.clear();
  Render();  // clean: nothing
  EXPECT_EQ(Join(log), "");

  log.clear();
  doc.InvalidateRect(Rect(900, 900, 5, 5));
  doc.InvalidateRect(Rect(5, 5, 5, 5));  // over no control
  Render();
  EXPECT_EQ(Join(log), "");
  EXPECT_FALSE(doc.IsDirty());
}

TEST_F(Screen, ClipOffDrawsOncePerRectangle) {
  a->SetClip(false);
  doc.InvalidateRect(Rect(110, 110, 2, 2));
  doc.InvalidateRect(Rect(120, 120, 2, 2));
  Render();
  EXPECT_EQ(Join(log), "d:box@0,0 d:box@0,0 d:a@100,100 d:a@100,100 over:box@0,0 over:box@0,0");
}

// Two touching pieces of dirt are painted as one box: each control under
// them draws once.
TEST_F(Screen, TouchingDirtyPiecesArePaintedOnce) {
  doc.InvalidateRect(Rect(110, 110, 4, 4));
  doc.InvalidateRect(Rect(114, 110, 4, 5));
  Render();
  EXPECT_EQ(Join(log), "d:box@0,0 d:a@100,100 over:box@0,0");
  EXPECT_FALSE(doc.IsDirty());
}

TEST_F(Screen, PaintClipsEachRectangle) {
  std::vector<Rect> clips;
  Canvas canvas(nullptr);
  canvas.SetClip(0, 0, 800, 600);
  class ClipProbe : public Control {
   public:
    explicit ClipProbe(std::vector<Rect>* out) : out_(out) {}
    void Draw(Canvas* canvas) override { out_->push_back(canvas->GetClip()); }
    std::vector<Rect>* out_;
  } probe(&clips);
  probe.SetBounds(0, 0, 50, 50, false);
  Region pending;
  pending.AddRect(Rect(1, 1, 2, 2));
  pending.AddRect(Rect(10, 10, 5, 5));
  probe.InvalidateRegion(pending);
  probe.Paint(&canvas);
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0], Rect(1, 1, 2, 2));
  EXPECT_EQ(clips[1], Rect(10, 10, 5, 5));
  EXPECT_EQ(canvas.GetClip(), Rect(0, 0, 800, 600));
  EXPECT_TRUE(probe.GetPendingRegion().IsEmpty());
  probe.Paint(&canvas);  // empty pending region: no Draw
  EXPECT_EQ(clips.size(), 2u);
}

// A plain container draws nothing, so the render walk gives it no part of
// the dirty region; its children still draw, and a region left pending on
// it is painted (emptied) as Paint would. A derived class may draw.
TEST_F(Screen, PlainContainersDrawNothingTheirChildrenDo) {
  Container* plain = Fixed(new Container);
  doc.AddChild(plain);
  plain->SetBounds(500, 0, 200, 200, false);
  RecControl* inside = new RecControl(&log, "inside", 20, 20, 30, 30);
  plain->AddChild(inside);
  doc.ClearDirty();
  EXPECT_TRUE(plain->PaintsNothing());
  EXPECT_FALSE(box->PaintsNothing());
  EXPECT_FALSE(inside->PaintsNothing());
  EXPECT_TRUE(Control().PaintsNothing());

  plain->InvalidateRegion(Region(Rect(500, 0, 10, 10)));
  ASSERT_TRUE(plain->HasPendingBelow());
  doc.InvalidateRect(Rect(525, 25, 4, 4));
  Render();
  EXPECT_EQ(Join(log), "d:inside@500,0");
  EXPECT_TRUE(plain->PendingRegion().IsEmpty());
  EXPECT_FALSE(plain->HasPendingBelow());
  EXPECT_FALSE(doc.HasPendingBelow());
}

TEST_F(Screen, RenderFlagHidesSubtree) {
  box->ClearFlag(kFlagRender);
  doc.ClearDirty();
  doc.InvalidateAll();
  Render();
  EXPECT_EQ(Join(log), "d:c@0,0");
}

TEST_F(Screen, RenderBelowTheDocumentPaintsOnlyPending) {
  doc.InvalidateAll();
  b->InvalidateRegion(Region(Rect(50, 50, 5, 5)));
  Canvas canvas(nullptr);
  RenderTraverser walk(&canvas);
  walk.Traverse(box);
  EXPECT_EQ(Join(log), "d:b@100,100");
  EXPECT_TRUE(doc.IsDirty());  // never cleared from below
  RenderTraverser noCanvas;
  log.clear();
  noCanvas.TraverseIfValid(&doc);  // needs a canvas
  EXPECT_EQ(Join(log), "");
}

}  // namespace
