/*
 * Does the arithmetic for rectangles and float vectors that is kept out of the header.
 */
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

void Rect::Union(const Rect& o) {
  if (o.IsEmpty()) return;
  if (width <= 0 || height <= 0) {
    *this = o;
    return;
  }
  // The far edges must be taken before x and y change, because Right and Bottom read them. Joining
  // x 10, width 5 with x 0, width 12 gives right 15, then x 0 and width 15.
  int64_t right = std::max(Right(), o.Right());
  int64_t bottom = std::max(Bottom(), o.Bottom());
  x = std::min(x, o.x);
  y = std::min(y, o.y);
  width = ClampSpan(right - x);
  height = ClampSpan(bottom - y);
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
  // Dividing by a zero length would fill the components with NaN.
  if (length == 0.0f) return;
  x /= length;
  y /= length;
  z /= length;
}
