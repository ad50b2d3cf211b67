#include <gtest/gtest.h>

#include <vector>

#include "framework/core/Region.h"

namespace {

// A region built from the rectangles, kept as the region itself chooses
// (a plain list, an index past a few dozen, pixels past a few hundred).
Region Build(const std::vector<Rect>& rects) {
  Region region;
  for (const Rect& r : rects) region.AddRect(r);
  return region;
}

// n disjoint 3x3 squares on a grid with 2-pixel gaps (nothing merges).
std::vector<Rect> Squares(int n) {
  std::vector<Rect> rects;
  for (int i = 0; i < n; ++i) rects.push_back(Rect(10 + (i % 100) * 5, 10 + (i / 100) * 5, 3, 3));
  return rects;
}

TEST(RegionTouches, AgreesWithTheIntersectionItStandsFor) {
  const std::vector<Rect> probes = {
      Rect(0, 0, 10, 10),        // ends where the first square starts
      Rect(0, 0, 11, 11),        // one pixel of it
      Rect(13, 10, 2, 3),        // the gap between two squares
      Rect(12, 12, 1, 1),        // the corner pixel
      Rect(11, 11, 0, 5),        // empty
      Rect(-50, -50, 2000, 2000),
      Rect(300, 0, 1, 600),      // a column through the grid
      Rect(0, 599, 800, 1),
      Rect(700, 700, 50, 50),    // beyond the screen
  };
  struct Case {
    const char* kind;
    std::vector<Rect> rects;
  } cases[] = {
      {"empty", {}},
      {"one square", Squares(1)},
      {"plain list", Squares(12)},
      {"indexed", Squares(60)},
      {"pixels", Squares(400)},
      {"beyond the screen", {Rect(-20, -20, 30, 30), Rect(790, 590, 40, 40)}},
  };
  for (const Case& c : cases) {
    const Region region = Build(c.rects);
    for (const Rect& p : probes) {
      SCOPED_TRACE(testing::Message() << c.kind << " probe " << p.x << "," << p.y << " " << p.width
                                      << "x" << p.height);
      EXPECT_EQ(region.Touches(p), !region.GetAddedIntersection(p).IsEmpty());
    }
  }
}

TEST(RegionTouches, SeesEveryRectangleOfALargeRegion) {
  // Each square of a region kept as pixels is found by a probe of its own
  // pixel, and the gaps beside it by none.
  const std::vector<Rect> squares = Squares(400);
  const Region region = Build(squares);
  for (const Rect& s : squares) {
    ASSERT_TRUE(region.Touches(Rect(s.x + 2, s.y + 2, 1, 1))) << s.x << "," << s.y;
    ASSERT_FALSE(region.Touches(Rect(s.x + 3, s.y, 2, 3))) << s.x << "," << s.y;
  }
}

}  // namespace
