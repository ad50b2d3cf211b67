#include "framework/core/Geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

int32_t ClampSpan(int64_t span) {
  if (span > INT32_MAX) return INT32_MAX;
  if (span < 0) return 0;
  return int32_t(span);
}

}  // namespace

bool Rect::Contains(const Rect& o) const {
  if (IsEmpty()) return false;
  return o.x >= x && o.Right() <= Right() && o.y >= y && o.Bottom() <= Bottom();
}

void Rect::Intersect(const Rect& o) {
  if (o.IsEmpty()) {
    SetEmpty();
    return;
  }
  int32_t nx = std::max(x, o.x);
  int32_t ny = std::max(y, o.y);
  int64_t right = std::min(Right(), o.Right());
  int64_t bottom = std::min(Bottom(), o.Bottom());
  int64_t w = right - nx;
  int64_t h = bottom - ny;
  x = nx;
  y = ny;
  // Both spans are at most the smaller input span, so they fit.
  width = w < 1 ? 0 : int32_t(w);
  height = h < 1 ? 0 : int32_t(h);
}

Rect Rect::GetIntersection(const Rect& o) const {
  Rect r = *this;
  r.Intersect(o);
  return r;
}

void Rect::Union(const Rect& o) {
  if (o.IsEmpty()) return;
  if (width <= 0 || height <= 0) {
    *this = o;
    return;
  }
  int64_t right = std::max(Right(), o.Right());
  int64_t bottom = std::max(Bottom(), o.Bottom());
  x = std::min(x, o.x);
  y = std::min(y, o.y);
  width = ClampSpan(right - x);
  height = ClampSpan(bottom - y);
}

bool Rect::Overlaps(const Rect& o) const {
  if (IsEmpty() || o.IsEmpty()) return false;
  return std::max<int64_t>(x, o.x) < std::min(Right(), o.Right()) &&
         std::max<int64_t>(y, o.y) < std::min(Bottom(), o.Bottom());
}

float Vector3::GetComponent(int index) const {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: return 0.0f;
  }
}

Vector3 Vector3::Subtract(const Vector3& o) const { return Vector3(x - o.x, y - o.y, z - o.z); }

void Vector3::Scale(float factor) {
  x *= factor;
  y *= factor;
  z *= factor;
}

float Vector3::GetLength() const { return std::sqrt(x * x + y * y + z * z); }

void Vector3::Normalize() {
  float length = GetLength();
  if (length == 0.0f) return;
  x /= length;
  y /= length;
  z /= length;
}
