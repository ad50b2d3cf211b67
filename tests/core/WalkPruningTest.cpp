// The walks pass resources and hidden subtrees without reaching them; these
// check that every walk still sees the same nodes in the same order after
// the tree or the flags change.
#include <gtest/gtest.h>

#include "framework/core/Document.h"
#include "framework/core/EventTraverser.h"
#include "framework/core/Group.h"
#include "framework/core/HitTester.h"
#include "framework/core/InvalidateTraverser.h"
#include "framework/core/RenderTraverser.h"
#include "framework/core/Resource.h"
#include "framework/core/UpdateTraverser.h"
#include "Recorder.h"

namespace {

class Pruning : public testing::Test {
 protected:
  // doc: [res, screen(0,0,400,400): [a(10,10,20,20)], res, dialog(100,100,200,200):
  //       [b(10,10,20,20)], group: [res, c(300,300,10,10), res]]
  void SetUp() override {
    doc.AddChild(new Resource(24));
    screen = Fixed(new RecContainer(&log, "screen"));
    doc.AddChild(screen);
    screen->SetBounds(0, 0, 400, 400, false);
    a = new RecControl(&log, "a", 10, 10, 20, 20);
    screen->AddChild(a);
    doc.AddChild(new Resource(20));
    dialog = Fixed(new RecContainer(&log, "dialog"));
    doc.AddChild(dialog);
    dialog->SetBounds(100, 100, 200, 200, false);
    b = new RecControl(&log, "b", 10, 10, 20, 20);
    dialog->AddChild(b);
    group = new Group;
    doc.AddChild(group);
    group->AddChild(new Resource(24));
    c = new RecControl(&log, "c", 300, 300, 10, 10);
    group->AddChild(c);
    group->AddChild(new Resource(24));
    doc.ClearDirty();
  }

  std::string Update() {
    log.clear();
    UpdateTraverser walk(0.1f);
    walk.Traverse(&doc);
    return Join(log);
  }
  std::string Render() {
    log.clear();
    Canvas canvas(nullptr);
    InvalidateTraverser invalidate;
    invalidate.Traverse(&doc);
    RenderTraverser walk(&canvas);
    walk.Traverse(&doc);
    return Join(log);
  }
  std::string Events(int x, int y) {
    log.clear();
    EventTraverser walk(Press(x, y));
    walk.Traverse(&doc);
    return Join(log);
  }
  Node* Hit(int x, int y) {
    HitTester tester;
    return tester.Find(&doc, x, y);
  }

