// Builds and changes a node tree from the input bytes and runs every walk
// over it, with controls that change the tree from inside Update, Draw and
// HandleEvent; also adds arbitrary rectangles (any int32 values) to regions
// and checks that they stay free of overlap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "framework/core/Container.h"
#include "framework/core/Document.h"
#include "framework/core/EventTraverser.h"
#include "framework/core/Group.h"
#include "framework/core/HitTester.h"
#include "framework/core/InvalidateTraverser.h"
#include "framework/core/RenderTraverser.h"
#include "framework/core/TypeFinder.h"
#include "framework/core/UpdateTraverser.h"
#include "framework/render/Canvas.h"

namespace {

// Running off the end is no error: Byte answers 0 from then on, so callers read without checking.
// The position is shared by the main loop and by Mutate running inside a walk.
struct Input {
  const uint8_t* data;
  size_t size;
  size_t pos = 0;
  uint8_t Byte() { return pos < size ? data[pos++] : 0; }
  int32_t Int() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | Byte();
    return int32_t(v);
  }
  // Mostly small coordinates, sometimes anything.
  int32_t Coord() {
    // Bytes 0 to 254 give -100 to 916 in steps of 4, so 25 gives 0. A byte of 255 takes four more
    // bytes as a big-endian value.
    uint8_t b = Byte();
    if (b == 0xFF) return Int();
    return int32_t(b) * 4 - 100;
  }
  bool Done() const { return pos >= size; }
};

// Holds the tracked nodes that exist now; constructors insert and destructors erase. The root
// document is never in it, so Pick cannot hand the root out for deletion.
std::set<Node*>* live;
Document* root;
Input* input;

// Climbs the parent links from "of"; a null "of" gives false.
bool IsAncestorOrSelf(Node* node, Node* of) {
  for (Node* n = of; n; n = n->GetParent()) {
    if (n == node) return true;
  }
  return false;
}

// The remainder wraps the byte into the set: with 3 nodes, 7 picks index 1, in the set's pointer
// order. Null comes back only when no node is tracked.
Node* Pick(uint8_t b) {
  if (live->empty()) return nullptr;
  auto it = live->begin();
  std::advance(it, b % live->size());
  return *it;
}

void Mutate(Node* self);

// The action bits choose where the node calls Mutate: 1 in Update, 2 in Draw, 4 in HandleEvent.
// Bit 8 is HandleEvent's answer. An action of 5 mutates in Update and HandleEvent and answers
// false.
template <typename Base>
class Fuzzy : public Base {
 public:
  template <typename... Args>
  explicit Fuzzy(uint8_t action, Args... args) : Base(args...), action_(action) {
    live->insert(this);
  }
  // Runs before the Base destructor, so a node being torn down can no longer be picked.
  ~Fuzzy() override { live->erase(this); }
  void Update(float) override {
    if (action_ & 1) Mutate(this);
  }
  void Draw(Canvas*) override {
    if (action_ & 2) Mutate(this);
  }
  bool HandleEvent(const Event&) override {
    if (action_ & 4) Mutate(this);
    // Reads a member after Mutate returns, which is why Mutate must not delete self.
    return (action_ & 8) != 0;
  }

 private:
  uint8_t action_;
};

class FuzzyGroup : public Group {
 public:
  FuzzyGroup() { live->insert(this); }
  ~FuzzyGroup() override { live->erase(this); }
};

