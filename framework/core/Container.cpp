/*
 * Holds an ordered list of child controls and a second list of adopted nodes, and deletes what is
 * in either when it is destroyed. Adding a node first detaches it from its old parent; the list is
 * then edited, ChildrenChanged is called, the parent pointer is set, and a hook for derived
 * classes runs last. Removing a child hands it back undeleted. Sides marked automatic are sized
 * lazily: a child's change only sets a flag, and the next GetBounds runs Layout.
 */
#include "framework/core/Container.h"

#include <typeinfo>

#include <utility>

Container::Container() : Control(kTypeContainer) {}

Container::Container(uint32_t type) : Control(type) {}

Container::~Container() {
  DynArray<Control*> children;
  // The list is moved out first, so code run while a child dies finds children_ empty instead of
  // the array being walked. Clearing the parent before the delete keeps the child from reaching
  // this half-destroyed container through it.
  children.Swap(children_);
  walked_.Clear();
  for (Control* child : children) {
    if (!child) continue;
    child->SetParent(nullptr);
    delete child;
  }
  DynArray<Node*> adopted;
  adopted.Swap(adopted_);
  // AdoptNode refuses null, hence no test here.
  for (Node* node : adopted) {
    node->SetParent(nullptr);
    delete node;
  }
}

void Container::GetBounds(Rect& out, bool absolute) {
  if (layoutDirty_ && HasAutoSide()) Layout();
  Control::GetBounds(out, absolute);
}

void Container::SetBounds(int32_t x, int32_t y, int32_t width, int32_t height, bool notify) {
  const Rect old = bounds_;
  bounds_ = Rect(x, y, width, height);
  if (notify) NotifyBoundsChanged();
  // Only a move repaints here; a change of size alone does not enter this branch.
  if (x != old.x || y != old.y) {
    // The old place must be repainted too, or its pixels stay on screen.
    SendToDocument(old);
    Invalidate();
  }
}

void Container::Update(float) {}

// An exact type test: a derived class gets false even if it overrides nothing, because it might
// draw. TakesMotion and CanRest rest on the same distinction.
bool Container::DrawsNothing() const { return typeid(*this) == typeid(Container); }

bool Container::TakesMotion() const { return typeid(*this) != typeid(Container); }

bool Container::CanRest() const { return typeid(*this) == typeid(Container); }

void Container::Draw(Canvas*) {}

bool Container::HandleEvent(const Event&) { return false; }

void Container::OnBoundsChanged(int32_t, int32_t, int32_t, int32_t) {}

void Container::OnChildBoundsChanged(Control*, int32_t, int32_t, int32_t, int32_t) {
  // Only marks the layout as stale, so many child changes before the next GetBounds cost one
  // Layout.
  if (HasAutoSide()) layoutDirty_ = true;
}

void Container::DrawOver(Canvas*) {}

void Container::OnChildInserted(Control*, int32_t) {}

void Container::OnChildAdded(Control*) {}

void Container::OnChildRemoved(Control*) {}

void Container::OnChildrenCleared() {}

Control* Container::GetChild(int32_t index) const {
  if (index < 0 || index >= children_.GetCount()) return nullptr;
  return children_[index];
}

int32_t Container::GetChildIndex(const Control* child) const {
  if (!child) return -1;
  for (int32_t i = 0; i < children_.GetCount(); ++i) {
    if (children_[i] == child) return i;
  }
  return -1;
}

int32_t Container::FindChildNode(const Node* node) const {
  if (!node) return -1;
  for (int32_t i = 0; i < children_.GetCount(); ++i) {
    // The child is cast up rather than the node down, since the node need not be a Control.
    if (static_cast<const Node*>(children_[i]) == node) return i;
  }
  return -1;
}

// Without this, two containers could list one node and both would delete it.
void Container::Unhook(Node* node) {
  if (node->GetParent()) node->DetachFromParent();
}

void Container::InsertChild(Control* child, int32_t index) {
  if (!child || index < 0) return;
  // Done before the index is compared, as a child already in this list shortens it by leaving.
  // Moving A to index 2 in A, B, C leaves two entries, so A is appended, and the hook is told 2.
  Unhook(child);
  if (index < children_.GetCount()) {
    children_.Insert(index, child);
  } else {
    index = children_.GetCount();
    children_.Append(child);
  }
  ChildrenChanged();
  child->SetParent(this);
  OnChildInserted(child, index);
}

void Container::AddChild(Control* child) {
  if (!child) return;
  Unhook(child);
  children_.Append(child);
  ChildrenChanged();
  child->SetParent(this);
  OnChildAdded(child);
}

void Container::ReplaceChild(Control* oldChild, Control* newChild) {
  if (!newChild || oldChild == newChild || GetChildIndex(oldChild) < 0) return;
  Unhook(newChild);
  // Looked up again because detaching newChild may have shifted the list: when A replaces C in A,
  // B, C, C has moved from 2 to 1. The first lookup rejects a bad call before newChild is
  // disturbed.
  int32_t index = GetChildIndex(oldChild);
  if (index < 0) return;
  oldChild->Invalidate();
  children_[index] = newChild;
  ChildrenChanged();
  oldChild->SetParent(nullptr);
  OnChildRemoved(oldChild);
  newChild->SetParent(this);
  OnChildAdded(newChild);
}

