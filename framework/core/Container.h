// Container: a control holding child controls. Children's bounds are
// relative to the container's position; index 0 is drawn first (at the
// back). Any of the four sides (x, y, width, height) can follow the
// children: an automatic width or height reaches the children's far right
// or bottom edge, an automatic x or y is 0; the layout is recomputed lazily
// at the next GetBounds after a child's bounds changed.
//
// Ownership: the container owns its children from InsertChild, AddChild or
// ReplaceChild until they are removed (then the caller owns them) and
// deletes them with itself. A child that still has another parent is taken
// out of it first. Bad indices and non-children make the operations do
// nothing (or answer null or -1).
#pragma once

#include "framework/core/Control.h"
#include "framework/core/DynArray.h"
#include "framework/core/WalkedList.h"

class Container : public Control {
 public:
  Container();
  // The base constructor of the classes derived from Container.
  explicit Container(uint32_t type);
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  // Deletes every child, then every adopted node.
  ~Container() override;

  // Re-layout first when a child changed and a side is automatic.
  void GetBounds(Rect& out, bool absolute) override;
  // For a plain container only: a derived class may draw.
  bool DrawsNothing() const override;
  // False for a plain container only.
  bool TakesMotion() const override;
  // True for a plain container only: its update does nothing.
  bool CanRest() const override;
  // Stores all four, NotifyBoundsChanged when notify; when x or y changed,
  // both the old and the new place are invalidated.
  void SetBounds(int32_t x, int32_t y, int32_t width, int32_t height, bool notify) override;
  using Control::SetBounds;
  // The container's own part: Update and HandleEvent run before the
  // children's, Draw (its background) before them and DrawOver after them.
  void Update(float seconds) override;
  void Draw(Canvas* canvas) override;
  bool HandleEvent(const Event& event) override;
  void OnBoundsChanged(int32_t x, int32_t y, int32_t width, int32_t height) override;
  // Marks the layout dirty when any side is automatic.
  virtual void OnChildBoundsChanged(Control* child, int32_t x, int32_t y, int32_t width,
                                    int32_t height);
  // Drawn after the children, once per dirty rectangle; empty here.
  virtual void DrawOver(Canvas* canvas);
  // Notification hooks, empty here.
  virtual void OnChildInserted(Control* child, int32_t index);
  virtual void OnChildAdded(Control* child);
  virtual void OnChildRemoved(Control* child);
  virtual void OnChildrenCleared();

  int32_t GetChildCount() const { return children_.GetCount(); }
  // Null for an index outside 0 to count - 1.
  Control* GetChild(int32_t index) const;
  // -1 when not a child.
  int32_t GetChildIndex(const Control* child) const;
  // Negative index: nothing; below count: before it; otherwise appended.
  // The child is not invalidated. A null child is ignored.
  void InsertChild(Control* child, int32_t index);
  void AddChild(Control* child);
  // Invalidates old, puts new in its place; old is not deleted.
  void ReplaceChild(Control* oldChild, Control* newChild);
  // Invalidates and takes the child out; it is not deleted.
  void RemoveChild(Control* child);
  // Null for a bad index; otherwise as RemoveChild, answering the child.
  Control* RemoveChildAt(int32_t index);
  // Invalidates and takes out every child (none is deleted).
  void RemoveAllChildren();

  // Reordering invalidates nothing. To the back / front shift the children
  // in between; backward / forward swap with the neighbour.
  void SendToBack(Control* child) { SendToBack(GetChildIndex(child)); }
  void SendToBack(int32_t index);
  void BringToFront(Control* child) { BringToFront(GetChildIndex(child)); }
  void BringToFront(int32_t index);
  void SendBackward(Control* child) { SendBackward(GetChildIndex(child)); }
  void SendBackward(int32_t index);
  void BringForward(Control* child) { BringForward(GetChildIndex(child)); }
  void BringForward(int32_t index);
  void SwapChildren(int32_t i, int32_t j);

  // Side 0 x, 1 y, 2 width, 3 height; value 1 automatic, 0 fixed.
  void SetAutoSide(int32_t side, uint32_t value);
  uint32_t GetAutoSide(int32_t side) const;
  bool HasAutoSide() const;

  // Keeps a node that is not a child (a resource or group written inside
  // the container) and deletes it with the container; it is not walked.
  void AdoptNode(Node* node);

  // The child list.
  const DynArray<Control*>& Children() const { return children_; }
  // The places in the child list of the children the walks reach
  // (Node::IsWalked), ascending; renewed after the list or a child's flags
  // changed.
  const DynArray<int32_t>& WalkedPlaces() { return walked_.Places(children_); }
  // Index of the child with this node's address, -1 when not a child.
  int32_t FindChildNode(const Node* node) const;

 private:
  friend class Node;

  void Layout();
  void ChildrenChanged() {
    walked_.MarkStale();
    ForgetMotionBelow();
  }
  // Erases the node from the child list or the adopted nodes, without
  // hooks or invalidation (the node is going away).
  void ForgetNode(Node* node);
  // Takes a node that is about to join this container out of wherever it
  // is now.
  static void Unhook(Node* node);

  DynArray<Control*> children_;
  bool layoutDirty_ = true;
  uint32_t autoSides_[4] = {1, 1, 1, 1};
  DynArray<Node*> adopted_;
  WalkedList<Control> walked_;
};
