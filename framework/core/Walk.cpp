#include "framework/core/Walk.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "framework/core/Container.h"
#include "framework/core/Group.h"
#include "framework/core/Node.h"

namespace {

struct WalkState {
  // Pointers the running walks hold: each scope's watched node, and each
  // snapshot's owner followed by its children. Used as a stack.
  std::vector<Node*> slots;
  // Per snapshot: the places of the children walked when its level was
  // entered, ascending.
  std::vector<int32_t> places;
  // Counts the nodes that became walked (Node::IsWalked) by a flag change.
  uint32_t madeWalked = 0;
  std::vector<Node*> deferred;
  int depth = 0;
  uint32_t lastId = 0;
};

// Never destroyed: nodes may be deleted during static destruction.
WalkState& State() {
  static WalkState* state = new WalkState;
  return *state;
}

void FlushDeferred() {
  WalkState& s = State();
  // One at a time, in queue order: deleting one node may delete another
  // queued one (a queued node given to a queued parent), which ~Node then
  // takes off the queue.
  while (!s.deferred.empty()) {
    Node* node = s.deferred.front();
    s.deferred.erase(s.deferred.begin());
    delete node;
  }
}

}  // namespace

WalkScope::WalkScope() {
  WalkState& s = State();
  if (++s.lastId == 0) s.lastId = 1;
  id_ = s.lastId;
  ++s.depth;
  watchSlot_ = int(s.slots.size());
  s.slots.push_back(nullptr);
}

WalkScope::~WalkScope() {
  WalkState& s = State();
  s.slots.resize(std::size_t(watchSlot_));
  if (--s.depth == 0) FlushDeferred();
}

bool WalkScope::Visit(Node* node) { return node->MarkVisited(id_); }

void WalkScope::Watch(Node* node) { State().slots[std::size_t(watchSlot_)] = node; }

Node* WalkScope::Watched() const { return State().slots[std::size_t(watchSlot_)]; }

bool WalkScope::InWalk() { return State().depth > 0; }

void WalkScope::DeferDelete(Node* node) {
  if (!node) return;
  WalkState& s = State();
  if (s.depth == 0) {
    delete node;
    return;
  }
  for (Node* queued : s.deferred) {
    if (queued == node) return;
  }
  s.deferred.push_back(node);
}

void WalkScope::Forget(Node* node) {
  WalkState& s = State();
  for (Node*& slot : s.slots) {
    if (slot == node) slot = nullptr;
  }
  for (std::size_t i = 0; i < s.deferred.size(); ++i) {
    if (s.deferred[i] == node) {
      s.deferred.erase(s.deferred.begin() + long(i));
      break;
    }
  }
}

NodeGuard::NodeGuard(Node* node) {
  WalkState& s = State();
  slot_ = int(s.slots.size());
  s.slots.push_back(node);
}

NodeGuard::~NodeGuard() { State().slots.resize(std::size_t(slot_)); }

bool NodeGuard::Alive() const { return State().slots[std::size_t(slot_)] != nullptr; }

template <typename T>
void ChildSnapshot::Take(Node* owner, const DynArray<T*>& children,
                         const DynArray<int32_t>& walked) {
  WalkState& s = State();
  first_ = int(s.slots.size());
  count_ = children.GetCount();
  firstPlace_ = int(s.places.size());
  placeCount_ = walked.GetCount();
  walkedCount_ = s.madeWalked;
  // Appended one by one: the stacks have long reached their size, and a
  // range insert is far more code than these loops.
  s.slots.push_back(owner);
  for (T* child : children) s.slots.push_back(child);
  for (int32_t place : walked) s.places.push_back(place);
  PrefetchHeads(children, walked);
}

ChildSnapshot::ChildSnapshot(Container* owner) {
  const DynArray<int32_t>& walked = owner->WalkedPlaces();
  Take<Control>(owner, owner->Children(), walked);
}

ChildSnapshot::ChildSnapshot(Group* owner) {
  const DynArray<int32_t>& walked = owner->WalkedPlaces();
  Take<Node>(owner, owner->Children(), walked);
}

void ChildSnapshot::NoteNodeWalked() { ++State().madeWalked; }

ChildSnapshot::~ChildSnapshot() {
  WalkState& s = State();
  s.slots.resize(std::size_t(first_));
  s.places.resize(std::size_t(firstPlace_));
}

bool ChildSnapshot::Pruned() const { return State().madeWalked == walkedCount_; }

int ChildSnapshot::Next(int index) const {
  if (index < -1) index = -1;
  if (!Pruned()) return std::min(index + 1, count_);
  const int32_t* places = State().places.data() + firstPlace_;
  const int32_t* found = std::upper_bound(places, places + placeCount_, index);
  return found == places + placeCount_ ? count_ : *found;
}

int ChildSnapshot::Previous(int index) const {
  if (index > count_) index = count_;
  if (!Pruned()) return std::max(index - 1, -1);
  const int32_t* places = State().places.data() + firstPlace_;
  const int32_t* found = std::lower_bound(places, places + placeCount_, index);
  return found == places ? -1 : *(found - 1);
}

Node* ChildSnapshot::At(int index) const {
  if (index < 0 || index >= count_) return nullptr;
  const WalkState& s = State();
  Node* owner = s.slots[std::size_t(first_)];
  Node* child = s.slots[std::size_t(first_ + 1 + index)];
  if (!owner || !child || child->GetParent() != owner) return nullptr;
  return child;
}

bool ChildSnapshot::OwnerAlive() const { return State().slots[std::size_t(first_)] != nullptr; }
