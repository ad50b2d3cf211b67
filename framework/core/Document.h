// Document: the root group of one XUI screen and the holder of its dirty
// region, in screen coordinates and always inside 0,0,800,600. Every
// invalidation in the tree ends up here; the render walk repaints only what
// is dirty and then clears it. Deleting a document deletes its whole tree.
#pragma once

#include "framework/core/Group.h"
#include "framework/core/Region.h"

class Document : public Group {
 public:
  Document();
  // Builds an empty document (nothing of the other is taken).
  Document(const Document& other);
  // Does nothing.
  Document& operator=(const Document& other);
  ~Document() override;

  // The fixed screen size.
  static const int32_t kScreenWidth = 800;
  static const int32_t kScreenHeight = 600;

  bool IsDirty() const { return !dirty_.IsEmpty(); }
  void InvalidateAll();
  // Screen coordinates; the part inside the screen is added.
  void InvalidateRect(const Rect& rect);
  void InvalidateRegion(const Region& region);
  void ClearDirty() { dirty_.ClearKeepingRoom(); }
  Region GetDirtyRegion() const { return dirty_; }
  const Region& DirtyRegion() const { return dirty_; }
  // Each dirty rectangle cut to the rectangle, added in index order.
  Region GetDirtyIn(const Rect& rect) const;
  // False when GetDirtyIn(rect) would be empty.
  bool IsDirtyIn(const Rect& rect) const { return dirty_.Touches(rect); }
  // Covers the dirty region with fewer rectangles where that repaints
  // little more: touching rectangles (with every other one their bounding
  // box then meets) become that box when it is at most a quarter larger
  // than what they cover, plus 256 pixels. Repeated until nothing joins; a
  // region of more than 64 rectangles is left as it is.
  void CoalesceDirty();

 private:
  Region dirty_;
};
