// Conversions that stay inside int's range, for sizes computed from document
// values (spacing factors, escape numbers) that may be absurdly large.
#pragma once

#include <climits>
#include <cmath>

// The value truncated toward zero and held to int's range; NaN gives 0.
inline int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

// a + b held to int's range.
inline int SaturatingAdd(int a, long long b) {
  long long sum = static_cast<long long>(a) + b;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}
