// Group: a non-visual list of child nodes. It has no bounds: its members
// live in the coordinates of the nearest container above it. It owns its
// members and deletes them with itself. None of the child operations
// invalidates anything; a member that still has another parent is taken
// out of it first.
#pragma once

#include "framework/core/DynArray.h"
#include "framework/core/Node.h"
#include "framework/core/WalkedList.h"

class Group : public Node {
 public:
  Group();
  // The base constructor of Document.
  explicit Group(uint32_t type);
  Group(const Group&) = delete;
  Group& operator=(const Group&) = delete;
  ~Group() override;

  int32_t GetChildCount() const { return children_.GetCount(); }
  // Null for an index outside 0 to count - 1.
  Node* GetChild(int32_t index) const;
  // -1 for a non-member.
  int32_t GetChildIndex(const Node* child) const;
  // Before the index; a negative index does nothing, one past the end
  // appends. A null child is ignored.
  void InsertChild(Node* child, int32_t index);
  void AddChild(Node* child);
  // New takes old's place; old is not deleted.
  void ReplaceChild(Node* oldChild, Node* newChild);
  // Takes the member out; it is not deleted.
  void RemoveChild(Node* child);
  // Null for a bad index; otherwise takes that member out and answers it.
  Node* RemoveChildAt(int32_t index);
  // Takes every member out (none is deleted).
  void RemoveAllChildren();

  // To the back / front swap with the first / last member (unlike the
  // container's shift); backward / forward swap with the neighbour.
  void SendToBack(Node* child) { SendToBack(GetChildIndex(child)); }
  void SendToBack(int32_t index);
  void BringToFront(Node* child) { BringToFront(GetChildIndex(child)); }
  void BringToFront(int32_t index);
  void SendBackward(Node* child) { SendBackward(GetChildIndex(child)); }
  void SendBackward(int32_t index);
  void BringForward(Node* child) { BringForward(GetChildIndex(child)); }
  void BringForward(int32_t index);
  void SwapChildren(int32_t i, int32_t j);

  // The member list.
  const DynArray<Node*>& Children() const { return children_; }
  // The places in the member list of the members the walks reach
  // (Node::IsWalked), ascending; renewed after the list or a member's flags
  // changed.
  const DynArray<int32_t>& WalkedPlaces() { return walked_.Places(children_); }

 private:
  friend class Node;

  void ChildrenChanged() {
    walked_.MarkStale();
    ForgetMotionBelow();
  }

  // Erases the node without anything else (it is going away).
  void ForgetNode(Node* node);

  DynArray<Node*> children_;
  WalkedList<Node> walked_;
};
