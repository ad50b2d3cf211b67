/*
 * Checks the rules of the node tree: who owns a child, what order a list has after an edit, how
 * bounds are laid out and how a change becomes dirty rectangles. A parent deletes the children it
 * lists, and a removed child belongs to the caller again, which is why some tests end with
 * deletes. A change in a control travels up through its containers, each adding its position, to
 * the Document, which clips it to its 800 by 600 area and keeps it until ClearDirty.
 */
#include <gtest/gtest.h>

#include "framework/core/Container.h"
#include "framework/core/Document.h"
#include "framework/core/Group.h"
#include "framework/core/Resource.h"
#include "Recorder.h"

namespace {

// Writes a region as text such as (110,110,5,5), in the region's own order, so an expected value
// is one string and an empty region is an empty string.
std::string Names(const Region& region) {
  std::string s;
  for (int i = 0; i < region.GetCount(); ++i) {
    const Rect& r = region.GetRect(i);
    s += "(" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) +
         "," + std::to_string(r.height) + ")";
  }
  return s;
}

// A game-style class: its own code, the codes it lists, else the framework.
class LeaveStyleDialog : public Container {
 public:
  LeaveStyleDialog() : Container(123) {}
  // The override replaces the framework's table of kinds rather than adding to it, so code 6 fails
  // although the class derives from Container.
  bool IsA(uint32_t code) const override { return code == 123 || code == 7 || code == 3; }
};

TEST(Node, IsATable) {
  struct Case {
    uint32_t type;
    uint32_t code;
    bool expected;
  } cases[] = {
      {12, 3, true},  {13, 3, true},  {7, 3, false},  {14, 3, false}, {6, 3, true},
      {4, 3, true},   {16, 15, true}, {15, 16, false}, {24, 18, true}, {19, 18, true},
      {18, 24, false}, {7, 6, true},  {6, 7, false},  {8, 8, true},   {8, 9, false},
      {2, 2, true},   {25, 25, false}, {0, 0, false}, {101, 101, false}, {9, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " code " << c.code);
    // A plain Node is enough, since the answer rests on the type code and not on the C++ class.
    // The relation runs one way: 16 is a 15, but 15 is not a 16. The codes 0, 25 and 101 do not
    // even match themselves.
    Node node(c.type);
    EXPECT_EQ(node.IsA(c.code), c.expected);
  }
  LeaveStyleDialog dialog;
  EXPECT_TRUE(dialog.IsA(3));
  EXPECT_TRUE(dialog.IsA(7));
  EXPECT_FALSE(dialog.IsA(6));
  EXPECT_TRUE(Resource(20).IsA(18));
  EXPECT_TRUE(Document().IsA(15));
}

class FlagWatcher : public Node {
 public:
  FlagWatcher() : Node(18) {}
  void OnFlagsChanged(uint32_t flags) override { seen.push_back(flags); }
  std::vector<uint32_t> seen;
};

TEST(Node, Flags) {
  FlagWatcher node;
  EXPECT_EQ(node.GetFlags(), 15u);
  // The argument is a mask, not a bit number: 15 without 4 is 11. HasFlags below asks for all bits
  // of its mask, so 9 fails for 5 because 4 is missing.
  node.SetFlag(4, false);
  EXPECT_EQ(node.GetFlags(), 11u);
  node.ClearFlag(1);
  node.SetFlags(13);
  node.SetFlag(2, true);
  EXPECT_EQ(node.seen, (std::vector<uint32_t>{11, 10, 13, 15}));
  node.SetFlags(13);
  EXPECT_TRUE(node.HasFlags(5));
  node.SetFlags(9);
  EXPECT_FALSE(node.HasFlags(5));
}

