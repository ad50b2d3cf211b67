/*
 * Finds the node under a point by trying children from last to first and returning the first hit.
 * Dispatch filters by flags and depth and picks the visit; containers shift the point into their
 * own coordinates, groups pass it on unchanged, and both dispatch their children one level deeper.
 */
#include "framework/core/HitTester.h"

#include "framework/core/Container.h"
#include "framework/core/Group.h"

HitTester::~HitTester() = default;

Node* HitTester::Find(Node* root, int32_t x, int32_t y, int32_t maxDepth) {
  if (!root) return nullptr;
  maxDepth_ = maxDepth;
  // With a maximum depth of 1, the root at -1 and its children at 0 are tried, and grandchildren
  // at 1 are refused.
  return Dispatch(root, x, y, -1);
}

Node* HitTester::Dispatch(Node* node, int32_t x, int32_t y, int32_t depth) {
  if (!node || !node->HasFlags(kFlagTraverse | kFlagRender) || !IsDepthAllowed(depth)) {
    return nullptr;
  }
  switch (node->GetWalkKind()) {
    case Node::kWalkContainer:
      return VisitContainer(node, x, y, depth);
    case Node::kWalkControl:
      return VisitControl(node, x, y);
    case Node::kWalkDocument:
    case Node::kWalkGroup:
      return VisitGroup(node, x, y, depth);
    case Node::kWalkOther:
      break;
  }
  return nullptr;
}

Node* HitTester::VisitContainer(Node* node, int32_t x, int32_t y, int32_t depth) {
  Container* container = static_cast<Container*>(node);
  Rect bounds;
  container->GetBounds(bounds, false);
  // The container's bounds are not tested before its children, so a child reaching beyond them can
  // still be hit.
  const int32_t localX = ClampToInt32(int64_t(x) - bounds.x);
  const int32_t localY = ClampToInt32(int64_t(y) - bounds.y);
  // Children the walks do not reach are never hit. By place into the live
  // list with a fresh range check each step: a refined visit may change it.
  const DynArray<int32_t>& walked = container->WalkedPlaces();
  PrefetchHeads(container->Children(), walked);
  for (int32_t i = walked.GetCount() - 1; i >= 0; --i) {
    Control* child = i < walked.GetCount() ? container->GetChild(walked[i]) : nullptr;
    if (!child) continue;
    if (Node* hit = Dispatch(child, localX, localY, depth + 1)) return hit;
  }
  // The container comes after its children because it lies behind them. Its bounds are in the
  // parent's coordinates, so it is tested with x and y, not the local pair.
  if (depth < 0) return nullptr;
  return VisitControl(node, x, y);
}

Node* HitTester::VisitControl(Node* node, int32_t x, int32_t y) {
  Rect bounds;
  static_cast<Control*>(node)->GetBounds(bounds, false);
  // Bounds with x 10 and width 5 are hit from 10 to 14; a zero width is never hit.
  if (x >= bounds.x && x < bounds.Right() && y >= bounds.y && y < bounds.Bottom()) return node;
  return nullptr;
}

Node* HitTester::VisitGroup(Node* node, int32_t x, int32_t y, int32_t depth) {
  Group* group = static_cast<Group*>(node);
  const DynArray<int32_t>& walked = group->WalkedPlaces();
  PrefetchHeads(group->Children(), walked);
  for (int32_t i = walked.GetCount() - 1; i >= 0; --i) {
    Node* child = i < walked.GetCount() ? group->GetChild(walked[i]) : nullptr;
    if (!child) continue;
    if (Node* hit = Dispatch(child, x, y, depth + 1)) return hit;
  }
  return nullptr;
}
