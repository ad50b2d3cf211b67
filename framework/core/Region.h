// Region: a list of rectangles to repaint, in insertion order. AddRect and
// AddRegion keep the list free of overlap and of empty rectangles by merging
// a new rectangle into a touching neighbour of the same column or row, or
// else by cutting the older rectangles around it. Intersect, IntersectRect,
// Translate and the one-rectangle constructor store what they compute.
//
// A region that grows large (many small invalidations in one frame) keeps a
// spatial index beside the list, so that each addition only looks at its
// neighbourhood; the rectangles and their order are the same either way.
// Past a few hundred rectangles, a region inside the 800 by 600 screen (a
// document's dirty region) keeps its pixels instead: it covers exactly the
// same area, still without overlap, but is listed as its canonical cover
// (maximal runs per row joined downwards, top to bottom, left to right), so
// adding stays cheap however many rectangles a frame brings.
#pragma once

#include <memory>

#include "framework/core/DynArray.h"
#include "framework/core/Geometry.h"

class Region {
 public:
  Region();
  // The rectangle is stored unchanged, even when empty.
  explicit Region(const Rect& rect);
  Region(const Region& other);
  Region& operator=(const Region& other);
  Region(Region&& other) noexcept;
  Region& operator=(Region&& other) noexcept;
  ~Region();

  int32_t GetCount() const;
  // No range check.
  const Rect& GetRect(int32_t index) const { return GetRects()[index]; }
  const DynArray<Rect>& GetRects() const;

  // Frees the block.
  void Clear();
  // Empties the region and keeps the list's block, for a region that is
  // filled and emptied again every frame.
  void ClearKeepingRoom();
  bool IsEmpty() const;

  // Cuts every rectangle to 0,0,800,600 and drops those left empty.
  void ClipToScreen();
  // The non-empty intersections of each own rectangle with each of the
  // other's, own order first; no merging.
  void Intersect(const Region& other);
  void IntersectRect(const Rect& rect);
  Region GetIntersection(const Region& other) const;
  Region GetIntersectionRect(const Rect& rect) const;
  // A new region made by AddRect of each own rectangle cut to the
  // rectangle, in index order (empty pieces add nothing).
  Region GetAddedIntersection(const Rect& rect) const;
  // True when GetAddedIntersection(rect) would not be empty, without
  // building it.
  bool Touches(const Rect& rect) const;

  void AddRect(const Rect& rect);
  // The other's rectangles one by one in index order.
  void AddRegion(const Region& other);
  // AddRect of each piece of the source over the area (as
  // GetAddedIntersection finds them), moved by dx, dy, then cut to within:
  // a part of another region added to this one without building copies.
  void AddPiecesOf(const Region& source, const Rect& area, int32_t dx, int32_t dy,
                   const Rect& within);

  // This region with the rectangle's area cut out.
  Region GetDifference(const Rect& rect) const;
  Region GetDifferenceRegion(const Region& other) const;

  void Translate(int32_t dx, int32_t dy);
  // Union of all rectangles; 0,0,0,0 when empty.
  Rect GetBoundingBox() const;

  void Swap(Region& other) noexcept;

 private:
  class Index;
  class Mask;

  bool TryMergeRect(const Rect& rect);
  void CutAround(const Rect& rect);
  // The steps above for a region kept as an index or as pixels (called
  // only when it is; AddKeptPiecesOf when the source is), apart from the
  // plain list's, so that the plain list's stay small.
  __attribute__((noinline)) void RenewList() const;
  __attribute__((noinline)) Region KeptAddedIntersection(const Rect& rect) const;
  __attribute__((noinline)) void AddKeptPiecesOf(const Region& source, const Rect& area, int32_t dx,
                                                 int32_t dy, const Rect& within);
  __attribute__((noinline)) bool KeptTouches(const Rect& rect) const;
  // True when the pixels took the rectangle; else the region is an index now.
  __attribute__((noinline)) bool AddToMask(const Rect& rect);
  __attribute__((noinline)) void AppendKept(const Rect& rect);
  __attribute__((noinline)) bool TryMergeIndexed(const Rect& rect);
  __attribute__((noinline)) void CutAroundKept(const Rect& rect);
  // Leaves the plain list up to date and drops the index and the mask.
  void ToPlainList();
  void MaybeBuildIndex();
  void MaybeUseMask();

  mutable DynArray<Rect> rects_;  // behind the index while listStale_ is set
  mutable bool listStale_ = false;
  std::unique_ptr<Index> index_;
  std::unique_ptr<Mask> mask_;
};