TEST(Node, CopyHasNoParent) {
  Container parent;
  Control* child = new Control(9);
  child->SetFlags(5);
  child->SetBounds(1, 2, 3, 4, false);
  parent.AddChild(child);
  Control copy(*child);
  EXPECT_EQ(copy.GetParent(), nullptr);
  EXPECT_EQ(copy.GetType(), 9u);
  EXPECT_EQ(copy.GetFlags(), 5u);
  EXPECT_EQ(copy.GetStoredBounds(), Rect(1, 2, 3, 4));
  Control assigned(4);
  // Assignment copies the bounds but leaves the target its own type and flags, unlike the copy
  // constructor above.
  assigned = *child;
  EXPECT_EQ(assigned.GetType(), 4u);
  EXPECT_EQ(assigned.GetFlags(), 15u);
  EXPECT_EQ(assigned.GetStoredBounds(), Rect(1, 2, 3, 4));

  Resource res(24);
  res.SetFlags(3);
  Resource resCopy(res);
  EXPECT_EQ(resCopy.GetType(), 24u);
  EXPECT_EQ(resCopy.GetFlags(), 3u);
  Resource other(19);
  other = res;
  EXPECT_EQ(other.GetType(), 19u);
  EXPECT_EQ(other.GetFlags(), 15u);
}

TEST(Tree, DeletingTheRootDeletesEverything) {
  Log log;
  Document* doc = new Document;
  Group* group = new Group;
  doc->AddChild(group);
  RecContainer* box = new RecContainer(&log, "box");
  group->AddChild(box);
  box->AddChild(new RecControl(&log, "a"));
  box->AddChild(new RecControl(&log, "b"));
  Node* texture = new Resource(24);
  doc->AddChild(texture);
  box->AdoptNode(new Resource(20));  // a resource written inside a container
  RecControl* removed = new RecControl(&log, "removed");
  box->AddChild(removed);
  box->RemoveChild(removed);
  EXPECT_EQ(removed->GetParent(), nullptr);
  delete doc;
  // The log is read before removed is deleted. ~box comes first because its own destructor runs
  // before the Container part, which deletes a and b in list order.
  EXPECT_EQ(Join(log), "~box ~a ~b");  // the container part deletes the children
  delete removed;  // RemoveChild hands ownership back
}

TEST(Tree, AddingAChildWithAParentMovesIt) {
  Log log;
  Container a, b;
  Group g;
  RecControl* child = new RecControl(&log, "c");
  a.AddChild(child);
  // AddChild takes the child out of a first; listed in both, it would be deleted twice.
  b.AddChild(child);
  EXPECT_EQ(a.GetChildCount(), 0);
  EXPECT_EQ(b.GetChildIndex(child), 0);
  EXPECT_EQ(child->GetParent(), &b);
  g.AddChild(child);
  EXPECT_EQ(b.GetChildCount(), 0);
  EXPECT_EQ(child->GetParent(), &g);
  g.AddChild(child);  // again: moved to the end, not listed twice
  EXPECT_EQ(g.GetChildCount(), 1);
  child->Silence();
}

TEST(Tree, DeletingAListedChildTakesItOut) {
  Container box;
  Group group;
  Control* c = new Control;
  Node* n = new Resource(24);
  box.AddChild(c);
  group.AddChild(n);
  // The child's destructor must unlink it, or the parent would later delete it again.
  delete c;
  delete n;
  EXPECT_EQ(box.GetChildCount(), 0);
  EXPECT_EQ(group.GetChildCount(), 0);
}

