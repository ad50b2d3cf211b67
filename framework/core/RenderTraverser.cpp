#include "framework/core/RenderTraverser.h"

#include "framework/core/CanvasCalls.h"
#include "framework/core/Container.h"
#include "framework/core/Document.h"
#include "framework/core/Walk.h"

RenderTraverser::RenderTraverser(Canvas* canvas) : canvas_(canvas) {}

RenderTraverser::~RenderTraverser() = default;

void RenderTraverser::Traverse(Node* root) {
  WalkScope scope;
  WalkScope* outer = scope_;
  scope_ = &scope;
  Dispatch(root);
  if (Document* document = GetDocument()) document->ClearDirty();
  scope_ = outer;
}

void RenderTraverser::TraverseIfValid(Node* root) {
  if (root && canvas_) Traverse(root);
}

Document* RenderTraverser::GetDocument() const {
  return scope_ ? static_cast<Document*>(scope_->Watched()) : nullptr;
}

bool RenderTraverser::Dispatch(Node* node) {
  if (!node || (scope_ && !scope_->Visit(node))) return true;
  if (!node->HasFlags(kFlagTraverse | kFlagRender)) return true;
  if (node->IsA(kTypeContainer)) {
    VisitContainer(static_cast<Container*>(node));
  } else if (node->IsA(kTypeControl)) {
    VisitControl(static_cast<Control*>(node));
  } else if (node->IsA(kTypeDocument)) {
    VisitDocument(static_cast<Document*>(node));
  } else if (node->IsA(kTypeGroup)) {
    VisitGroup(static_cast<Group*>(node));
  }
  return true;
}

bool RenderTraverser::VisitControl(Control* control) {
  if (Document* document = GetDocument()) {
    Rect screen;
    control->GetBounds(screen, true);
    Region dirty = document->GetDirtyIn(screen);
    if (!dirty.IsEmpty()) control->InvalidateRegion(control->RegionScreenToLocal(dirty));
  }
  control->Paint(canvas_);
  return true;
}

bool RenderTraverser::VisitContainer(Container* container) {
  ChildSnapshot children(container);
  VisitControl(container);
  if (!children.OwnerAlive()) return true;

  Rect bounds;
  container->GetBounds(bounds, false);
  CanvasPushOrigin(canvas_);
  CanvasTranslate(canvas_, bounds.x, bounds.y);
  for (int i = 0; i < children.Count() && children.OwnerAlive(); ++i) {
    if (Node* child = children.At(i)) Dispatch(child);
  }
  CanvasPopOrigin(canvas_);

  Document* document = GetDocument();
  if (!document || !children.OwnerAlive()) return true;
  Rect screen;
  container->GetBounds(screen, true);
  Region over = container->RegionScreenToLocal(document->GetDirtyIn(screen));
  const bool clip = container->GetClip();
  for (int32_t i = 0; i < over.GetCount() && children.OwnerAlive(); ++i) {
    if (clip) {
      CanvasPushClip(canvas_);
      CanvasIntersectClip(canvas_, over.GetRect(i));
    }
    container->DrawOver(canvas_);
    if (clip) CanvasPopClip(canvas_);
  }
  return true;
}

bool RenderTraverser::VisitDocument(Document* document) {
  if (scope_ && !scope_->Watched()) scope_->Watch(document);
  return VisitGroup(document);
}

bool RenderTraverser::VisitGroup(Group* group) {
  ChildSnapshot children(group);
  for (int i = 0; i < children.Count() && children.OwnerAlive(); ++i) {
    if (Node* child = children.At(i)) Dispatch(child);
  }
  return true;
}
