/*
 * Gathers the pending regions of controls into the dirty region of the document being walked.
 * Traverse starts a fresh run, Dispatch prunes subtrees with nothing pending, and the switches
 * route the remaining nodes to their visits.
 */
#include "framework/core/InvalidateTraverser.h"

InvalidateTraverser::InvalidateTraverser() = default;

InvalidateTraverser::~InvalidateTraverser() = default;

void InvalidateTraverser::Traverse(Node* root) {
  WalkDocument::Run run(document_);
  switches_.Reset();
  Dispatch(root);
}

void InvalidateTraverser::TraverseIfValid(Node* root) {
  if (root) Traverse(root);
}

Document* InvalidateTraverser::GetDocument() const { return document_.Get(); }

bool InvalidateTraverser::Dispatch(Node* node) {
  // A subtree without pending regions has nothing to copy (a document is
  // still entered: the first one met is the walk's).
  if (document_.Enter(node) &&
      (node->HasPendingBelow() || node->GetWalkKind() == Node::kWalkDocument)) {
    switches_.Dispatch(*this, node, kFlagRender);
  }
  return true;
}

bool InvalidateTraverser::VisitControl(Control* control) {
  Document* document = GetDocument();
  // Without a document met earlier in the walk there is nowhere to copy the region to.
  if (!document || !switches_.Render()) return true;
  const Region& pending = control->PendingRegion();
  // Pending regions are local to their control, so they need converting before regions of
  // different controls can be merged.
  if (!pending.IsEmpty()) document->InvalidateRegion(control->RegionLocalToScreen(pending));
  return true;
}

bool InvalidateTraverser::VisitContainer(Container* container) {
  return VisitSelfThenChildren(*this, container);
}

bool InvalidateTraverser::VisitDocument(Document* document) {
  // Must come before the members are visited, because VisitControl asks for the document.
  document_.Remember(document);
  return VisitGroup(document);
}

bool InvalidateTraverser::VisitGroup(Group* group) { return VisitMembersInOrder(*this, group); }
