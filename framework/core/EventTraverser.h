// The event walk: delivers one event into a node tree. A container is
// offered the event before its children; children are offered it from the
// last (topmost) down to index 0; the first control whose HandleEvent
// answers true ends the walk. Controls see mouse coordinates in their
// parent container's coordinates. Nodes without both the traverse and the
// events flags are skipped with their subtree.
#pragma once

#include "framework/core/DynArray.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Traverser.h"

class Container;
class Control;
class Group;

class EventTraverser : public Traverser {
 public:
  EventTraverser() = default;
  explicit EventTraverser(const Event& event) : event_(event) {}
  ~EventTraverser() override;

  // Dispatches root when the event's type is not 0.
  void Traverse(Node* root) override;
  // Traverse when root is not null.
  virtual void TraverseIfValid(Node* root);
  // Each visit answers true to go on and false once the event is handled.
  virtual bool VisitContainer(Container* container);
  virtual bool VisitControl(Control* control);
  // Documents are visited as groups.
  virtual bool VisitGroup(Group* group);
  virtual bool Dispatch(Node* node);

  void SetEvent(const Event& event) { event_ = event; }
  const Event& GetEvent() const { return event_; }
  void PushOffset() { offsets_.Append(offset_); }
  // Restores the last offset pushed; nothing on an empty stack.
  void PopOffset();
  void AddOffset(int32_t dx, int32_t dy);
  // A copy of the event with the current offset added to mouse coordinates
  // (16-bit sums); other types are copied unchanged.
  Event MakeLocalEvent(const Event& event) const;

 private:
  class WalkScope* scope_ = nullptr;
  Event event_;
  DynArray<Point> offsets_;
  Point offset_;
};