// One change of the tree, made from inside a callback of self (or from the
// top level when self is null). It never deletes self or an ancestor of
// self outright (that would free the code that is running).
void Mutate(Node* self) {
  // These three bytes are read for every operation, even one that ignores them. With the input
  // used up they are all 0, which adds a control with action 0 that starts no further changes.
  uint8_t op = input->Byte();
  Node* target = Pick(input->Byte());
  Node* other = Pick(input->Byte());
  switch (op % 10) {
    case 0: {  // new node under some container or group
      Node* parent = other ? other : root;
      Node* node;
      uint8_t kind = input->Byte();
      if (kind % 3 == 0) {
        node = new Fuzzy<Control>(input->Byte());
      } else if (kind % 3 == 1) {
        Container* box = new Fuzzy<Container>(input->Byte());
        for (int side = 0; side < 4; ++side) box->SetAutoSide(side, input->Byte() & 1);
        node = box;
      } else {
        node = new FuzzyGroup;
      }
      // The order matters: a container takes controls through AddChild and, unless it also counts
      // as a group, other nodes through AdoptNode. A parent that is neither leaves the node to the
      // root, so no new node stays unowned.
      if (parent->IsA(kTypeContainer) && node->IsA(kTypeControl)) {
        static_cast<Container*>(parent)->AddChild(static_cast<Control*>(node));
      } else if (parent->IsA(kTypeGroup)) {
        static_cast<Group*>(parent)->AddChild(node);
      } else if (parent->IsA(kTypeContainer)) {
        static_cast<Container*>(parent)->AdoptNode(node);
      } else {
        root->AddChild(node);
      }
      if (node->IsA(kTypeControl)) {
        static_cast<Control*>(node)->SetBounds(input->Coord(), input->Coord(), input->Coord(),
                                               input->Coord(), true);
      }
      break;
    }
    case 1:  // move target under other (never into its own subtree)
      // Without the ancestor test a node could end up inside itself, and the parent links would
      // form a loop. The index runs from -1 to 3, so it can fall outside the child list.
      if (target && other && !IsAncestorOrSelf(target, other)) {
        if (other->IsA(kTypeContainer) && target->IsA(kTypeControl)) {
          static_cast<Container*>(other)->InsertChild(static_cast<Control*>(target),
                                                      input->Byte() % 5 - 1);
        } else if (other->IsA(kTypeGroup)) {
          static_cast<Group*>(other)->InsertChild(target, input->Byte() % 5 - 1);
        }
      }
      break;
    case 2:
      if (target) target->DetachFromParent();
      // A detached node is owned by nobody: put it back under the root.
      if (target && !target->GetParent()) root->AddChild(target);
      break;
    case 3:
      // At the top level any tracked node may go. Inside a callback only self and its ancestors
      // are spared, so a sibling can vanish during the walk.
      if (target && (!self || !IsAncestorOrSelf(target, self))) delete target;
      break;
    case 4:
      // Has no ancestor test, so self can be the target here.
      if (target) target->DeleteLater();
      break;
    case 5:
      if (target) target->SetFlags(input->Byte() & 15);
      break;
    case 6:
      if (target && target->IsA(kTypeControl)) {
        static_cast<Control*>(target)->SetBounds(input->Coord(), input->Coord(), input->Coord(),
                                                 input->Coord(), input->Byte() & 1);
      }
      break;
    case 7:
      if (target && target->IsA(kTypeControl)) {
        Control* c = static_cast<Control*>(target);
        Rect r(input->Coord(), input->Coord(), input->Coord(), input->Coord());
        if (input->Byte() & 1) {
          c->InvalidateRect(r);
        } else {
          c->InvalidateRegion(Region(r));
        }
      }
      break;
    case 8:
      if (target && target->IsA(kTypeContainer)) {
        Container* box = static_cast<Container*>(target);
        uint8_t how = input->Byte();
        int32_t index = input->Byte() % 6 - 1;
        switch (how % 4) {
          case 0: box->BringToFront(index); break;
          case 1: box->SendToBack(index); break;
          case 2: box->SwapChildren(index, input->Byte() % 5); break;
          default: box->RemoveAllChildren(); break;
        }
        // Children taken out are given back to the root.
        for (Node* n : std::vector<Node*>(live->begin(), live->end())) {
          if (live->count(n) && !n->GetParent()) root->AddChild(n);
        }
      }
      break;
    default:
      root->InvalidateAll();
      break;
  }
}

// Compares each pair once. The limit bounds the quadratic cost: 400 rectangles already make 79,800
// pairs.
void CheckRegion(const Region& region) {
  int n = region.GetCount();
  if (n > 400) return;
  for (int i = 0; i < n; ++i) {
    if (region.GetRect(i).IsEmpty()) abort();
    for (int j = i + 1; j < n; ++j) {
      if (region.GetRect(i).Overlaps(region.GetRect(j))) abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The globals point at locals of this call, so they must be set before the first tracked node is
  // made.
  Input in{data, size};
  input = &in;
  std::set<Node*> nodes;
  live = &nodes;
  root = new Document;

  Region region;
  int regionAdds = in.Byte() % 64;
  for (int i = 0; i < regionAdds && !in.Done(); ++i) {
    Rect r(in.Coord(), in.Coord(), in.Coord(), in.Coord());
    region.AddRect(r);
  }
  CheckRegion(region);
  // Clipping rewrites the rectangles, so the region is checked again for empty or overlapping
  // ones.
  region.ClipToScreen();
  CheckRegion(region);

  Canvas canvas(nullptr);
  int steps = 0;
  // A step may use many bytes, since callbacks read from the same input.
  while (!in.Done() && steps++ < 400) {
    uint8_t what = in.Byte();
    // Values 6 and 7 both reach the default, so two in eight change the tree directly.
    switch (what % 8) {
      case 0: {
        UpdateTraverser walk(0.03f);
        walk.Traverse(root);
        break;
      }
      case 1: {
        InvalidateTraverser walk;
        walk.Traverse(root);
        break;
      }
      case 2: {
        RenderTraverser walk(&canvas);
        walk.TraverseIfValid(root);
        // Draw callbacks may have changed the tree during the walk, so the dirty region is checked
        // afterwards.
        CheckRegion(root->GetDirtyRegion());
        break;
      }
      case 3: {
        Event e;
        e.type = Event::kMouseButtonDown;
        e.button.x = uint16_t(in.Byte() * 4);
        e.button.y = uint16_t(in.Byte() * 3);
        EventTraverser walk(e);
        walk.Traverse(root);
        break;
      }
      case 4: {
        HitTester tester;
        tester.Find(root, in.Byte() * 4, in.Byte() * 3, int32_t(in.Byte() % 5) - 1);
        break;
      }
      case 5: {
        TypeFinder finder;
        finder.FindAll(root, in.Byte() % 20);
        break;
      }
      default:
        Mutate(nullptr);
        CheckRegion(root->GetDirtyRegion());
        break;
    }
  }
  // Must run while the node set still exists, because the destructors erase themselves from it.
  delete root;
  // Every node made was in the tree, so none is left.
  if (!nodes.empty()) abort();
  return 0;
}
