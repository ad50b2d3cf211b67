// Region: a list of rectangles to repaint, in insertion order. AddRect and
// AddRegion keep the list free of overlap and of empty rectangles by merging
// a new rectangle into a touching neighbour of the same column or row, or
// else by cutting the older rectangles around it. Intersect, IntersectRect,
// Translate and the one-rectangle constructor store what they compute.
#pragma once

#include "framework/core/DynArray.h"
#include "framework/core/Geometry.h"

class Region {
 public:
  Region() = default;
  // The rectangle is stored unchanged, even when empty.
  explicit Region(const Rect& rect);
  Region(const Region& other) = default;
  Region& operator=(const Region& other) = default;
  Region(Region&& other) noexcept = default;
  Region& operator=(Region&& other) noexcept = default;

  int32_t GetCount() const { return rects_.GetCount(); }
  // No range check.
  const Rect& GetRect(int32_t index) const { return rects_[index]; }
  const DynArray<Rect>& GetRects() const { return rects_; }

  // Frees the block.
  void Clear() { rects_.Clear(); }
  bool IsEmpty() const { return rects_.GetCount() == 0; }

  // Cuts every rectangle to 0,0,800,600 and drops those left empty.
  void ClipToScreen();
  // The non-empty intersections of each own rectangle with each of the
  // other's, own order first; no merging.
  void Intersect(const Region& other);
  void IntersectRect(const Rect& rect);
  Region GetIntersection(const Region& other) const;
  Region GetIntersectionRect(const Rect& rect) const;

  void AddRect(const Rect& rect);
  // The other's rectangles one by one in index order.
  void AddRegion(const Region& other);

  // This region with the rectangle's area cut out.
  Region GetDifference(const Rect& rect) const;
  Region GetDifferenceRegion(const Region& other) const;

  void Translate(int32_t dx, int32_t dy);
  // Union of all rectangles; 0,0,0,0 when empty.
  Rect GetBoundingBox() const;

  void Swap(Region& other) noexcept { rects_.Swap(other.rects_); }

 private:
  bool TryMergeRect(const Rect& rect);
  void CutAround(const Rect& rect);

  DynArray<Rect> rects_;
};
