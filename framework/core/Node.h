// Node: the base of every object in an XUI tree. It carries a type code
// (standing in for run-time type information: test IsA before a downcast),
// a parent link (not owned) and the flag word the walks read.
//
// Ownership: a container or group owns the nodes in its child list and
// deletes them with itself. A node deleted while still listed by its parent
// is taken out of that list first (quietly, without invalidation), so a
// parent never holds a dangling child.
//
// Deferred deletion: DeleteLater takes the node out of its parent at once
// (as RemoveChild does) and frees it when the outermost walk running now
// (update, invalidation, render or event walk) ends; outside any walk it
// frees the node at once. Use it for a node that removes itself, or a screen
// that is replaced, from inside Update or HandleEvent.
#pragma once

#include <cstdint>

#include "framework/core/TypeCodes.h"

class Node {
 public:
  explicit Node(uint32_t type);
  // A copy takes the type and the flags; it has no parent (it is in no
  // child list).
  Node(const Node& other);
  // Assignment keeps this node's type, parent and flags.
  Node& operator=(const Node& other);
  virtual ~Node();

  // The framework's answer, from the node's own type code: 3 (control) for
  // 3, 4, 5, 6, 8, 9, 10, 11, 12, 13 (not a dialog, 7); 6 (container) for 6
  // and 7; 15 (group) for 15 and 16; 18 (resource) for 18 to 24; any other
  // code from 1 to 24 for that code only; false outside 1 to 24. A game
  // class overrides it: true for its own code and the codes it lists, else
  // this answer.
  virtual bool IsA(uint32_t code) const;
  virtual void OnParentChanged(Node* parent);
  virtual void OnFlagsChanged(uint32_t flags);

  uint32_t GetType() const { return type_; }
  Node* GetParent() const { return parent_; }
  // Stores the link only (no child list changes), then OnParentChanged.
  void SetParent(Node* parent);

  // Each of these three calls OnFlagsChanged with the new word.
  void SetFlag(uint32_t mask, bool on);
  void ClearFlag(uint32_t mask);
  void SetFlags(uint32_t flags);
  // True when every bit of the mask is set.
  bool HasFlags(uint32_t mask) const { return (flags_ & mask) == mask; }
  uint32_t GetFlags() const { return flags_; }

  // Whether the walks reach the node at all: a control or a group with the
  // traverse flag and at least one of the update, render and events flags
  // (a document needs the traverse flag only). Containers and groups list
  // these apart, so that a walk passes the others (resources, hidden
  // screens, nodes kept out of the walks) without touching them.
  bool IsWalked() const;

  // True when this node or one below it (listed or adopted) is a control
  // with a pending region; the invalidation walk enters only these.
  bool HasPendingBelow() const { return HasBelow(kBelowPending); }
  // True when this node or one below it is a control whose Update is
  // called (Control::SetUpdating); the update walk enters only these.
  bool HasUpdateBelow() const { return HasBelow(kBelowUpdate); }

  // See the header comment. The node must have been made with new.
  void DeleteLater();

  // What the walks take the node for, tested in the order container,
  // control, document, group (a document is also a group); other nodes are
  // resources. Asked of IsA once: a class's answers never change.
  enum WalkKind : uint8_t {
    kWalkContainer = 1,
    kWalkControl,
    kWalkDocument,
    kWalkGroup,
    kWalkOther
  };
  // Only for a node whose construction is over: the answer is kept.
  WalkKind GetWalkKind() const { return walkKind_ ? WalkKind(walkKind_) : FindWalkKind(); }

  // For a container or group: whether a walked child, or a node below one,
  // takes pointer motion (Control::IgnoresMotion false); kept until a list
  // below changes. False for other nodes.
  bool HasMotionBelow();

  // The framework's answer for a type code (what Node::IsA gives).
  static bool FrameworkIsA(uint32_t type, uint32_t code);

  // Takes the node out of its parent's child list (Container::RemoveChild
  // or Group::RemoveChild) or, when the parent does not list it, only
  // clears the link. Nothing when there is no parent.
  void DetachFromParent();

 protected:
  // Called by Control whenever its pending region turns empty or not.
  void SetPendingSelf(bool on) { SetBelowSelf(kBelowPending, on); }
  // Called by Control whenever it turns updating or idle.
  void SetUpdateSelf(bool on) { SetBelowSelf(kBelowUpdate, on); }
  bool GetUpdateSelf() const { return belowSelf_[kBelowUpdate]; }
  // For a node that no walk acts on (no update, drawing, events or hits of
  // its own), set before it is given a parent: the walks never reach it.
  void KeepOutOfWalks() { outsideWalks_ = true; }
  // Forgets HasMotionBelow's answer here and in every ancestor.
  void ForgetMotionBelow();

 private:
  friend class WalkScope;

  // What a node may have at or below it that a walk looks for, each with
  // the node's own part and a count of its children that have it below.
  enum Below : uint8_t { kBelowPending, kBelowUpdate, kBelowKinds };
  bool HasBelow(Below kind) const { return belowSelf_[kind] || belowChildren_[kind] > 0; }
  void SetBelowSelf(Below kind, bool on);
  // Counts a child that turned to having it below (+1) or back (-1),
  // telling the parent when this node turns too.
  void AddBelowChild(Below kind, int32_t delta);
  // Moves this node's share of each count from one parent to another.
  void MoveBelowCounts(Node* from, Node* to);

  WalkKind FindWalkKind() const;

  // True the first time a walk with this id reaches the node.
  bool MarkVisited(uint32_t walkId);
  // Stores the word; when it changed, the parent's list of walked children
  // is renewed. Then OnFlagsChanged.
  void StoreFlags(uint32_t flags);

  uint32_t type_;
  Node* parent_ = nullptr;
  uint32_t flags_ = kFlagsAll;
  uint32_t walkMark_ = 0;
  int32_t belowChildren_[kBelowKinds] = {};  // children for which HasBelow holds
  bool belowSelf_[kBelowKinds] = {};
  bool outsideWalks_ = false;
  mutable uint8_t walkKind_ = 0;  // 0 until GetWalkKind first asks IsA
  int8_t motionBelow_ = -1;       // -1 until HasMotionBelow first asks
};
