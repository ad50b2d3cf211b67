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
  if (document_.Enter(node)) switches_.Dispatch(*this, node, kFlagUpdate);
  return true;
}

bool UpdateTraverser::VisitControl(Control* control) {
  if (switches_.Update()) control->CallUpdate(seconds_);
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
