/*
 * Keeps an ordered list of children in step with each child's parent pointer. The editing methods
 * change the list first, then call ChildrenChanged so that walked places and motion answers are
 * worked out afresh, and then set the parent. Removed children go back to the caller undeleted;
 * the destructor deletes those still listed.
 */
#include "framework/core/Group.h"

#include <utility>

Group::Group() : Node(kTypeGroup) {}

Group::Group(uint32_t type) : Node(type) {}

Group::~Group() {
  DynArray<Node*> children;
  // With the list swapped out and each parent cleared before the delete, a child's destructor does
  // not call back into this half-destroyed group.
  children.Swap(children_);
  walked_.Clear();
  for (Node* child : children) {
    if (!child) continue;
    child->SetParent(nullptr);
    delete child;
  }
}

Node* Group::GetChild(int32_t index) const {
  if (index < 0 || index >= children_.GetCount()) return nullptr;
  return children_[index];
}

int32_t Group::GetChildIndex(const Node* child) const {
  if (!child) return -1;
  return children_.Find(const_cast<Node*>(child));
}

void Group::InsertChild(Node* child, int32_t index) {
  if (!child || index < 0) return;
  // The index counts after this removal. In a group A, B, C, inserting A at 2 first leaves B, C,
  // so A is appended and the order becomes B, C, A.
  if (child->GetParent()) child->DetachFromParent();
  if (index < children_.GetCount()) {
    children_.Insert(index, child);
  } else {
    children_.Append(child);
  }
  ChildrenChanged();
  child->SetParent(this);
}

void Group::AddChild(Node* child) {
  if (!child) return;
  if (child->GetParent()) child->DetachFromParent();
  children_.Append(child);
  ChildrenChanged();
  child->SetParent(this);
}

void Group::ReplaceChild(Node* oldChild, Node* newChild) {
  if (!newChild || oldChild == newChild || GetChildIndex(oldChild) < 0) return;
  if (newChild->GetParent()) newChild->DetachFromParent();
  // Looked up again because detaching newChild from this same group may have moved oldChild, for
  // example from place 1 to 0.
  int32_t index = GetChildIndex(oldChild);
  if (index < 0) return;
  children_[index] = newChild;
  ChildrenChanged();
  oldChild->SetParent(nullptr);
  newChild->SetParent(this);
}

void Group::RemoveChild(Node* child) {
  int32_t index = GetChildIndex(child);
  if (index < 0) return;
  children_.Erase(index);
  ChildrenChanged();
  child->SetParent(nullptr);
}

Node* Group::RemoveChildAt(int32_t index) {
  Node* child = GetChild(index);
  if (!child) return nullptr;
  children_.Erase(index);
  ChildrenChanged();
  child->SetParent(nullptr);
  return child;
}

void Group::RemoveAllChildren() {
  DynArray<Node*> children;
  children.Swap(children_);
  ChildrenChanged();
  for (Node* child : children) {
    if (child) child->SetParent(nullptr);
  }
}

void Group::SendToBack(int32_t index) { SwapChildren(index, 0); }

// In an empty group the second index is -1, which SwapChildren rejects, as it does the -1 of a
// non-member.
void Group::BringToFront(int32_t index) { SwapChildren(index, children_.GetCount() - 1); }

void Group::SendBackward(int32_t index) {
  if (index <= 0) return;
  SwapChildren(index, index - 1);
}

void Group::BringForward(int32_t index) {
  if (index < 0) return;
  SwapChildren(index, index + 1);
}

void Group::SwapChildren(int32_t i, int32_t j) {
  int32_t count = children_.GetCount();
  if (i < 0 || j < 0 || i >= count || j >= count) return;
  std::swap(children_[i], children_[j]);
  ChildrenChanged();
}

void Group::ForgetNode(Node* node) {
  int32_t index = children_.Find(node);
  if (index >= 0) children_.Erase(index);
  // No SetParent here: the node is inside its destructor, which has already moved the counts and
  // clears the link itself.
  ChildrenChanged();
}
