// Support shared by the walks so that a tree may change under its own walk:
// a node that removes itself, moves to another container, is deleted or
// replaces the screen that holds it, from inside Update, Draw or
// HandleEvent.
//
// Rules every walk built on these keeps:
// - at each level the walk visits the children listed when it entered the
//   level, in that order; a child that has left the level before its turn
//   (removed, moved elsewhere, deleted) is skipped, and children added
//   meanwhile wait for the next walk;
// - a node is visited at most once per walk, even if it moves to a place
//   the walk reaches later;
// - a node deleted during the walk is never touched again by it;
// - nodes given to Node::DeleteLater are freed when the outermost walk ends;
// - a child that no walk would visit (Node::IsWalked: a resource, a hidden
//   screen, a node kept out of the walks) is passed over without being
//   reached while no flags change.
// A node's own Update, Draw or HandleEvent that removes the node itself or
// a tree holding it (a screen it commands away) uses DeleteLater: deleting
// outright would leave the node's own code running in freed memory. Other
// nodes may be deleted outright during a walk.
#pragma once

#include <cstdint>

#include "framework/core/DynArray.h"

class Node;
class Container;
class Group;

// One per running walk (made on the stack by Traverse). The outermost one
// frees the deferred deletions when it ends.
class WalkScope {
 public:
  WalkScope();
  ~WalkScope();
  WalkScope(const WalkScope&) = delete;
  WalkScope& operator=(const WalkScope&) = delete;

  // True the first time this walk reaches the node.
  bool Visit(Node* node);

  // A node pointer the walk keeps across calls into nodes; it reads null
  // once that node is deleted.
  void Watch(Node* node);
  Node* Watched() const;

  // True while any walk runs.
  static bool InWalk();
  // Queues a detached node for deletion at the end of the outermost walk.
  static void DeferDelete(Node* node);
  // Called by ~Node: forgets every pointer to the node the walks hold.
  static void Forget(Node* node);

 private:
  uint32_t id_;
  int watchSlot_ = -1;
};

// One node pointer that reads null once the node is deleted, for code that
// calls into a node and must not touch it afterwards if it went away.
class NodeGuard {
 public:
  explicit NodeGuard(Node* node);
  ~NodeGuard();
  NodeGuard(const NodeGuard&) = delete;
  NodeGuard& operator=(const NodeGuard&) = delete;

  bool Alive() const;

 private:
  int slot_;
};

// The child list of one container or group as it was when the walk entered
// it. At answers null for a child that is gone or no longer a child of the
// owner, and OwnerAlive turns false once the owner is deleted.
//
// Next and Previous step over the children that no walk would visit (not
// Node::IsWalked) when the walk entered the level, without reaching them,
// as long as no node became walked since then; after that every child is
// looked at again, so that one shown meanwhile is visited as before.
class ChildSnapshot {
 public:
  explicit ChildSnapshot(Container* owner);
  explicit ChildSnapshot(Group* owner);
  ~ChildSnapshot();
  ChildSnapshot(const ChildSnapshot&) = delete;
  ChildSnapshot& operator=(const ChildSnapshot&) = delete;

  int Count() const { return count_; }
  // The index to look at after `index` (Next(-1) is the first one), Count()
  // when none is left; Previous(Count()) is the last one, -1 when none is
  // left.
  int Next(int index) const;
  int Previous(int index) const;
  Node* At(int index) const;
  bool OwnerAlive() const;

  // Called by Node when a flag change makes a node walked.
  static void NoteNodeWalked();

 private:
  template <typename T>
  void Take(Node* owner, const DynArray<T*>& children, const DynArray<int32_t>& walked);
  // Whether the places of the children walked at entry still decide what is
  // looked at.
  bool Pruned() const;

  int first_ = 0;  // the owner's slot, then the children's
  int count_ = 0;
  int firstPlace_ = 0;  // the places of the children walked at entry
  int placeCount_ = 0;
  uint32_t walkedCount_ = 0;  // the nodes made walked before the level was entered
};