void Container::RemoveChild(Control* child) {
  int32_t index = GetChildIndex(child);
  if (index < 0) return;
  child->Invalidate();
  // The invalidation may have run code that changed the list.
  index = GetChildIndex(child);
  if (index < 0) return;
  children_.Erase(index);
  ChildrenChanged();
  // The child is not deleted; from here on it belongs to the caller.
  child->SetParent(nullptr);
  OnChildRemoved(child);
}

Control* Container::RemoveChildAt(int32_t index) {
  Control* child = GetChild(index);
  if (!child) return nullptr;
  RemoveChild(child);
  return child;
}

void Container::RemoveAllChildren() {
  // Each child invalidates while still attached, so its area reaches the
  // document.
  for (int32_t i = 0; i < children_.GetCount(); ++i) {
    if (children_[i]) children_[i]->Invalidate();
  }
  // The former children are neither deleted nor reported one by one; OnChildrenCleared stands for
  // them all.
  DynArray<Control*> children;
  children.Swap(children_);
  ChildrenChanged();
  for (Control* child : children) {
    if (child) child->SetParent(nullptr);
  }
  OnChildrenCleared();
}

void Container::SendToBack(int32_t index) {
  if (index <= 0 || index >= children_.GetCount()) return;
  Control* child = children_[index];
  // Shifts rather than swaps, so the others keep their order: sending index 2 of A, B, C, D to the
  // back gives C, A, B, D.
  for (int32_t i = index; i > 0; --i) children_[i] = children_[i - 1];
  children_[0] = child;
  ChildrenChanged();
}

void Container::BringToFront(int32_t index) {
  // An empty list gives -1 here, and the next test then rejects every index.
  int32_t last = children_.GetCount() - 1;
  if (index < 0 || index >= last) return;
  Control* child = children_[index];
  for (int32_t i = index; i < last; ++i) children_[i] = children_[i + 1];
  children_[last] = child;
  ChildrenChanged();
}

void Container::SendBackward(int32_t index) {
  if (index <= 0 || index >= children_.GetCount()) return;
  std::swap(children_[index], children_[index - 1]);
  ChildrenChanged();
}

void Container::BringForward(int32_t index) {
  if (index < 0 || index + 1 >= children_.GetCount()) return;
  std::swap(children_[index], children_[index + 1]);
  ChildrenChanged();
}

void Container::SwapChildren(int32_t i, int32_t j) {
  int32_t count = children_.GetCount();
  if (i < 0 || j < 0 || i >= count || j >= count) return;
  std::swap(children_[i], children_[j]);
  ChildrenChanged();
}

void Container::SetAutoSide(int32_t side, uint32_t value) {
  if (side < 0 || side > 3) return;
  // Sides 0 to 3 are x, y, width and height. Any value is stored, but only 1 makes the side
  // automatic.
  autoSides_[side] = value;
}

uint32_t Container::GetAutoSide(int32_t side) const {
  if (side < 0 || side > 3) return 0;
  return autoSides_[side];
}

bool Container::HasAutoSide() const {
  for (uint32_t side : autoSides_) {
    if (side == 1) return true;
  }
  return false;
}

void Container::AdoptNode(Node* node) {
  // A node in either list is refused, since a second entry would be deleted twice.
  if (!node || adopted_.Find(node) >= 0 || FindChildNode(node) >= 0) return;
  if (node->GetParent() != this) {
    Unhook(node);
    node->SetParent(this);
  }
  adopted_.Append(node);
}

// Only takes the node off its list: no invalidation, no hook, and the node's parent pointer stays
// as it is.
void Container::ForgetNode(Node* node) {
  int32_t index = FindChildNode(node);
  if (index >= 0) {
    children_.Erase(index);
    ChildrenChanged();
    return;
  }
  index = adopted_.Find(node);
  if (index >= 0) adopted_.Erase(index);
}

void Container::Layout() {
  // Cleared before the work, so a GetBounds call made from the notification below does not start
  // Layout again unless something has marked it stale anew.
  layoutDirty_ = false;
  Rect extent;
  for (int32_t i = 0; i < children_.GetCount(); ++i) {
    Control* child = children_[i];
    if (!child) continue;
    Rect b;
    child->GetBounds(b, false);
    extent.Union(b);
  }
  int32_t x = 0, y = 0;
  // The far edge, not the extent's own width, so the gap before the first child counts: a child at
  // x 10 and 50 wide gives 60.
  int32_t width = ClampToInt32(extent.Right());
  int32_t height = ClampToInt32(extent.Bottom());
  if (extent.IsEmpty()) width = height = 0;
  // An automatic x or y becomes 0; a side that is not automatic keeps its present value.
  if (autoSides_[0] != 1) x = bounds_.x;
  if (autoSides_[1] != 1) y = bounds_.y;
  if (autoSides_[2] != 1) width = bounds_.width;
  if (autoSides_[3] != 1) height = bounds_.height;
  SetBounds(x, y, width, height, true);
}