  Log log;
  Document doc;
  RecContainer* screen;
  RecContainer* dialog;
  RecControl *a, *b, *c;
  Group* group;
};

TEST_F(Pruning, HiddenSubtreeTakesPartAgainOnceShown) {
  dialog->SetFlags(kFlagTraverse);  // hidden as the game hides a dialog
  EXPECT_EQ(Update(), "u:screen u:a u:c");
  doc.InvalidateAll();
  EXPECT_EQ(Render(), "d:screen@0,0 d:a@0,0 over:screen@0,0 d:c@0,0");
  EXPECT_EQ(Events(115, 115), "e:c@115,115 e:screen@115,115 e:a@115,115");
  EXPECT_EQ(Hit(115, 115), static_cast<Node*>(screen));

  dialog->SetFlags(kFlagsAll);  // shown: the flag change repaints its area only
  EXPECT_EQ(Update(), "u:screen u:a u:dialog u:b u:c");
  EXPECT_EQ(Render(), "d:screen@0,0 over:screen@0,0 d:dialog@0,0 d:b@100,100 over:dialog@0,0");
  EXPECT_EQ(Events(115, 115), "e:c@115,115 e:dialog@115,115 e:b@15,15 e:screen@115,115 e:a@115,115");
  EXPECT_EQ(Hit(115, 115), static_cast<Node*>(b));
}

TEST_F(Pruning, EachWalkKeepsItsOwnFlagRule) {
  // Only events: hit testing and drawing pass it by, the event walk does not.
  dialog->SetFlags(kFlagTraverse | kFlagEvents);
  EXPECT_EQ(Update(), "u:screen u:a u:c");
  EXPECT_EQ(Events(115, 115), "e:c@115,115 e:dialog@115,115 e:b@15,15 e:screen@115,115 e:a@115,115");
  EXPECT_EQ(Hit(115, 115), static_cast<Node*>(screen));
  // Frozen (drawn, no update and no events).
  dialog->SetFlags(kFlagTraverse | kFlagRender);
  EXPECT_EQ(Update(), "u:screen u:a u:c");
  EXPECT_EQ(Render(), "d:screen@0,0 over:screen@0,0 d:dialog@0,0 d:b@100,100 over:dialog@0,0");
  EXPECT_EQ(Hit(115, 115), static_cast<Node*>(b));
  // Shown bits without traverse: nothing reaches it.
  dialog->SetFlags(kFlagsShown);
  EXPECT_EQ(Update(), "u:screen u:a u:c");
  EXPECT_EQ(Events(115, 115), "e:c@115,115 e:screen@115,115 e:a@115,115");
}

TEST_F(Pruning, ListChangesReachTheWalks) {
  c->SetFlags(kFlagTraverse);
  EXPECT_EQ(Update(), "u:screen u:a u:dialog u:b");
  c->SetFlags(kFlagsAll);
  doc.SendToBack(group);  // the group's place changes with the member list
  EXPECT_EQ(Update(), "u:c u:screen u:a u:dialog u:b");
  screen->RemoveChild(a);
  dialog->InsertChild(a, 0);
  EXPECT_EQ(Update(), "u:c u:screen u:dialog u:a u:b");
  dialog->SwapChildren(0, 1);
  EXPECT_EQ(Update(), "u:c u:screen u:dialog u:b u:a");
  delete b;  // a deleted child leaves the list
  EXPECT_EQ(Update(), "u:c u:screen u:dialog u:a");
  group->ReplaceChild(c, b = new RecControl(&log, "n", 0, 0, 5, 5));
  EXPECT_EQ(Update(), "u:n u:screen u:dialog u:a");
  delete c;
}

TEST_F(Pruning, NodeShownDuringTheWalkIsVisitedAsBefore) {
  // A later sibling on the same level and a member of a later level, both
  // hidden when the walk starts, shown by an earlier control's update.
  RecControl* later = new RecControl(&log, "later", 0, 0, 5, 5);
  screen->AddChild(later);
  later->SetFlags(kFlagTraverse);
  c->SetFlags(kFlagTraverse);
  a->onUpdate = [&] {
    later->SetFlags(kFlagsAll);
    c->SetFlags(kFlagsAll);
  };
  EXPECT_EQ(Update(), "u:screen u:a u:later u:dialog u:b u:c");
  // Hidden by an earlier sibling before its turn: left out at once.
  a->onUpdate = [&] { later->SetFlags(kFlagTraverse); };
  EXPECT_EQ(Update(), "u:screen u:a u:dialog u:b u:c");
  // Removed before its turn while hidden, added back shown: visited, as it
  // is listed again.
  a->onUpdate = [&] {
    screen->RemoveChild(later);
    later->SetFlags(kFlagsAll);
    screen->AddChild(later);
    a->onUpdate = nullptr;
  };
  EXPECT_EQ(Update(), "u:screen u:a u:later u:dialog u:b u:c");
}

TEST_F(Pruning, PendingRegionDeepInTheTreeIsCopiedAndPainted) {
  RecContainer* inner = Fixed(new RecContainer(&log, "inner"));
  dialog->AddChild(inner);
  inner->SetBounds(20, 20, 100, 100, false);
  RecControl* deep = new RecControl(&log, "deep", 5, 5, 10, 10);
  inner->AddChild(deep);
  doc.ClearDirty();
  EXPECT_FALSE(doc.HasPendingBelow());

  deep->InvalidateRegion(Region(Rect(0, 0, 100, 100)));
  EXPECT_TRUE(doc.HasPendingBelow());
  EXPECT_FALSE(screen->HasPendingBelow());
  InvalidateTraverser invalidate;
  invalidate.Traverse(&doc);
  ASSERT_EQ(doc.GetDirtyRegion().GetCount(), 1);
  EXPECT_EQ(doc.GetDirtyRegion().GetRect(0), Rect(125, 125, 10, 10));
  EXPECT_TRUE(doc.HasPendingBelow());  // the render walk empties it
  EXPECT_EQ(Render(),
            "d:screen@0,0 over:screen@0,0 d:dialog@0,0 d:b@100,100 d:inner@100,100 "
            "d:deep@120,120 over:inner@100,100 over:dialog@0,0");
  EXPECT_FALSE(doc.HasPendingBelow());
}

TEST_F(Pruning, PendingRegionFollowsItsControl) {
  // Hidden: the region waits, and is copied once the subtree is shown.
  dialog->SetFlags(kFlagTraverse);
  b->InvalidateRegion(Region(Rect(10, 10, 4, 4)));
  doc.ClearDirty();
  InvalidateTraverser invalidate;
  invalidate.Traverse(&doc);
  EXPECT_FALSE(doc.IsDirty());
  EXPECT_TRUE(doc.HasPendingBelow());

  // Moved to another container: copied at the new place.
  dialog->RemoveChild(b);
  EXPECT_FALSE(dialog->HasPendingBelow());
  screen->AddChild(b);
  EXPECT_TRUE(screen->HasPendingBelow());
  doc.ClearDirty();
  invalidate.Traverse(&doc);
  ASSERT_EQ(doc.GetDirtyRegion().GetCount(), 1);
  EXPECT_EQ(doc.GetDirtyRegion().GetRect(0), Rect(10, 10, 4, 4));

  // Deleted with its region: nothing is left marked.
  delete b;
  EXPECT_FALSE(doc.HasPendingBelow());
  a->InvalidateRegion(Region(Rect(0, 0, 50, 50)));
  a->ClearPendingRegion();
  EXPECT_FALSE(doc.HasPendingBelow());
}

TEST_F(Pruning, IdleControlsAreLeftOutOfTheUpdateWalkUntilWoken) {
  a->idle = true;
  b->idle = true;
  EXPECT_EQ(Update(), "u:screen u:a u:dialog u:b u:c");  // the last update of a and b
  EXPECT_EQ(Update(), "u:screen u:dialog u:c");
  a->Wake();
  EXPECT_EQ(Update(), "u:screen u:a u:dialog u:c");
  EXPECT_FALSE(a->IsUpdating());

  // A container idle over idle children: the walk passes the subtree by.
  dialog->idle = true;
  EXPECT_EQ(Update(), "u:screen u:dialog u:c");
  EXPECT_FALSE(dialog->HasUpdateBelow());
  EXPECT_EQ(Update(), "u:screen u:c");
  b->Wake();
  EXPECT_TRUE(dialog->HasUpdateBelow());
  EXPECT_EQ(Update(), "u:screen u:b u:c");
}

TEST_F(Pruning, WhatUpdatesBelowFollowsTheControl) {
  dialog->idle = b->idle = true;
  Update();
  ASSERT_FALSE(dialog->HasUpdateBelow());

  // An updating control moved under the idle container brings the walk
  // back into it, and takes it away again when it leaves or is deleted.
  screen->RemoveChild(a);
  dialog->AddChild(a);
  EXPECT_TRUE(dialog->HasUpdateBelow());
  EXPECT_EQ(Update(), "u:screen u:a u:c");
  delete a;
  a = nullptr;
  EXPECT_FALSE(dialog->HasUpdateBelow());
  EXPECT_EQ(Update(), "u:screen u:c");

  // A copy and an assignment start updating.
  RecControl copy(*c);
  EXPECT_TRUE(copy.IsUpdating());
  c->idle = true;
  Update();
  EXPECT_FALSE(c->IsUpdating());
  *c = copy;
  EXPECT_TRUE(c->IsUpdating());
}

TEST_F(Pruning, ControlWokenDuringTheUpdateWalk) {
  a->idle = c->idle = true;
  Update();
  // Woken by a node before it in the walk: updated in the same walk, as
  // any control shown there would be; woken by one after it: next walk.
  b->onUpdate = [&] {
    c->Wake();
    a->Wake();
  };
  EXPECT_EQ(Update(), "u:screen u:dialog u:b u:c");
  b->onUpdate = nullptr;
  EXPECT_EQ(Update(), "u:screen u:a u:dialog u:b");
}

}  // namespace

namespace {

// A hit tester whose refined visit deletes a sibling still to come.
class DeletingHitTester : public HitTester {
 public:
  DeletingHitTester(Node* trigger, Node** victim) : trigger_(trigger), victim_(victim) {}
  Node* Dispatch(Node* node, int32_t x, int32_t y, int32_t depth) override {
    if (node == trigger_ && *victim_) {
      delete *victim_;
      *victim_ = nullptr;
    }
    return HitTester::Dispatch(node, x, y, depth);
  }

 private:
  Node* trigger_;
  Node** victim_;
};

TEST_F(Pruning, HitTestNeverReachesAChildDeletedDuringIt) {
  // The group is visited before the screen: deleting the screen there
  // leaves nothing under a point of it (a sanitizer build catches a touch
  // of the freed screen).
  Node* victim = screen;
  DeletingHitTester tester(group, &victim);
  EXPECT_EQ(tester.Find(&doc, 15, 15), nullptr);
  EXPECT_EQ(victim, nullptr);
  screen = nullptr;
  a = nullptr;
  EXPECT_EQ(Hit(115, 115), static_cast<Node*>(b));
}

}  // namespace
