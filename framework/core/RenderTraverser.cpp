/*
 * Paints a node tree onto the canvas. Dispatch lets through nodes not yet reached in this
 * traversal that have the needed flags, and VisitByKind picks the visit, which dispatches any
 * children in turn. VisitDocument stores the first document in document_, where the control and
 * container visits look up its dirty region.
 */
#include "framework/core/RenderTraverser.h"

#include "framework/core/CanvasCalls.h"

RenderTraverser::RenderTraverser(Canvas* canvas) : canvas_(canvas) {}

RenderTraverser::~RenderTraverser() = default;

void RenderTraverser::Traverse(Node* root) {
  WalkDocument::Run run(document_);
  Dispatch(root);
  // Must run while run is in scope: once it ends, document_ no longer points at this traversal's
  // scope.
  if (Document* document = GetDocument()) document->ClearDirty();
}

void RenderTraverser::TraverseIfValid(Node* root) {
  if (root && canvas_) Traverse(root);
}

Document* RenderTraverser::GetDocument() const { return document_.Get(); }

bool RenderTraverser::Dispatch(Node* node) {
  if (document_.Enter(node) && node->HasFlags(kFlagTraverse | kFlagRender)) {
    VisitByKind(*this, node);
  }
  return true;
}

bool RenderTraverser::VisitControl(Control* control) {
  if (control->PaintsNothing()) {
    // Nothing to draw; what was pending is painted, as by Paint.
    control->ClearPendingRegion();
    return true;
  }
  if (Document* document = GetDocument()) {
    Rect screen;
    control->GetBounds(screen, true);
    if (document->IsDirtyIn(screen)) control->InvalidateFromScreen(document->DirtyRegion(), screen);
  }
  control->Paint(canvas_);
  return true;
}

bool RenderTraverser::VisitContainer(Container* container) {
  // Taken before the container paints, since painting may change the child list or delete the
  // container.
  ChildSnapshot children(container);
  VisitControl(container);
  if (!children.OwnerAlive()) return true;

  Rect bounds;
  container->GetBounds(bounds, false);
  CanvasPushOrigin(canvas_);
  CanvasTranslate(canvas_, bounds.x, bounds.y);
  DispatchInOrder(*this, children);
  CanvasPopOrigin(canvas_);

  // Looked up again because drawing the children may have deleted the document.
  Document* document = GetDocument();
  if (!document || !children.OwnerAlive() || container->PaintsNothing()) return true;
  Rect screen;
  container->GetBounds(screen, true);
  if (!document->IsDirtyIn(screen)) return true;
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
  // Fewer, slightly larger rectangles: each one costs every control under
  // it a draw.
  if (!GetDocument()) document->CoalesceDirty();
  // Remembered only after the test above, so a document nested in another does not coalesce its
  // rectangles.
  document_.Remember(document);
  return VisitGroup(document);
}

bool RenderTraverser::VisitGroup(Group* group) { return VisitMembersInOrder(*this, group); }
