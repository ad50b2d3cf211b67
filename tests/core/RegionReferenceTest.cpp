// A large region (which keeps a spatial index) must give exactly the
// rectangles, in exactly the order, of the plain algorithm written out here.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/core/Region.h"

namespace {

using List = std::vector<Rect>;

// Returns true once r needs no more work: it is empty, lies inside one entry, or has been joined
// to one. On false the list is unchanged and Add has to cut r in. The three functions call each
// other: Difference puts its pieces back with Add, Add tries Merge first, and Merge adds the
// joined rectangle anew.
bool Merge(List& list, const Rect& r);
void Add(List& list, const Rect& r);

// Splits each entry that overlaps r into at most nine cells along r's edges and keeps the cells
// outside r. xs and ys hold pairs of first and last pixel, both inclusive. For s = (0,0,10,10) and
// r = (3,3,4,4), both are 0,2, 3,6, 7,9, and only the middle cell (3,3,4,4) is dropped.
List Difference(const List& list, const Rect& r) {
  List copy = list;
  List pieces;
  for (size_t i = 0; i < copy.size();) {
    Rect s = copy[i];
    if (s.GetIntersection(r).IsEmpty()) {
      ++i;
      continue;
    }
    // i stays where it is, since the erase moves the next entry into its place.
    copy.erase(copy.begin() + long(i));
    std::vector<int64_t> xs{s.x}, ys{s.y};
    if (s.x < r.x && r.x < s.Right()) {
      xs.push_back(int64_t(r.x) - 1);
      xs.push_back(r.x);
    }
    if (s.x <= r.Right() - 1 && r.Right() < s.Right()) {
      xs.push_back(r.Right() - 1);
      xs.push_back(r.Right());
    }
    xs.push_back(s.Right() - 1);
    if (s.y < r.y && r.y < s.Bottom()) {
      ys.push_back(int64_t(r.y) - 1);
      ys.push_back(r.y);
    }
    if (s.y <= r.Bottom() - 1 && r.Bottom() < s.Bottom()) {
      ys.push_back(r.Bottom() - 1);
      ys.push_back(r.Bottom());
    }
    ys.push_back(s.Bottom() - 1);
    // Cells are taken column by column, top to bottom. This order decides which pieces merge
    // first, and so the order of the final list.
    for (size_t cx = 0; cx + 1 < xs.size(); cx += 2) {
      for (size_t cy = 0; cy + 1 < ys.size(); cy += 2) {
        Rect cell(int32_t(xs[cx]), int32_t(ys[cy]), int32_t(xs[cx + 1] - xs[cx] + 1),
                  int32_t(ys[cy + 1] - ys[cy] + 1));
        if (!r.Contains(cell)) pieces.push_back(cell);
      }
    }
  }
  // The pieces wait until the walk is over, because Add can erase and append entries of copy. Add
  // also joins neighbours again: (0,0,5,5) and (0,5,5,5) become (0,0,5,10).
  for (const Rect& p : pieces) Add(copy, p);
  return copy;
}

bool Merge(List& list, const Rect& r) {
  if (r.IsEmpty()) return true;
  for (size_t i = 0; i < list.size(); ++i) {
    Rect e = list[i];
    if (e.Contains(r)) return true;
    Rect grown;
    bool grew = false;
    // Joined when the first or last row of r lies in e or directly beside it. For e at y 0 with
    // height 10 the range is -1 to 10, so an r starting at row 10 joins and one starting at row 11
    // does not. An r reaching past both ends is not joined here.
    if (e.x == r.x && e.width == r.width) {
      int64_t lo = int64_t(e.y) - 1, hi = e.Bottom(), a = r.y, b = r.Bottom() - 1;
      if ((a >= lo && a <= hi) || (b >= lo && b <= hi)) {
        int64_t top = std::min<int64_t>(e.y, r.y), bottom = std::max(e.Bottom(), r.Bottom());
        grown = Rect(e.x, int32_t(top), e.width, int32_t(bottom - top));
        grew = true;
      }
    } else if (e.y == r.y && e.height == r.height) {
      int64_t lo = int64_t(e.x) - 1, hi = e.Right(), a = r.x, b = r.Right() - 1;
      if ((a >= lo && a <= hi) || (b >= lo && b <= hi)) {
        int64_t left = std::min<int64_t>(e.x, r.x), right = std::max(e.Right(), r.Right());
        grown = Rect(int32_t(left), e.y, int32_t(right - left), e.height);
        grew = true;
      }
    }
    // The joined rectangle may now touch or overlap other entries, so it is added like a new one.
    // The loop has to end here, as the list has changed under it.
    if (grew) {
      list.erase(list.begin() + long(i));
      Add(list, grown);
      return true;
    }
  }
  return false;
}

void Add(List& list, const Rect& r) {
  if (Merge(list, r)) return;
  list = Difference(list, r);
  list.push_back(r);
}

List Of(const Region& region) {
  List out;
  for (int i = 0; i < region.GetCount(); ++i) out.push_back(region.GetRect(i));
  return out;
}

struct Random {
  unsigned seed;
  int Next(int range) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 16) % unsigned(range));
  }
};

