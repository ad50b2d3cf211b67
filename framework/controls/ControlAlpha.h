// Alpha helpers of the standard controls' sources: a 0..1 alpha held to its
// range and turned into a 0..255 surface or text alpha.
#pragma once

// Held to 0..1; NaN counts as 0.
inline float ClampAlpha(float alpha) {
  if (alpha > 1.0f) return 1.0f;
  if (!(alpha >= 0.0f)) return 0.0f;
  return alpha;
}

// 0..1 as 0..255, truncated toward zero (1 gives 255); NaN counts as 0.
inline int AlphaByte(float alpha) {
  if (!(alpha > 0.0f)) return 0;
  if (alpha >= 1.0f) return 255;
  return static_cast<int>(alpha * 255.0f);
}