TEST(Container, ChildOperations) {
  Log log;
  Container box;
  RecControl* a = new RecControl(&log, "a");
  RecControl* b = new RecControl(&log, "b");
  RecControl* c = new RecControl(&log, "c");
  box.AddChild(a);
  box.AddChild(b);
  box.InsertChild(c, 5);  // past the end appends
  EXPECT_EQ(box.GetChildIndex(c), 2);
  RecControl* d = new RecControl(&log, "d");
  box.InsertChild(d, -1);
  EXPECT_EQ(box.GetChildCount(), 3);
  EXPECT_EQ(d->GetParent(), nullptr);
  box.InsertChild(d, 0);
  EXPECT_EQ(box.GetChild(0), d);
  EXPECT_EQ(box.RemoveChildAt(0), d);
  EXPECT_EQ(box.RemoveChildAt(7), nullptr);
  EXPECT_EQ(box.GetChild(-1), nullptr);

  // The front is the end of the list; the children behind a move down one place.
  box.BringToFront(a);
  EXPECT_EQ(box.GetChild(0), b);
  EXPECT_EQ(box.GetChild(2), a);  // b, c, a
  box.SendToBack(a);               // a, b, c
  box.SendToBack(c);               // c, a, b
  EXPECT_EQ(box.GetChild(0), c);
  EXPECT_EQ(box.GetChild(1), a);
  // c is already first and b last, so these two calls change nothing.
  box.SendBackward(0);
  box.BringForward(2);
  EXPECT_EQ(box.GetChild(0), c);
  box.BringForward(c);  // a, c, b
  EXPECT_EQ(box.GetChild(1), c);
  box.SwapChildren(0, 9);
  EXPECT_EQ(box.GetChild(0), a);

  box.ReplaceChild(c, d);
  EXPECT_EQ(box.GetChild(1), d);
  EXPECT_EQ(c->GetParent(), nullptr);
  box.ReplaceChild(c, d);  // c is no child: nothing
  EXPECT_EQ(box.GetChildCount(), 3);
  box.RemoveAllChildren();
  EXPECT_EQ(box.GetChildCount(), 0);
  EXPECT_EQ(a->GetParent(), nullptr);
  // RemoveAllChildren detaches without deleting, and c was replaced before, so all four are the
  // test's to delete.
  for (RecControl* r : {a, b, c, d}) {
    r->Silence();
    delete r;
  }
}

TEST(Group, ChildOperations) {
  Group group;
  Node* a = new Resource(24);
  Node* b = new Resource(24);
  Node* c = new Resource(24);
  group.AddChild(a);
  group.AddChild(b);
  group.AddChild(c);
  group.BringToFront(a);  // swaps: c, b, a
  EXPECT_EQ(group.GetChild(0), c);
  EXPECT_EQ(group.GetChild(2), a);
  // A swap with the first entry as well: c, b, a becomes a, b, c, where a Container, which shifts,
  // would give a, c, b.
  group.SendToBack(a);  // a, b, c
  EXPECT_EQ(group.GetChild(0), a);
  Node* d = new Resource(24);
  group.InsertChild(d, 99);  // appended, not written past the end
  EXPECT_EQ(group.GetChild(3), d);
  group.InsertChild(d, -3);  // nothing
  EXPECT_EQ(group.GetChildCount(), 4);
  EXPECT_EQ(group.GetChildIndex(d), 3);
  // Inserting a child that is already listed moves it, so the count stays 4.
  group.InsertChild(d, 1);
  EXPECT_EQ(group.GetChildIndex(d), 1);
  EXPECT_EQ(group.GetChildCount(), 4);
  EXPECT_EQ(group.RemoveChildAt(1), d);
  group.ReplaceChild(b, d);
  EXPECT_EQ(group.GetChild(1), d);
  EXPECT_EQ(b->GetParent(), nullptr);
  delete b;
}

