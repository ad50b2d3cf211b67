// The update walk: advances every control by the elapsed time, a container
// before its children, children in index order. A node without the update
// flag is not updated and neither is anything below it; a node without the
// traverse flag is skipped with its subtree. A control whose class may
// rest and finds it idle (Control::CanRest, UpdateIdle) rests until it is
// given work again, and a subtree where every control rests is passed by.
#pragma once

#include "framework/core/Traverser.h"
#include "framework/core/WalkParts.h"

class UpdateTraverser : public Traverser {
 public:
  explicit UpdateTraverser(float seconds = 0.0f);
  ~UpdateTraverser() override;

  // Forgets the document, switches update and render on, dispatches root.
  void Traverse(Node* root) override;
  // Traverse when root is not null.
  virtual void TraverseIfValid(Node* root);
  // Each visit answers true (this walk never stops early).
  virtual bool VisitContainer(Container* container);
  virtual bool VisitControl(Control* control);
  // Remembers the first document met, then visits it as a group.
  virtual bool VisitDocument(Document* document);
  virtual bool VisitGroup(Group* group);
  // Flag switches, then container, control, document, group in that order.
  virtual bool Dispatch(Node* node);

  void SetTime(float seconds) { seconds_ = seconds; }
  float GetTime() const { return seconds_; }
  // The document met so far (null before one, or once it is deleted).
  Document* GetDocument() const;

 private:
  float seconds_;
  WalkDocument document_;
  WalkSwitches switches_;
};
