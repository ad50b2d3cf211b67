// Trees that change during their own walks (run these under the sanitizers).
#include <gtest/gtest.h>

#include "framework/core/Document.h"
#include "framework/core/EventTraverser.h"
#include "framework/core/Group.h"
#include "framework/core/RenderTraverser.h"
#include "framework/core/UpdateTraverser.h"
#include "framework/core/Walk.h"
#include "Recorder.h"

namespace {

class Walks : public testing::Test {
 protected:
  // doc: [left: [a, b, c], right: [d]]
  void SetUp() override {
    left = new RecContainer(&log, "left");
    right = new RecContainer(&log, "right");
    doc.AddChild(left);
    doc.AddChild(right);
    a = Add(left, "a");
    b = Add(left, "b");
    c = Add(left, "c");
    d = Add(right, "d");
  }

  RecControl* Add(Container* box, const char* name) {
    RecControl* control = new RecControl(&log, name, 0, 0, 50, 50);
    box->AddChild(control);
    return control;
  }

  void Update() {
    UpdateTraverser walk(0.03f);
    walk.Traverse(&doc);
  }

  Log log;
  Document doc;
  RecContainer* left;
  RecContainer* right;
  RecControl *a, *b, *c, *d;
};

TEST_F(Walks, ChildRemovingItselfSkipsNoSibling) {
  RecControl* removed = nullptr;
  a->onUpdate = [&] {
    left->RemoveChild(a);
    removed = a;
  };
  Update();
  EXPECT_EQ(Join(log), "u:left u:a u:b u:c u:right u:d");
  removed->Silence();
  delete removed;
}

TEST_F(Walks, RemovedOrDeletedSiblingIsNotVisited) {
  a->onUpdate = [&] {
    b->Silence();
    delete b;  // deleted outright, still listed: it leaves the list
  };
  Update();
  EXPECT_EQ(Join(log), "u:left u:a u:c u:right u:d");
  EXPECT_EQ(left->GetChildCount(), 2);
}

TEST_F(Walks, ChildMovingToALaterContainerIsUpdatedOnce) {
  a->onUpdate = [&] { right->AddChild(a); };
  Update();
  EXPECT_EQ(Join(log), "u:left u:a u:b u:c u:right u:d");
  EXPECT_EQ(right->GetChildIndex(a), 1);
  log.clear();
  a->onUpdate = nullptr;
  Update();
  EXPECT_EQ(Join(log), "u:left u:b u:c u:right u:d u:a");
}

TEST_F(Walks, ChildrenAddedDuringTheWalkWaitForTheNext) {
  a->onUpdate = [&] {
    a->onUpdate = nullptr;
    left->InsertChild(new RecControl(&log, "new"), 0);
  };
  Update();
  EXPECT_EQ(Join(log), "u:left u:a u:b u:c u:right u:d");
  log.clear();
  Update();
  EXPECT_EQ(Join(log), "u:left u:new u:a u:b u:c u:right u:d");
}

TEST_F(Walks, ReorderingKeepsTheOrderOfTheLevel) {
  b->onUpdate = [&] {
    left->SendToBack(c);
    left->BringToFront(a);
  };
  Update();
  EXPECT_EQ(Join(log), "u:left u:a u:b u:c u:right u:d");
}

TEST_F(Walks, DeleteLaterFreesWhenTheWalkEnds) {
  doc.ClearDirty();
  b->onUpdate = [&] {
    b->DeleteLater();
    log.push_back("queued");
  };
  Update();
  EXPECT_EQ(Join(log), "u:left u:a u:b queued u:c u:right u:d ~b");
  EXPECT_EQ(left->GetChildCount(), 2);
  EXPECT_TRUE(doc.IsDirty());  // its place is repainted
}

TEST_F(Walks, DeleteLaterWaitsForTheOutermostWalk) {
  c->onUpdate = [&] {
    UpdateTraverser inner(0.0f);
    c->onUpdate = nullptr;
    d->onUpdate = [&] { d->DeleteLater(); };
    inner.Traverse(right);
    log.push_back("inner done");
  };
  Update();
  EXPECT_EQ(Join(log), "u:left u:a u:b u:c u:right u:d inner done u:right ~d");
}

TEST_F(Walks, QueuedNodeGivenToAQueuedParentIsFreedOnce) {
  d->onUpdate = [&] {
    right->DeleteLater();
    b->DeleteLater();
    right->AddChild(b);  // right frees b with itself
  };
  Update();
  EXPECT_EQ(Join(log), "u:left u:a u:b u:c u:right u:d ~right ~d ~b");
  EXPECT_EQ(doc.GetChildCount(), 1);
}

TEST_F(Walks, DeleteLaterOutsideAWalkDeletesAtOnce) {
  EXPECT_FALSE(WalkScope::InWalk());
  d->DeleteLater();
  EXPECT_EQ(Join(log), "~d");
  EXPECT_EQ(right->GetChildCount(), 0);
}

TEST_F(Walks, ContainerDeletingItselfDuringUpdate) {
  left->onUpdate = [&] {
    left->Silence();
    a->Silence();
    b->Silence();
    c->Silence();
    delete left;
  };
  Update();
  EXPECT_EQ(Join(log), "u:left u:right u:d");
  EXPECT_EQ(doc.GetChildCount(), 1);
}

TEST_F(Walks, ButtonCommandReplacesTheScreen) {
  // The screen is a document under the game's root; the button's command
  // replaces it while the event walk is inside it.
  Document root;
  Document* screen = new Document;
  root.AddChild(screen);
  Container* panel = new Container;
  screen->AddChild(panel);
  RecControl* button = new RecControl(&log, "button", 10, 10, 50, 20);
  RecControl* under = new RecControl(&log, "under", 10, 10, 50, 20);
  panel->AddChild(under);
  panel->AddChild(button);
  Document* next = nullptr;
  button->onEvent = [&] {
    screen->DeleteLater();
    next = new Document;
    root.AddChild(next);
    log.push_back("replaced");
    return true;
  };
  EventTraverser walk(Press(20, 15));
  walk.Traverse(&root);
  EXPECT_EQ(Join(log), "e:button@20,15 replaced ~under ~button");
  EXPECT_EQ(root.GetChildCount(), 1);
  EXPECT_EQ(root.GetChild(0), next);
}

TEST_F(Walks, ScreenDeletedOutrightDuringTheEventWalk) {
  // Deleting the walked tree directly (not deferred) must not make the walk
  // touch freed nodes; the handler itself returns without touching it.
  Document root;
  Document* screen = new Document;
  root.AddChild(screen);
  Group* later = new Group;
  root.AddChild(later);
  RecControl* behind = new RecControl(&log, "behind", 0, 0, 10, 10);
  later->AddChild(behind);
  RecControl* killer = new RecControl(&log, "killer", 0, 0, 10, 10);
  screen->AddChild(new RecControl(&log, "sibling", 0, 0, 10, 10));
  screen->AddChild(killer);
  killer->onEvent = [&] {
    delete screen;
    return false;  // not handled: the walk goes on where it still can
  };
  EventTraverser walk(Press(1, 1));
  walk.Traverse(&root);
  EXPECT_EQ(Join(log), "e:behind@1,1 e:killer@1,1 ~sibling ~killer");
  EXPECT_EQ(root.GetChildCount(), 1);
}

TEST_F(Walks, ControlMovingItselfUpDuringTheEventWalk) {
  // A piece taken out of its tray goes to the tray's parent, on top; the
  // walk still offers the event to the tray's other children, and the piece
  // only once.
  c->onEvent = [&] {
    doc.AddChild(c);
    return false;
  };
  EventTraverser walk(Press(5, 5));
  walk.Traverse(&doc);
  EXPECT_EQ(Join(log), "e:right@5,5 e:d@5,5 e:left@5,5 e:c@5,5 e:b@5,5 e:a@5,5");
  EXPECT_EQ(doc.GetChildIndex(c), 2);
}

TEST_F(Walks, DrawDeletingALaterSibling) {
  doc.InvalidateAll();
  a->onDraw = [&] {
    c->Silence();
    delete c;
  };
  Canvas canvas(nullptr);
  RenderTraverser walk(&canvas);
  walk.Traverse(&doc);
  EXPECT_EQ(Join(log), "d:left@0,0 d:a@0,0 d:b@0,0 over:left@0,0 d:right@0,0 d:d@0,0 over:right@0,0");
  EXPECT_FALSE(doc.IsDirty());
}

TEST_F(Walks, DocumentDeletedDuringRender) {
  Document* screen = new Document;
  RecControl* x = new RecControl(&log, "x", 0, 0, 10, 10);
  screen->AddChild(x);
  screen->InvalidateAll();
  x->onDraw = [&] {
    x->Silence();
    delete screen;  // the walk's document goes away under it
  };
  Canvas canvas(nullptr);
  RenderTraverser walk(&canvas);
  walk.Traverse(screen);
  EXPECT_EQ(Join(log), "d:x@0,0");
}

}  // namespace