TEST(Container, LayoutFollowsChildren) {
  struct Case {
    const char* name;
    uint32_t autoX, autoY, autoW, autoH;
    Rect expected;
  } cases[] = {
      {"all automatic", 1, 1, 1, 1, Rect(0, 0, 60, 100)},
      {"x and width fixed", 0, 1, 0, 1, Rect(200, 0, 30, 100)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The loader's order: the automatic sides, then the bounds.
    Container box;
    // Sides 0 to 3 are x, y, width and height; 1 makes a side automatic.
    box.SetAutoSide(0, c.autoX);
    box.SetAutoSide(1, c.autoY);
    box.SetAutoSide(2, c.autoW);
    box.SetAutoSide(3, c.autoH);
    box.SetBounds(200, 7, 30, 9, true);
    // As the loader does: attach, then set the bounds with notify.
    Control* a = new Control;
    Control* b = new Control;
    Control* empty = new Control;
    box.AddChild(a);
    box.AddChild(b);
    box.AddChild(empty);
    // Width reaches from 0 to the farthest right edge, 50 + 10 = 60, not from the leftmost child
    // at 10. The empty child at 500,500 does not count. After a moves to 100 the width is 100 + 20
    // = 120.
    a->SetBounds(10, 10, 20, 20, true);
    b->SetBounds(50, 0, 10, 100, true);
    empty->SetBounds(500, 500, 0, 0, true);
    Rect r;
    box.GetBounds(r, false);
    EXPECT_EQ(r, c.expected);
    // A moved child makes the container lay out again at its next GetBounds.
    a->SetPosition(100, 10);
    box.GetBounds(r, false);
    if (c.autoW) {
      EXPECT_EQ(r.width, 120);
    } else {
      EXPECT_EQ(r.width, 30);
    }
  }
}

TEST(Control, AbsoluteBoundsSkipGroups) {
  Document doc;
  Container* outer = new Container;
  outer->SetAutoSide(0, 0);
  outer->SetAutoSide(1, 0);
  outer->SetBounds(5, 5, 500, 500, false);
  Group* group = new Group;
  Container* inner = new Container;
  inner->SetAutoSide(0, 0);
  inner->SetAutoSide(1, 0);
  inner->SetBounds(100, 50, 300, 300, false);
  Control* c = new Control;
  c->SetBounds(10, 10, 20, 20, false);
  doc.AddChild(outer);
  outer->AdoptNode(group);  // a group inside a container is in no child list
  inner->SetParent(group);
  group->AddChild(inner);
  inner->AddChild(c);
  Rect r;
  // 5 + 100 + 10 = 115 and 5 + 50 + 10 = 65; the group between the containers has no position to
  // add.
  c->GetBounds(r, true);
  EXPECT_EQ(r.x, 115);
  EXPECT_EQ(r.y, 65);
  // Local means relative to the parent container, so c's own 10,10 stays out: 5 + 100 = 105.
  EXPECT_EQ(c->LocalToScreen(Rect(0, 0, 1, 1)), Rect(105, 55, 1, 1));
  EXPECT_EQ(c->ScreenToLocal(Rect(105, 55, 1, 1)), Rect(0, 0, 1, 1));
  EXPECT_EQ(c->GetDocument(), &doc);
}

TEST(Control, InvalidationReachesTheDocument) {
  Document doc;
  Container* box = new Container;
  box->SetAutoSide(0, 0);
  box->SetAutoSide(1, 0);
  box->SetAutoSide(2, 0);
  box->SetAutoSide(3, 0);
  box->SetBounds(100, 100, 200, 200, false);
  Control* c = new Control;
  c->SetBounds(10, 10, 20, 20, false);
  doc.AddChild(box);
  box->AddChild(c);
  EXPECT_FALSE(doc.IsDirty());

  c->InvalidateRect(Rect(500, 500, 5, 5));  // outside the bounds
  EXPECT_FALSE(doc.IsDirty());
  // The rectangle is in the box's coordinates and is cut to c's bounds: 10,10 to 15,15 remains,
  // and the box's 100,100 brings it to 110,110.
  c->InvalidateRect(Rect(0, 0, 15, 15));
  EXPECT_EQ(Names(doc.GetDirtyRegion()), "(110,110,5,5)");
  doc.ClearDirty();

  c->SetFlag(4, false);  // a flag change repaints the area
  EXPECT_EQ(Names(doc.GetDirtyRegion()), "(110,110,20,20)");
  doc.ClearDirty();

  c->SetPosition(40, 10);  // old and new place
  EXPECT_EQ(Names(doc.GetDirtyRegion()), "(110,110,20,20)(140,110,20,20)");
  doc.ClearDirty();

  box->SetBounds(100, 100, 250, 250, true);  // a size change alone: nothing
  EXPECT_FALSE(doc.IsDirty());
  // The new place reaches to 400 + 250 = 650 and is cut at 600, so its height is 200.
  box->SetBounds(100, 400, 250, 250, true);  // a move: old and new place
  EXPECT_EQ(Names(doc.GetDirtyRegion()), "(100,100,250,250)(100,400,250,200)");
  doc.ClearDirty();

  Container* detached = new Container;
  box->AddChild(detached);
  box->RemoveChild(detached);
  doc.ClearDirty();
  Control loose;
  loose.SetBounds(0, 0, 10, 10, false);
  loose.Invalidate();  // no document: nothing, and no crash
  delete detached;
  EXPECT_FALSE(doc.IsDirty());

  // RemoveChild of a non-child sends nothing.
  box->RemoveChild(&loose);
  EXPECT_FALSE(doc.IsDirty());
}

TEST(Control, InvalidateRegionFillsPendingOnly) {
  Document doc;
  Control* c = new Control;
  c->SetBounds(10, 10, 20, 20, false);
  doc.AddChild(c);
  Region region;
  region.AddRect(Rect(0, 0, 15, 15));
  region.AddRect(Rect(100, 100, 5, 5));
  c->SetAutoInvalidate(false);
  // With automatic invalidation off, the cut pieces wait in the pending region and the document
  // stays untouched. The second rectangle misses c and leaves nothing.
  c->InvalidateRegion(region);
  EXPECT_EQ(Names(c->GetPendingRegion()), "(10,10,5,5)");
  EXPECT_FALSE(doc.IsDirty());
  c->ClearPendingRegion();
  EXPECT_TRUE(c->GetPendingRegion().IsEmpty());
}

TEST(Document, DirtyRegionTable) {
  struct Case {
    const char* name;
    std::vector<Rect> added;
    std::string expected;
  } cases[] = {
      {"cut at the top left", {Rect(-50, -50, 100, 100)}, "(0,0,50,50)"},
      {"cut at the right", {Rect(790, 10, 50, 50)}, "(790,10,10,50)"},
      {"off screen", {Rect(900, 0, 10, 10)}, ""},
      {"all then inside", {Rect(0, 0, 800, 600), Rect(10, 10, 5, 5)}, "(0,0,800,600)"},
      {"huge", {Rect(-2000000000, -2000000000, 2100000000, 2100000000)}, "(0,0,800,600)"},
  };
  // In the huge case the right edge is 100000000, so the whole 800 by 600 area is covered. A
  // rectangle inside a dirty one adds no entry.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Document doc;
    for (const Rect& r : c.added) doc.InvalidateRect(r);
    EXPECT_EQ(Names(doc.GetDirtyRegion()), c.expected);
  }
  Document doc;
  doc.InvalidateAll();
  EXPECT_EQ(Names(doc.GetDirtyRegion()), "(0,0,800,600)");
  doc.ClearDirty();
  doc.InvalidateRect(Rect(50, 50, 100, 100));
  doc.InvalidateRect(Rect(500, 500, 10, 10));
  EXPECT_EQ(Names(doc.GetDirtyIn(Rect(0, 0, 100, 100))), "(50,50,50,50)");
  Region outside(Rect(-10, 590, 20, 20));
  // The part on screen is 0,590,10,10, which joins the other two as a third rectangle.
  doc.InvalidateRegion(outside);
  EXPECT_EQ(doc.GetDirtyRegion().GetCount(), 3);
  Document copy(doc);
  EXPECT_FALSE(copy.IsDirty());
}

}  // namespace
