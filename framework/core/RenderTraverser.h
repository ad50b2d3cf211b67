// The render walk: repaints the document's dirty rectangles, control by
// control, back to front (index 0 first), then clears the dirty region.
// Each control's Draw gets the canvas with its origin at the parent
// container's screen position; a container's DrawOver runs after its
// children, once per dirty rectangle over it. Only nodes with both the
// traverse and render flags are visited (a hidden node hides its subtree).
// A walk started below any document paints only what is already pending.
#pragma once

#include "framework/core/Traverser.h"
#include "framework/core/WalkParts.h"

class Canvas;

class RenderTraverser : public Traverser {
 public:
  // The canvas is not owned.
  explicit RenderTraverser(Canvas* canvas = nullptr);
  ~RenderTraverser() override;

  // Forgets the document, dispatches root, then clears the dirty region of
  // the document met.
  void Traverse(Node* root) override;
  // Traverse when root and the canvas are both set.
  virtual void TraverseIfValid(Node* root);
  // Each visit answers true.
  virtual bool VisitContainer(Container* container);
  virtual bool VisitControl(Control* control);
  virtual bool VisitDocument(Document* document);
  virtual bool VisitGroup(Group* group);
  virtual bool Dispatch(Node* node);

  void SetCanvas(Canvas* canvas) { canvas_ = canvas; }
  Canvas* GetCanvas() const { return canvas_; }
  Document* GetDocument() const;

 private:
  Canvas* canvas_;
  WalkDocument document_;
};
