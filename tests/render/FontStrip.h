// Synthetic glyph strips for font tests: a 32-bit RGBA surface whose
// columns are given an alpha value.
#pragma once

#include <cstring>
#include <initializer_list>
#include <utility>

#include "RecordingDriver.h"

// Sets the alpha of every pixel of columns [first, first + count) to alpha.
inline void PaintColumns(DriverSurface* s, int first, int count, uint8_t alpha) {
  for (int y = 0; y < s->height; ++y) {
    uint8_t* row = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    for (int x = first; x < first + count && x < s->width; ++x) row[x * 4 + 3] = alpha;
  }
}

// A strip of the given size with opaque runs {first column, width}.
inline DriverSurface* MakeStrip(RecordingDriver& driver, int width, int height,
                                std::initializer_list<std::pair<int, int>> runs) {
  DriverSurface* s = driver.NewSurface(width, height);
  for (const auto& run : runs) PaintColumns(s, run.first, run.second, 255);
  return s;
}
