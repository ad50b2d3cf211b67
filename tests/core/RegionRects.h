// A region's rectangles as a list, and a list written out for failure
// messages and comparisons.
#pragma once

#include <string>
#include <vector>

#include "framework/core/Region.h"

inline std::vector<Rect> RectsOf(const Region& region) {
  std::vector<Rect> out;
  for (int i = 0; i < region.GetCount(); ++i) out.push_back(region.GetRect(i));
  return out;
}

inline std::string Describe(const std::vector<Rect>& rects) {
  std::string s;
  for (const Rect& r : rects) {
    s += "(" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) +
         "," + std::to_string(r.height) + ")";
  }
  return s;
}
