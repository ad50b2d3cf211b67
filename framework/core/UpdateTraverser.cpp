#include "framework/core/UpdateTraverser.h"

#include "framework/core/Container.h"
#include "framework/core/Document.h"
#include "framework/core/Walk.h"

UpdateTraverser::UpdateTraverser(float seconds) : seconds_(seconds) {}

UpdateTraverser::~UpdateTraverser() = default;

void UpdateTraverser::Traverse(Node* root) {
  WalkScope scope;
  WalkScope* outer = scope_;
  scope_ = &scope;
  update_ = true;
  render_ = true;
  Dispatch(root);
  scope_ = outer;
}

void UpdateTraverser::TraverseIfValid(Node* root) {
  if (root) Traverse(root);
}

Document* UpdateTraverser::GetDocument() const {
  return scope_ ? static_cast<Document*>(scope_->Watched()) : nullptr;
}

bool UpdateTraverser::Dispatch(Node* node) {
  if (!node || (scope_ && !scope_->Visit(node))) return true;
  const bool update = update_, render = render_;
  if (!node->HasFlags(kFlagUpdate)) update_ = false;
  if (!node->HasFlags(kFlagRender)) render_ = false;
  if (node->HasFlags(kFlagTraverse)) {
    if (node->IsA(kTypeContainer)) {
      VisitContainer(static_cast<Container*>(node));
    } else if (node->IsA(kTypeControl)) {
      VisitControl(static_cast<Control*>(node));
    } else if (node->IsA(kTypeDocument)) {
      VisitDocument(static_cast<Document*>(node));
    } else if (node->IsA(kTypeGroup)) {
      VisitGroup(static_cast<Group*>(node));
    }
  }
  update_ = update;
  render_ = render;
  return true;
}

bool UpdateTraverser::VisitControl(Control* control) {
  if (update_) control->CallUpdate(seconds_);
  return true;
}

bool UpdateTraverser::VisitContainer(Container* container) {
  ChildSnapshot children(container);
  VisitControl(container);
  for (int i = 0; i < children.Count() && children.OwnerAlive(); ++i) {
    if (Node* child = children.At(i)) Dispatch(child);
  }
  return true;
}

bool UpdateTraverser::VisitDocument(Document* document) {
  if (scope_ && !scope_->Watched()) scope_->Watch(document);
  return VisitGroup(document);
}

bool UpdateTraverser::VisitGroup(Group* group) {
  ChildSnapshot children(group);
  for (int i = 0; i < children.Count() && children.OwnerAlive(); ++i) {
    if (Node* child = children.At(i)) Dispatch(child);
  }
  return true;
}
