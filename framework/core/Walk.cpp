#include "framework/core/Walk.h"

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
  // Per snapshot child: whether it was walked when its level was entered.
  std::vector<uint8_t> walkedBits;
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
void ChildSnapshot::Take(Node* owner, const DynArray<T*>& children, const DynArray<T*>& walked) {
  WalkState& s = State();
  first_ = int(s.slots.size());
  count_ = children.GetCount();
  firstBit_ = int(s.walkedBits.size());
  walkedCount_ = s.madeWalked;
  s.slots.push_back(owner);
  // The walked children are a subsequence of the children: matched by
  // address, without reaching any child.
  int32_t next = 0;
  for (T* child : children) {
    s.slots.push_back(child);
    const bool isWalked = next < walked.GetCount() && walked[next] == child;
    if (isWalked) ++next;
    s.walkedBits.push_back(isWalked ? 1 : 0);
  }
}

ChildSnapshot::ChildSnapshot(Container* owner) {
  const DynArray<Control*>& walked = owner->WalkedChildren();
  Take<Control>(owner, owner->Children(), walked);
}

ChildSnapshot::ChildSnapshot(Group* owner) {
  const DynArray<Node*>& walked = owner->WalkedChildren();
  Take<Node>(owner, owner->Children(), walked);
}

void ChildSnapshot::NoteNodeWalked() { ++State().madeWalked; }

ChildSnapshot::~ChildSnapshot() {
  WalkState& s = State();
  s.slots.resize(std::size_t(first_));
  s.walkedBits.resize(std::size_t(firstBit_));
}

Node* ChildSnapshot::At(int index) const {
  if (index < 0 || index >= count_) return nullptr;
  const WalkState& s = State();
  if (!s.walkedBits[std::size_t(firstBit_ + index)] && s.madeWalked == walkedCount_) return nullptr;
  Node* owner = s.slots[std::size_t(first_)];
  Node* child = s.slots[std::size_t(first_ + 1 + index)];
  if (!owner || !child || child->GetParent() != owner) return nullptr;
  return child;
}

bool ChildSnapshot::OwnerAlive() const { return State().slots[std::size_t(first_)] != nullptr; }
