// Integer geometry of the framework (points, sizes, rectangles) and the
// small float vector the game moves things along. All are plain values.
#pragma once

#include <climits>
#include <cstdint>

// Narrows a 64-bit sum to int32, saturating at the limits.
inline int32_t ClampToInt32(int64_t value) {
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return int32_t(value);
}

struct Point {
  int32_t x = 0;
  int32_t y = 0;

  Point() = default;
  Point(int32_t px, int32_t py) : x(px), y(py) {}
};

struct Size {
  int32_t width = 0;
  int32_t height = 0;

  Size() = default;
  Size(int32_t w, int32_t h) : width(w), height(h) {}
};

// A rectangle is empty when its width or its height is 0 or less. Its right
// and bottom edges (x + width, y + height) are exclusive and are computed in
// 64 bits, so bounds near the limits of int32 do not overflow.
struct Rect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;

  Rect() = default;
  Rect(int32_t rx, int32_t ry, int32_t w, int32_t h) : x(rx), y(ry), width(w), height(h) {}
  Rect(const Point& origin, const Size& size)
      : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

  int64_t Right() const { return int64_t(x) + width; }
  int64_t Bottom() const { return int64_t(y) + height; }

  void SetEmpty() { x = y = width = height = 0; }
  bool IsEmpty() const { return width < 1 || height <= 0; }

  // False when this rectangle is empty; otherwise true when other lies
  // inside it (edges may touch; an empty other inside the bounds counts).
  bool Contains(const Rect& other) const {
    if (IsEmpty()) return false;
    return other.x >= x && other.Right() <= Right() && other.y >= y &&
           other.Bottom() <= Bottom();
  }
  // In place. An empty other gives 0,0,0,0; no overlap leaves a zero width
  // or height at the position found (empty, not necessarily at 0,0).
  void Intersect(const Rect& other) {
    if (other.IsEmpty()) {
      SetEmpty();
      return;
    }
    int32_t nx = x > other.x ? x : other.x;
    int32_t ny = y > other.y ? y : other.y;
    int64_t right = Right() < other.Right() ? Right() : other.Right();
    int64_t bottom = Bottom() < other.Bottom() ? Bottom() : other.Bottom();
    int64_t w = right - nx;
    int64_t h = bottom - ny;
    x = nx;
    y = ny;
    // Both spans are at most the smaller input span, so they fit.
    width = w < 1 ? 0 : int32_t(w);
    height = h < 1 ? 0 : int32_t(h);
  }
  Rect GetIntersection(const Rect& other) const {
    Rect r = *this;
    r.Intersect(other);
    return r;
  }
  // In place: an empty other changes nothing; an empty this becomes other;
  // otherwise the bounding box of both (a span beyond int32 is clamped).
  void Union(const Rect& other);
  // True when both are non-empty and share at least one pixel.
  bool Overlaps(const Rect& other) const {
    if (IsEmpty() || other.IsEmpty()) return false;
    int64_t left = x > other.x ? x : other.x, top = y > other.y ? y : other.y;
    return left < (Right() < other.Right() ? Right() : other.Right()) &&
           top < (Bottom() < other.Bottom() ? Bottom() : other.Bottom());
  }

  bool operator==(const Rect& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height;
  }
  bool operator!=(const Rect& o) const { return !(*this == o); }
};

// Three floats; component i is x, y, z for 0, 1, 2.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  Vector3() = default;
  Vector3(float vx, float vy, float vz) : x(vx), y(vy), z(vz) {}

  // 0 x, 1 y, 2 z; any other index answers 0.
  float GetComponent(int index) const;
  Vector3 Subtract(const Vector3& other) const;
  void Scale(float factor);
  float GetLength() const;
  // Divides by the length; a zero vector stays as it is.
  void Normalize();
};
