/*
 * Checks a region's results on small inputs where the right answer can be written down or counted
 * by hand. The first tests compare exact rectangles, in order, by turning both sides into text, so
 * a failure prints the two lists. Where the way an area is split is left open, the tests add up
 * areas or count pixels instead. The last test does so for random rectangles on a 64 x 64 grid.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/Region.h"
#include "RegionRects.h"

namespace {

// Order counts in the expected lists: a newer rectangle stays whole and follows the pieces of the
// older one it cuts. In the column then row case the first two join to (0,0,10,15), which then has
// the same height as the third and joins it to (0,0,15,15).
TEST(Region, AddRectTable) {
  struct Case {
    const char* name;
    std::vector<Rect> added;
    std::vector<Rect> expected;
  } cases[] = {
      {"same twice", {Rect(0, 0, 10, 10), Rect(0, 0, 10, 10)}, {Rect(0, 0, 10, 10)}},
      {"contained", {Rect(0, 0, 10, 10), Rect(2, 2, 3, 3)}, {Rect(0, 0, 10, 10)}},
      {"column then row merge",
       {Rect(0, 0, 10, 10), Rect(0, 10, 10, 5), Rect(10, 0, 5, 15)},
       {Rect(0, 0, 15, 15)}},
      {"overlap cuts the older",
       {Rect(0, 0, 10, 10), Rect(5, 5, 10, 10)},
       {Rect(0, 0, 5, 10), Rect(5, 0, 5, 5), Rect(5, 5, 10, 10)}},
      {"empty adds nothing", {Rect(0, 0, 10, 10), Rect(3, 3, 0, 9)}, {Rect(0, 0, 10, 10)}},
      {"covering replaces", {Rect(2, 2, 3, 3), Rect(0, 0, 10, 10)}, {Rect(0, 0, 10, 10)}},
      {"apart stay apart",
       {Rect(0, 0, 10, 10), Rect(20, 20, 5, 5)},
       {Rect(0, 0, 10, 10), Rect(20, 20, 5, 5)}},
      {"touching above merges", {Rect(0, 10, 10, 10), Rect(0, 5, 10, 5)}, {Rect(0, 5, 10, 15)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Region region;
    for (const Rect& r : c.added) region.AddRect(r);
    EXPECT_EQ(Describe(RectsOf(region)), Describe(c.expected));
  }
}

TEST(Region, ClipToScreen) {
  Region region(Rect(-10, -10, 20, 20));
  region.ClipToScreen();
  EXPECT_EQ(Describe(RectsOf(region)), "(0,0,10,10)");

  // Only the second rectangle reaches the screen, and its 20 x 20 is cut to 10 x 10 at the corner
  // 800,600. The others must vanish instead of staying as empty entries.
  Region other;
  other.AddRect(Rect(900, 0, 10, 10));
  other.AddRect(Rect(790, 590, 20, 20));
  other.AddRect(Rect(-100, 0, 50, 10));
  other.ClipToScreen();
  EXPECT_EQ(Describe(RectsOf(other)), "(790,590,10,10)");
}

TEST(Region, IntersectKeepsOwnOrder) {
  Region region;
  region.AddRect(Rect(0, 0, 10, 10));
  region.AddRect(Rect(20, 0, 10, 10));
  Region other(Rect(5, 5, 20, 20));
  Region result = region.GetIntersection(other);
  EXPECT_EQ(Describe(RectsOf(result)), "(5,5,5,5)(20,5,5,5)");
  // GetIntersection leaves its source alone, while IntersectRect below changes the region in place
  // and drops the rectangle it misses.
  EXPECT_EQ(region.GetCount(), 2);
  region.IntersectRect(Rect(0, 0, 3, 3));
  EXPECT_EQ(Describe(RectsOf(region)), "(0,0,3,3)");
}

TEST(Region, DifferenceAndBoundingBox) {
  Region region(Rect(0, 0, 10, 10));
  Region hole = region.GetDifference(Rect(3, 3, 4, 4));
  int area = 0;
  // The number and order of the pieces are left open. No piece may touch the hole, and the area of
  // 84 together with the bounding box rules out lost or doubled pixels.
  for (const Rect& r : RectsOf(hole)) {
    area += r.width * r.height;
    EXPECT_FALSE(r.Overlaps(Rect(3, 3, 4, 4)));
  }
  EXPECT_EQ(area, 100 - 16);
  EXPECT_EQ(hole.GetBoundingBox(), Rect(0, 0, 10, 10));
  EXPECT_EQ(Region().GetBoundingBox(), Rect(0, 0, 0, 0));

  Region cut;
  cut.AddRect(Rect(4, 4, 2, 2));
  Region rest = region.GetDifferenceRegion(cut);
  area = 0;
  for (const Rect& r : RectsOf(rest)) area += r.width * r.height;
  EXPECT_EQ(area, 96);
}

// Unlike AddRect, which ignores an empty rectangle, the constructor keeps it, and Translate moves
// it all the same.
TEST(Region, TranslateAndOneRectConstructor) {
  Region region(Rect(1, 2, 0, 0));
  EXPECT_EQ(region.GetCount(), 1);  // stored unchanged, even when empty
  region.Translate(10, -2);
  EXPECT_EQ(region.GetRect(0), Rect(11, 0, 0, 0));
}

// Adding rectangles keeps the invariant: no overlap, nothing empty, and the
// covered area is the union of what was added.
TEST(Region, RandomAddsKeepInvariant) {
  // The seed lives outside the rounds, so each round goes on with the sequence. To repeat a
  // failing round, the earlier ones have to run too.
  unsigned seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 16) % unsigned(range));
  };
  for (int round = 0; round < 50; ++round) {
    Region region;
    static bool covered[64][64];
    for (auto& row : covered) {
      for (bool& b : row) b = false;
    }
    for (int i = 0; i < 30; ++i) {
      // Positions go up to 55 and sizes up to 8, so the last pixel is at most 62 and stays inside
      // the grid. A size of 0 is possible, which brings in empty rectangles.
      Rect r(next(56), next(56), next(9), next(9));
      region.AddRect(r);
      for (int y = r.y; y < r.y + r.height; ++y) {
        for (int x = r.x; x < r.x + r.width; ++x) covered[y][x] = true;
      }
    }
    // Static, so the counts of the last round would remain if they were not reset here.
    static int count[64][64];
    for (auto& row : count) {
      for (int& n : row) n = 0;
    }
    for (const Rect& r : RectsOf(region)) {
      ASSERT_FALSE(r.IsEmpty());
      for (int y = r.y; y < r.y + r.height; ++y) {
        for (int x = r.x; x < r.x + r.width; ++x) ++count[y][x];
      }
    }
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        // Counting instead of marking tells the two failures apart: 2 means that rectangles
        // overlap, 0 on a covered pixel means that area was lost.
        ASSERT_EQ(count[y][x], covered[y][x] ? 1 : 0) << "round " << round << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
