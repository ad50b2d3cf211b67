// The invalidation walk: copies each rendered control's pending region, in
// screen coordinates, into the document's dirty region. It moves nothing
// unless the walk starts at (or above) a document. The pending regions stay
// as they are; the render walk empties them. Only subtrees holding a
// pending region are entered (Node::HasPendingBelow).
#pragma once

#include "framework/core/Traverser.h"
#include "framework/core/WalkParts.h"

class InvalidateTraverser : public Traverser {
 public:
  InvalidateTraverser();
  ~InvalidateTraverser() override;

  // Forgets the document, switches update and render on, dispatches root.
  void Traverse(Node* root) override;
  virtual void TraverseIfValid(Node* root);
  // Each visit answers true.
  virtual bool VisitContainer(Container* container);
  virtual bool VisitControl(Control* control);
  virtual bool VisitDocument(Document* document);
  virtual bool VisitGroup(Group* group);
  virtual bool Dispatch(Node* node);

  Document* GetDocument() const;

 private:
  WalkDocument document_;
  WalkSwitches switches_;
};