TEST(RegionReference, LargeRegionsMatchThePlainAlgorithm) {
  struct Case {
    const char* name;
    int area, maxSize, adds;
  } cases[] = {
      {"dense small", 120, 8, 400},
      {"screen scattered", 800, 14, 600},
      {"mixed sizes", 900, 300, 300},
      {"beyond the screen", 3000, 60, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (unsigned seed = 1; seed <= 6; ++seed) {
      Random random{seed};
      Region region;
      List reference;
      for (int i = 0; i < c.adds; ++i) {
        Rect r(random.Next(c.area) - c.area / 8, random.Next(c.area) - c.area / 8,
               1 + random.Next(c.maxSize), 1 + random.Next(c.maxSize));
        if (i % 37 == 0) r = Rect(r.x, r.y, 1 + random.Next(c.area / 2), r.height);  // a long row
        region.AddRect(r);
        Add(reference, r);
        // Comparing at intervals as well as at the end catches a difference that later adds would
        // cover up.
        if (i % 50 == 49) {
          ASSERT_EQ(Of(region), reference) << "seed " << seed << " add " << i;
        }
      }
      ASSERT_EQ(Of(region), reference) << "seed " << seed;

      // Reading and cutting by area agree with the plain list too.
      Rect window(c.area / 4, c.area / 4, c.area / 3, c.area / 3);
      // The clipped pieces go through Add one by one, so that pieces which became alike in height
      // or width by clipping can merge.
      List cut;
      for (const Rect& r : reference) {
        Rect piece = r.GetIntersection(window);
        if (!piece.IsEmpty()) Add(cut, piece);
      }
      EXPECT_EQ(Of(region.GetAddedIntersection(window)), cut);
      EXPECT_EQ(Of(region.GetDifference(window)), Difference(reference, window));

      // Operations that rewrite the list keep working from the same state.
      Region copy(region);
      copy.Translate(3, -2);
      copy.AddRect(Rect(0, 0, 5, 5));
      // The add after the move must merge and cut by the moved coordinates, not by those from
      // before it.
      List moved = reference;
      for (Rect& r : moved) {
        r.x += 3;
        r.y -= 2;
      }
      Add(moved, Rect(0, 0, 5, 5));
      EXPECT_EQ(Of(copy), moved);
      region.ClipToScreen();
      for (const Rect& r : Of(region)) {
        EXPECT_TRUE(Rect(0, 0, 800, 600).Contains(r));
      }
    }
  }
}

// Near the int32 limits. Each run stays inside one window no wider than
// int32 spans, as a control's bounds do.
TEST(RegionReference, ExtremeCoordinatesMatchToo) {
  struct Window {
    int64_t low, high;
  } windows[] = {{0, INT32_MAX}, {int64_t(INT32_MIN) + 1, 0}};
  // Next(9) and Next(7) below index these two arrays, so their sizes and those numbers must change
  // together.
  const int32_t positions[] = {INT32_MIN, INT32_MIN + 1, -7, -1, 0, 3, 9, INT32_MAX - 10, INT32_MAX - 1};
  const int32_t spans[] = {1, 2, 3, 10, 11, INT32_MAX - 20, INT32_MAX};
  // Longest reference list of all runs. The window check skips many candidates, so without this
  // the test could pass on short lists alone.
  size_t peak = 0;
  for (const Window& w : windows) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
      Random random{seed};
      Region region;
      List reference;
      for (int i = 0; i < 300; ++i) {
        // Summed in 64 bits, since INT32_MAX - 1 + 2 does not fit in int32.
        Rect r(ClampToInt32(int64_t(positions[random.Next(9)]) + random.Next(3)),
               ClampToInt32(int64_t(positions[random.Next(9)]) + random.Next(3)), spans[random.Next(7)],
               spans[random.Next(7)]);
        if (r.x < w.low || r.y < w.low || r.Right() > w.high || r.Bottom() > w.high) continue;
        region.AddRect(r);
        Add(reference, r);
        peak = std::max(peak, reference.size());
      }
      ASSERT_EQ(Of(region), reference) << "seed " << seed;
    }
  }
  EXPECT_GT(peak, 30u);  // large enough for the index
}

}  // namespace
