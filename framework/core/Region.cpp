#include "framework/core/Region.h"

#include <algorithm>

namespace {

const int32_t kScreenWidth = 800;
const int32_t kScreenHeight = 600;

// Inclusive band cut points of span [s, s + length) around [r, r + rlength).
int CutPoints(int64_t s, int64_t length, int64_t r, int64_t rlength, int64_t* points) {
  int n = 0;
  points[n++] = s;
  if (s < r && r < s + length) {
    points[n++] = r - 1;
    points[n++] = r;
  }
  if (s <= r + rlength - 1 && r + rlength < s + length) {
    points[n++] = r + rlength - 1;
    points[n++] = r + rlength;
  }
  points[n++] = s + length - 1;
  return n;
}

}  // namespace

Region::Region(const Rect& rect) { rects_.Append(rect); }

void Region::ClipToScreen() {
  for (int32_t i = 0; i < rects_.GetCount();) {
    Rect& r = rects_[i];
    int64_t x = r.x, y = r.y, w = r.width, h = r.height;
    if (x < 0) {
      w += x;
      x = 0;
    }
    if (y < 0) {
      h += y;
      y = 0;
    }
    if (x + w > kScreenWidth) w = kScreenWidth - x;
    if (y + h > kScreenHeight) h = kScreenHeight - y;
    if (w < 0) w = 0;
    if (h < 0) h = 0;
    r = Rect(int32_t(x), int32_t(y), int32_t(w), int32_t(h));
    if (r.IsEmpty()) {
      rects_.Erase(i);
    } else {
      ++i;
    }
  }
}

void Region::Intersect(const Region& other) {
  DynArray<Rect> result;
  for (const Rect& own : rects_) {
    for (const Rect& theirs : other.rects_) {
      Rect piece = own.GetIntersection(theirs);
      if (!piece.IsEmpty()) result.Append(piece);
    }
  }
  rects_.Swap(result);
}

void Region::IntersectRect(const Rect& rect) {
  DynArray<Rect> result;
  for (const Rect& own : rects_) {
    Rect piece = own.GetIntersection(rect);
    if (!piece.IsEmpty()) result.Append(piece);
  }
  rects_.Swap(result);
}

Region Region::GetIntersection(const Region& other) const {
  Region copy(*this);
  copy.Intersect(other);
  return copy;
}

Region Region::GetIntersectionRect(const Rect& rect) const {
  Region copy(*this);
  copy.IntersectRect(rect);
  return copy;
}

void Region::AddRect(const Rect& rect) {
  if (TryMergeRect(rect)) return;
  CutAround(rect);
  rects_.Append(rect);
}

void Region::AddRegion(const Region& other) {
  if (&other == this) return;  // adding a region to itself changes nothing
  for (const Rect& r : other.rects_) AddRect(r);
}

bool Region::TryMergeRect(const Rect& r) {
  if (r.IsEmpty()) return true;
  const int64_t rFirstRow = r.y, rLastRow = r.Bottom() - 1;
  const int64_t rFirstCol = r.x, rLastCol = r.Right() - 1;
  for (int32_t i = 0; i < rects_.GetCount(); ++i) {
    Rect e = rects_[i];
    if (e.Contains(r)) return true;
    Rect grown;
    bool grew = false;
    if (e.x == r.x && e.width == r.width) {
      const int64_t low = int64_t(e.y) - 1, high = e.Bottom();
      if ((rFirstRow >= low && rFirstRow <= high) || (rLastRow >= low && rLastRow <= high)) {
        int64_t top = std::min<int64_t>(e.y, r.y);
        int64_t bottom = std::max(e.Bottom(), r.Bottom());
        grown = Rect(e.x, int32_t(top), e.width, ClampToInt32(bottom - top));
        grew = true;
      }
    } else if (e.y == r.y && e.height == r.height) {
      const int64_t low = int64_t(e.x) - 1, high = e.Right();
      if ((rFirstCol >= low && rFirstCol <= high) || (rLastCol >= low && rLastCol <= high)) {
        int64_t left = std::min<int64_t>(e.x, r.x);
        int64_t right = std::max(e.Right(), r.Right());
        grown = Rect(int32_t(left), e.y, ClampToInt32(right - left), e.height);
        grew = true;
      }
    }
    if (grew) {
      rects_.Erase(i);
      AddRect(grown);
      return true;
    }
  }
  return false;
}

void Region::CutAround(const Rect& r) {
  Region result = GetDifference(r);
  rects_.Swap(result.rects_);
}

Region Region::GetDifference(const Rect& r) const {
  Region copy(*this);
  DynArray<Rect> pieces;
  for (int32_t i = 0; i < copy.rects_.GetCount();) {
    const Rect s = copy.rects_[i];
    if (!s.Overlaps(r)) {
      ++i;
      continue;
    }
    copy.rects_.Erase(i);
    int64_t xs[6], ys[6];
    int nx = CutPoints(s.x, s.width, r.x, r.width, xs);
    int ny = CutPoints(s.y, s.height, r.y, r.height, ys);
    for (int cx = 0; cx + 1 < nx; cx += 2) {
      for (int cy = 0; cy + 1 < ny; cy += 2) {
        Rect cell(int32_t(xs[cx]), int32_t(ys[cy]), int32_t(xs[cx + 1] - xs[cx] + 1),
                  int32_t(ys[cy + 1] - ys[cy] + 1));
        if (!r.Contains(cell)) pieces.Append(cell);
      }
    }
  }
  for (const Rect& piece : pieces) copy.AddRect(piece);
  return copy;
}

Region Region::GetDifferenceRegion(const Region& other) const {
  Region result(*this);
  for (const Rect& r : other.rects_) result = result.GetDifference(r);
  return result;
}

void Region::Translate(int32_t dx, int32_t dy) {
  for (Rect& r : rects_) {
    r.x = ClampToInt32(int64_t(r.x) + dx);
    r.y = ClampToInt32(int64_t(r.y) + dy);
  }
}

Rect Region::GetBoundingBox() const {
  Rect box;
  for (const Rect& r : rects_) box.Union(r);
  return box;
}
