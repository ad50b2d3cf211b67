#include "framework/core/UpdateTraverser.h"

UpdateTraverser::UpdateTraverser(float seconds) : seconds_(seconds) {}

UpdateTraverser::~UpdateTraverser() = default;

void UpdateTraverser::Traverse(Node* root) {
  WalkDocument::Run run(document_);
  switches_.Reset();
  Dispatch(root);
}

void UpdateTraverser::TraverseIfValid(Node* root) {
  if (root) Traverse(root);
}

Document* UpdateTraverser::GetDocument() const { return document_.Get(); }

bool UpdateTraverser::Dispatch(Node* node) {
  // A subtree where no control updates is passed by (a document is still
  // entered: the first one met is the walk's).
  if (node && (node->HasUpdateBelow() || node->GetWalkKind() == Node::kWalkDocument) &&
      document_.Enter(node))
    switches_.Dispatch(*this, node, kFlagUpdate);
  return true;
}

bool UpdateTraverser::VisitControl(Control* control) {
  if (!switches_.Update() || !control->IsUpdating()) return true;
  if (!control->MayRest()) {
    control->CallUpdate(seconds_);
    return true;
  }
  NodeGuard alive(control);
  control->CallUpdate(seconds_);
  // Idle until its class gives it work again.
  if (alive.Alive() && control->UpdateIdle()) control->SetUpdating(false);
  return true;
}

bool UpdateTraverser::VisitContainer(Container* container) {
  return VisitSelfThenChildren(*this, container);
}

bool UpdateTraverser::VisitDocument(Document* document) {
  document_.Remember(document);
  return VisitGroup(document);
}

bool UpdateTraverser::VisitGroup(Group* group) { return VisitMembersInOrder(*this, group); }
