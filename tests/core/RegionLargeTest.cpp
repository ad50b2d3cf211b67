// A document's dirty region with hundreds of rectangles keeps its pixels:
// it must cover exactly the pixels added, without overlap, in any operation.
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/Document.h"
#include "framework/core/Region.h"

namespace {

using Pixels = std::vector<uint8_t>;  // 800 x 600, one byte each

void Paint(Pixels& p, const Rect& r) {
  Rect c = r.GetIntersection(Rect(0, 0, 800, 600));
  for (int y = c.y; y < c.y + c.height; ++y) {
    for (int x = c.x; x < c.x + c.width; ++x) p[size_t(y) * 800 + size_t(x)] = 1;
  }
}

// Every pixel covered exactly as often as expected (once or never).
void ExpectCover(const Region& region, const Pixels& expected) {
  Pixels count(800 * 600, 0);
  for (int i = 0; i < region.GetCount(); ++i) {
    const Rect& r = region.GetRect(i);
    ASSERT_FALSE(r.IsEmpty());
    ASSERT_TRUE(Rect(0, 0, 800, 600).Contains(r));
    for (int y = r.y; y < r.y + r.height; ++y) {
      for (int x = r.x; x < r.x + r.width; ++x) ++count[size_t(y) * 800 + size_t(x)];
    }
  }
  for (size_t i = 0; i < count.size(); ++i) {
    ASSERT_EQ(count[i], expected[i]) << "at " << i % 800 << "," << i / 800;
  }
}

struct Random {
  unsigned seed;
  int Next(int range) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 16) % unsigned(range));
  }
};

TEST(RegionLarge, ManyInvalidationsCoverExactlyWhatWasAdded) {
  for (unsigned seed = 1; seed <= 3; ++seed) {
    Random random{seed};
    Document doc;
    Pixels expected(800 * 600, 0);
    for (int i = 0; i < 3000; ++i) {
      Rect r(random.Next(820) - 10, random.Next(620) - 10, 1 + random.Next(14), 1 + random.Next(14));
      if (i % 500 == 7) r = Rect(random.Next(700), random.Next(500), 120, 3);
      doc.InvalidateRect(r);
      Paint(expected, r);
      if (i == 150 || i == 1000) {
        SCOPED_TRACE(i);
        ExpectCover(doc.DirtyRegion(), expected);
      }
    }
    ExpectCover(doc.DirtyRegion(), expected);
    EXPECT_TRUE(doc.IsDirty());

    // What a control's render step takes: the cover inside its bounds.
    Rect window(100, 50, 333, 222);
    Pixels inside(800 * 600, 0);
    for (int y = window.y; y < window.y + window.height; ++y) {
      for (int x = window.x; x < window.x + window.width; ++x) {
        inside[size_t(y) * 800 + size_t(x)] = expected[size_t(y) * 800 + size_t(x)];
      }
    }
    ExpectCover(doc.GetDirtyIn(window), inside);
    EXPECT_TRUE(doc.GetDirtyIn(Rect(900, 0, 10, 10)).IsEmpty());

    // Cutting an area out leaves exactly the pixels outside it, whether
    // by one rectangle or by a region of several.
    auto cleared = [](Pixels pixels, const std::vector<Rect>& holes) {
      for (const Rect& r : holes) {
        for (int y = r.y; y < r.y + r.height; ++y) {
          for (int x = r.x; x < r.x + r.width; ++x) pixels[size_t(y) * 800 + size_t(x)] = 0;
        }
      }
      return pixels;
    };
    ExpectCover(doc.DirtyRegion().GetDifference(window), cleared(expected, {window}));
    Region holes;
    holes.AddRect(Rect(20, 20, 90, 40));
    holes.AddRect(Rect(500, 300, 77, 150));
    ExpectCover(doc.DirtyRegion().GetDifferenceRegion(holes),
                cleared(expected, {Rect(20, 20, 90, 40), Rect(500, 300, 77, 150)}));
    Region everything = doc.DirtyRegion().GetDifference(Rect(0, 0, 800, 600));
    EXPECT_TRUE(everything.IsEmpty());
    EXPECT_EQ(everything.GetCount(), 0);

    // Copies and moves keep the area; so does a no-op clip.
    Region copy = doc.GetDirtyRegion();
    ExpectCover(copy, expected);
    Region moved(std::move(copy));
    ExpectCover(moved, expected);
    Region assigned;
    assigned = moved;
    assigned.ClipToScreen();
    ExpectCover(assigned, expected);

    // A rectangle beyond the screen turns it back into a list.
    Region wide(assigned);
    wide.AddRect(Rect(-50, 0, 60, 5));
    Paint(expected, Rect(0, 0, 10, 5));
    wide.IntersectRect(Rect(0, 0, 800, 600));
    ExpectCover(wide, expected);

    doc.ClearDirty();
    EXPECT_FALSE(doc.IsDirty());
    EXPECT_EQ(doc.GetDirtyRegion().GetCount(), 0);
  }
}

