// Use: stands in for another node, its target, at the use element's place
// in the tree: its bounds are the target's, and it updates, draws and feeds
// events to the target, drawn in the coordinates of the use element's
// parent container. The target stays where it is defined (not owned).
#pragma once

#include "framework/core/Control.h"

class Use : public Control {
 public:
  Use();
  // Takes the other's target.
  Use(const Use& other);
  // Copies only the target.
  Use& operator=(const Use& other);
  ~Use() override;

  // The target must be a control or a container; any other node (or null)
  // leaves the use element without a target.
  void SetTarget(Node* target);
  Node* GetTarget() const { return target_; }

  // The target's bounds (same absolute flag); 0,0,0,0 without a target.
  void GetBounds(Rect& out, bool absolute) override;
  // A container target gets a whole update walk, any other CallUpdate.
  void Update(float seconds) override;
  // Repaints the whole target, whatever rectangle caused the call.
  void Draw(Canvas* canvas) override;
  // A container target gets a whole event walk and the answer is false (the
  // outer walk goes on); any other target answers for the use element.
  bool HandleEvent(const Event& event) override;

 private:
  // Guards against a target that holds this use element: reaching it again
  // from inside its own target does nothing.
  class Busy;

  Control* target_ = nullptr;
  bool busy_ = false;
};
