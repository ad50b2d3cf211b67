// HitTester: finds the topmost visible node under a point. Nodes without
// both the traverse and render flags are never hit, nor anything below
// them; the events flag is not consulted. Depths: the root is at -1, its
// children at 0, one more per container or group level. The game's own
// hit tester derives from it and refines the visits.
#pragma once

#include <cstdint>

class Node;

class HitTester {
 public:
  HitTester() = default;
  virtual ~HitTester();

  // Null answers mean no hit.
  virtual Node* VisitContainer(Node* node, int32_t x, int32_t y, int32_t depth);
  // The node when the point lies in its bounds (right and bottom edges
  // excluded), else null.
  virtual Node* VisitControl(Node* node, int32_t x, int32_t y);
  virtual Node* VisitGroup(Node* node, int32_t x, int32_t y, int32_t depth);
  virtual Node* Dispatch(Node* node, int32_t x, int32_t y, int32_t depth);

  // The point is in the coordinates of the root's parent (the screen's for
  // a document). A maximum depth of -1 means no limit. The root container
  // itself is never the answer. Null for a null root.
  Node* Find(Node* root, int32_t x, int32_t y, int32_t maxDepth = -1);
  // True when there is no limit or the depth is below it.
  bool IsDepthAllowed(int32_t depth) const { return maxDepth_ == -1 || depth < maxDepth_; }
  int32_t GetMaxDepth() const { return maxDepth_; }

 protected:
  int32_t maxDepth_ = -1;
};