TEST(RegionLarge, FullScreenSwallowsEverything) {
  Document doc;
  for (int i = 0; i < 600; ++i) doc.InvalidateRect(Rect((i * 37) % 790, (i * 23) % 590, 5, 5));
  doc.InvalidateAll();
  ASSERT_EQ(doc.GetDirtyRegion().GetCount(), 1);
  EXPECT_EQ(doc.GetDirtyRegion().GetRect(0), Rect(0, 0, 800, 600));
  EXPECT_EQ(doc.GetDirtyRegion().GetBoundingBox(), Rect(0, 0, 800, 600));
}

// Emptied in place, as the dirty region is after every frame, a region
// that had grown into an index or into pixels covers exactly what is added
// next.
TEST(RegionLarge, EmptiedInPlaceCoversOnlyWhatIsAddedNext) {
  for (int before : {3, 60, 3000}) {  // a plain list, an index, pixels
    SCOPED_TRACE(before);
    Random random{unsigned(before)};
    Document doc;
    for (int i = 0; i < before; ++i) {
      doc.InvalidateRect(
          Rect(random.Next(790), random.Next(590), 1 + random.Next(14), 1 + random.Next(14)));
    }
    doc.ClearDirty();
    EXPECT_FALSE(doc.IsDirty());
    Pixels expected(800 * 600, 0);
    for (int i = 0; i < 40; ++i) {
      Rect r(random.Next(790), random.Next(590), 1 + random.Next(40), 1 + random.Next(40));
      doc.InvalidateRect(r);
      Paint(expected, r);
    }
    ExpectCover(doc.DirtyRegion(), expected);
  }
}

TEST(RegionLarge, SmallFramesStayExact) {
  // Below a few hundred rectangles the list is the one the merge rules give.
  Document doc;
  doc.InvalidateRect(Rect(0, 0, 10, 10));
  doc.InvalidateRect(Rect(5, 5, 10, 10));
  ASSERT_EQ(doc.GetDirtyRegion().GetCount(), 3);
  EXPECT_EQ(doc.GetDirtyRegion().GetRect(0), Rect(0, 0, 5, 10));
  EXPECT_EQ(doc.GetDirtyRegion().GetRect(1), Rect(5, 0, 5, 5));
  EXPECT_EQ(doc.GetDirtyRegion().GetRect(2), Rect(5, 5, 10, 10));
}

// A part of a dirty region added to a control's pending region in place
// covers what the copy, move and cut it stands for would cover, whichever
// form the source keeps (a plain list, an index, or pixels).
TEST(RegionLarge, PiecesOfAnyRegionAddWhatTheirCopyWould) {
  const Rect area(100, 80, 500, 400), within(40, 40, 400, 300);
  const int dx = -70, dy = -30;
  for (int adds : {4, 60, 3000}) {
    SCOPED_TRACE(adds);
    Random random{unsigned(adds)};
    Document doc;
    for (int i = 0; i < adds; ++i)
      doc.InvalidateRect(
          Rect(random.Next(800), random.Next(600), 1 + random.Next(14), 1 + random.Next(14)));
    Region target(Rect(0, 0, 60, 60));
    Pixels expected(800 * 600, 0);
    Paint(expected, Rect(0, 0, 60, 60));
    for (const Rect& r : doc.DirtyRegion().GetRects()) {
      Rect piece = r.GetIntersection(area);
      if (piece.IsEmpty()) continue;
      piece.x += dx;
      piece.y += dy;
      Paint(expected, piece.GetIntersection(within));
    }
    target.AddPiecesOf(doc.DirtyRegion(), area, dx, dy, within);
    ExpectCover(target, expected);
  }
}

}  // namespace
