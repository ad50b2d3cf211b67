/*
 * Carries one stored event down a node tree until a control handles it. Dispatch checks a node and
 * picks the visit for its kind; container and group visits call Dispatch again for their children,
 * so a false answer climbs back level by level and ends the walk. A running offset, changed by the
 * container visit, makes mouse coordinates local in a copy, and the stored event keeps its own.
 */
#include "framework/core/EventTraverser.h"

#include "framework/core/Container.h"
#include "framework/core/Group.h"
#include "framework/core/Walk.h"

EventTraverser::~EventTraverser() = default;

void EventTraverser::Traverse(Node* root) {
  if (event_.type == Event::kNone) return;
  // The scope is a local, so scope_ must get its old value back before returning. Saving that
  // value also lets a handler start a nested Traverse on this same object.
  WalkScope scope;
  WalkScope* outer = scope_;
  scope_ = &scope;
  Dispatch(root);
  scope_ = outer;
}

void EventTraverser::TraverseIfValid(Node* root) {
  if (root) Traverse(root);
}

bool EventTraverser::Dispatch(Node* node) {
  // Null, refused and unflagged nodes answer true, because false means handled and would keep the
  // event from the remaining siblings.
  if (!node || (scope_ && !scope_->Visit(node))) return true;
  if (!node->HasFlags(kFlagTraverse | kFlagEvents)) return true;
  switch (node->GetWalkKind()) {
    case Node::kWalkContainer:
      return VisitContainer(static_cast<Container*>(node));
    case Node::kWalkControl:
      return VisitControl(static_cast<Control*>(node));
    case Node::kWalkDocument:
    case Node::kWalkGroup:
      return VisitGroup(static_cast<Group*>(node));
    case Node::kWalkOther:
      break;
  }
  return true;
}

bool EventTraverser::VisitControl(Control* control) {
  if (event_.type == Event::kMouseMotion && control->IgnoresMotion()) return true;
  return !control->CallHandleEvent(MakeLocalEvent(event_));
}

bool EventTraverser::VisitContainer(Container* container) {
  // Motion passes by a subtree where nothing takes it.
  if (event_.type == Event::kMouseMotion && container->IgnoresMotion() &&
      !container->HasMotionBelow())
    return true;
  // Taken before the container's own handler runs, since that handler may change the children or
  // delete the container. OwnerAlive must be asked before the container is touched again.
  ChildSnapshot children(container);
  if (!VisitControl(container)) return false;
  if (!children.OwnerAlive()) return true;
  Rect bounds;
  container->GetBounds(bounds, false);
  // Pushed after the container's own visit, which still needs the parent's coordinates. With a
  // container at 30,20 and no outer offset, a click at 100,50 reaches its children as 70,30.
  PushOffset();
  AddOffset(ClampToInt32(-int64_t(bounds.x)), ClampToInt32(-int64_t(bounds.y)));
  bool goOn = true;
  for (int i = children.Previous(children.Count()); i >= 0 && goOn && children.OwnerAlive();
       i = children.Previous(i)) {
    if (Node* child = children.At(i)) goOn = Dispatch(child);
  }
  // A handled event leaves the loop through goOn instead of returning, so that this pop still
  // matches the push.
  PopOffset();
  return goOn;
}

bool EventTraverser::VisitGroup(Group* group) {
  if (event_.type == Event::kMouseMotion && !group->HasMotionBelow()) return true;
  ChildSnapshot children(group);
  for (int i = children.Previous(children.Count()); i >= 0 && children.OwnerAlive();
       i = children.Previous(i)) {
    Node* child = children.At(i);
    if (child && !Dispatch(child)) return false;
  }
  return true;
}

void EventTraverser::PopOffset() {
  if (offsets_.IsEmpty()) return;
  offset_ = offsets_.Last();
  offsets_.PopLast();
}

void EventTraverser::AddOffset(int32_t dx, int32_t dy) {
  offset_.x = ClampToInt32(int64_t(offset_.x) + dx);
  offset_.y = ClampToInt32(int64_t(offset_.y) + dy);
}

Event EventTraverser::MakeLocalEvent(const Event& event) const {
  Event local(event);
  switch (local.type) {
    case Event::kMouseMotion:
      local.motion.x = uint16_t(uint32_t(local.motion.x) + uint32_t(offset_.x));
      local.motion.y = uint16_t(uint32_t(local.motion.y) + uint32_t(offset_.y));
      break;
    case Event::kMouseButtonDown:
    case Event::kMouseButtonUp:
      local.button.x = uint16_t(uint32_t(local.button.x) + uint32_t(offset_.x));
      local.button.y = uint16_t(uint32_t(local.button.y) + uint32_t(offset_.y));
      break;
    default:
      break;
  }
  return local;
}
