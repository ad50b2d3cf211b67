#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Document.h"
#include "RegionRects.h"

namespace {

// What was dirty stays dirty, and the rectangles never overlap.
void ExpectCoversWithoutOverlap(const std::vector<Rect>& before, const std::vector<Rect>& after) {
  for (const Rect& r : before) {
    bool inside = false;
    for (const Rect& c : after) inside = inside || c.Contains(r);
    EXPECT_TRUE(inside) << Describe({r}) << " lost from " << Describe(after);
  }
  for (size_t i = 0; i < after.size(); ++i)
    for (size_t j = i + 1; j < after.size(); ++j)
      EXPECT_FALSE(after[i].Overlaps(after[j])) << Describe({after[i], after[j]});
}

TEST(DirtyCoalesce, Table) {
  struct Case {
    const char* name;
    std::vector<Rect> invalidated;
    std::vector<Rect> expected;
  } cases[] = {
      // A line of text moved twice: the pieces its overlaps were cut into
      // become one box.
      {"staircase of moves",
       {Rect(480, 182, 200, 30), Rect(490, 203, 200, 30), Rect(510, 224, 200, 30)},
       {Rect(480, 182, 230, 72)}},
      {"side by side", {Rect(0, 0, 50, 20), Rect(50, 0, 50, 30)}, {Rect(0, 0, 100, 30)}},
      {"apart", {Rect(30, 267, 200, 30), Rect(30, 357, 200, 30)},
       {Rect(30, 267, 200, 30), Rect(30, 357, 200, 30)}},
      // Touching, but the box would repaint five times what is dirty.
      {"thin L", {Rect(0, 0, 100, 10), Rect(0, 10, 10, 100)},
       {Rect(0, 0, 100, 10), Rect(0, 10, 10, 100)}},
      // The box of the first two reaches over the third, which joins it.
      {"box takes in what it overlaps",
       {Rect(0, 0, 60, 30), Rect(60, 10, 40, 30), Rect(0, 30, 20, 10)},
       {Rect(0, 0, 100, 40)}},
      {"one rectangle", {Rect(5, 5, 10, 10)}, {Rect(5, 5, 10, 10)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Document doc;
    for (const Rect& r : c.invalidated) doc.InvalidateRect(r);
    const std::vector<Rect> before = RectsOf(doc.DirtyRegion());
    doc.CoalesceDirty();
    const std::vector<Rect> after = RectsOf(doc.DirtyRegion());
    EXPECT_EQ(Describe(after), Describe(c.expected));
    ExpectCoversWithoutOverlap(before, after);
  }
}

// Single pixels meeting corner to corner down a diagonal: up to 64 of them
// are joined into fewer boxes; past 64 the region is left alone.
TEST(DirtyCoalesce, LargeRegionsAreLeftAsTheyAre) {
  for (int count : {64, 65}) {
    SCOPED_TRACE(count);
    Document doc;
    for (int i = 0; i < count; ++i) doc.InvalidateRect(Rect(i, i, 1, 1));
    const std::vector<Rect> before = RectsOf(doc.DirtyRegion());
    ASSERT_EQ(before.size(), size_t(count));
    doc.CoalesceDirty();
    const std::vector<Rect> after = RectsOf(doc.DirtyRegion());
    if (count > 64) {
      EXPECT_EQ(Describe(after), Describe(before));
    } else {
      EXPECT_LT(after.size(), before.size());
      ExpectCoversWithoutOverlap(before, after);
    }
  }
}

}  // namespace
