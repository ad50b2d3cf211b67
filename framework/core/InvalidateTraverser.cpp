#include "framework/core/InvalidateTraverser.h"

#include "framework/core/Container.h"
#include "framework/core/Document.h"
#include "framework/core/Walk.h"

InvalidateTraverser::InvalidateTraverser() = default;

InvalidateTraverser::~InvalidateTraverser() = default;

void InvalidateTraverser::Traverse(Node* root) {
  WalkScope scope;
  WalkScope* outer = scope_;
  scope_ = &scope;
  update_ = true;
  render_ = true;
  Dispatch(root);
  scope_ = outer;
}

void InvalidateTraverser::TraverseIfValid(Node* root) {
  if (root) Traverse(root);
}

Document* InvalidateTraverser::GetDocument() const {
  return scope_ ? static_cast<Document*>(scope_->Watched()) : nullptr;
}

bool InvalidateTraverser::Dispatch(Node* node) {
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

bool InvalidateTraverser::VisitControl(Control* control) {
  Document* document = GetDocument();
  if (!document || !render_) return true;
  Region pending = control->GetPendingRegion();
  if (!pending.IsEmpty()) document->InvalidateRegion(control->RegionLocalToScreen(pending));
  return true;
}

bool InvalidateTraverser::VisitContainer(Container* container) {
  ChildSnapshot children(container);
  VisitControl(container);
  for (int i = 0; i < children.Count() && children.OwnerAlive(); ++i) {
    if (Node* child = children.At(i)) Dispatch(child);
  }
  return true;
}

bool InvalidateTraverser::VisitDocument(Document* document) {
  if (scope_ && !scope_->Watched()) scope_->Watch(document);
  return VisitGroup(document);
}

bool InvalidateTraverser::VisitGroup(Group* group) {
  ChildSnapshot children(group);
  for (int i = 0; i < children.Count() && children.OwnerAlive(); ++i) {
    if (Node* child = children.At(i)) Dispatch(child);
  }
  return true;
}
