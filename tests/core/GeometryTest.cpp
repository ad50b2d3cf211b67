/*
 * Checks the edge cases of rectangles, vectors and the growing array: empty and huge rectangles, a
 * zero vector, and how capacity changes as elements come and go. Right edges are compared in 64
 * bits, as position plus size may exceed int.
 */
#include <gtest/gtest.h>

#include <climits>

#include "framework/core/DynArray.h"
#include "framework/core/Geometry.h"

namespace {

void ExpectRect(const Rect& r, int x, int y, int w, int h) {
  EXPECT_EQ(r.x, x);
  EXPECT_EQ(r.y, y);
  EXPECT_EQ(r.width, w);
  EXPECT_EQ(r.height, h);
}

TEST(Rect, Emptiness) {
  struct Case {
    Rect r;
    bool empty;
  } cases[] = {
      {Rect(0, 0, 0, 5), true},  {Rect(0, 0, 5, 0), true},    {Rect(0, 0, 1, 1), false},
      {Rect(3, 3, -1, 4), true}, {Rect(-5, -5, 2, 2), false}, {Rect(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r.x << "," << c.r.y << "," << c.r.width << "," << c.r.height);
    EXPECT_EQ(c.r.IsEmpty(), c.empty);
  }
}

TEST(Rect, IntersectKeepsPositionOfEmptyResult) {
  struct Case {
    Rect a, b, expected;
  } cases[] = {
      {Rect(10, 10, 20, 20), Rect(25, 0, 20, 100), Rect(25, 10, 5, 20)},
      {Rect(10, 10, 20, 20), Rect(40, 40, 5, 5), Rect(40, 40, 0, 0)},
      {Rect(10, 10, 20, 20), Rect(), Rect(0, 0, 0, 0)},
      {Rect(10, 10, 20, 20), Rect(15, 15, 5, 5), Rect(15, 15, 5, 5)},
  };
  // Disjoint rectangles give size 0 at the larger of the two left and top edges, here 40,40,
  // rather than a negative size. The in-place and the returning form must agree.
  for (const Case& c : cases) {
    Rect r = c.a;
    r.Intersect(c.b);
    EXPECT_EQ(r, c.expected);
    EXPECT_EQ(c.a.GetIntersection(c.b), c.expected);
  }
}

TEST(Rect, Union) {
  Rect r;
  // An empty rectangle adds nothing: its corner at 0,0 would otherwise stretch this result to
  // 0,0,15,15.
  r.Union(Rect(5, 5, 10, 10));
  ExpectRect(r, 5, 5, 10, 10);
  r.Union(Rect(0, 20, 3, 3));
  ExpectRect(r, 0, 5, 15, 18);
  r.Union(Rect(100, 100, 0, 4));
  ExpectRect(r, 0, 5, 15, 18);
}

TEST(Rect, Contains) {
  EXPECT_FALSE(Rect().Contains(Rect()));
  EXPECT_TRUE(Rect(0, 0, 10, 10).Contains(Rect(0, 0, 10, 10)));
  EXPECT_TRUE(Rect(0, 0, 10, 10).Contains(Rect(2, 2, 0, 0)));
  EXPECT_FALSE(Rect(0, 0, 10, 10).Contains(Rect(5, 5, 6, 1)));
}

TEST(Rect, HugeBoundsDoNotOverflow) {
  Rect big(INT_MAX - 10, INT_MAX - 10, INT_MAX, INT_MAX);
  EXPECT_EQ(big.Right(), int64_t(INT_MAX) - 10 + INT_MAX);
  // Both right edges lie beyond INT_MAX, so the width 100 comes out right only if the edges are
  // wider than int.
  Rect r = big.GetIntersection(Rect(INT_MAX - 5, 0, 100, INT_MAX));
  ExpectRect(r, INT_MAX - 5, INT_MAX - 10, 100, 10);
  Rect u(INT_MIN, 0, 10, 10);
  // The true width is about twice INT_MAX, so it is cut to INT_MAX.
  u.Union(Rect(INT_MAX - 10, 0, 10, 10));
  EXPECT_EQ(u.x, INT_MIN);
  EXPECT_EQ(u.width, INT_MAX);
  EXPECT_TRUE(Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX).Contains(Rect(-5, -5, 1, 1)));
}

TEST(Vector3, NormalizeAndCopy) {
  Vector3 zero(0, 0, 0);
  // A zero vector has no direction and stays zero instead of being divided by its length.
  zero.Normalize();
  EXPECT_EQ(zero.GetLength(), 0.0f);
  Vector3 v(3, 0, 4);
  EXPECT_FLOAT_EQ(v.GetLength(), 5.0f);
  v.Normalize();
  EXPECT_FLOAT_EQ(v.GetComponent(0), 0.6f);
  EXPECT_FLOAT_EQ(v.GetComponent(1), 0.0f);
  EXPECT_FLOAT_EQ(v.GetComponent(2), 0.8f);
  // A copy has its own components.
  Vector3 copy = v;
  v.Scale(2.0f);
  EXPECT_FLOAT_EQ(copy.GetComponent(2), 0.8f);
  EXPECT_FLOAT_EQ(v.GetComponent(2), 1.6f);
  Vector3 d = Vector3(5, 5, 5).Subtract(Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(d.x, 4);
  EXPECT_FLOAT_EQ(d.y, 3);
  EXPECT_FLOAT_EQ(d.z, 2);
}

TEST(DynArray, GrowthRule) {
  DynArray<int> a;
  EXPECT_EQ(a.GetData(), nullptr);
  int expected[] = {2, 2, 4, 4, 8, 8, 8, 8, 16};
  // Append starts at 2 and doubles when full, so the ninth element takes the capacity from 8 to
  // 16. Reserve below takes the exact number asked for, and Insert grows by one.
  for (int i = 0; i < 9; ++i) {
    a.Append(i);
    EXPECT_EQ(a.GetCapacity(), expected[i]) << "after append " << i;
  }
  a.Reserve(10);
  EXPECT_EQ(a.GetCapacity(), 16);
  a.Reserve(21);
  EXPECT_EQ(a.GetCapacity(), 21);

  DynArray<int> b;
  b.Insert(0, 7);
  EXPECT_EQ(b.GetCapacity(), 1);
  b.Insert(0, 6);
  EXPECT_EQ(b.GetCapacity(), 2);
  b.Insert(2, 8);
  EXPECT_EQ(b.GetCapacity(), 3);
  EXPECT_EQ(b[0], 6);
  EXPECT_EQ(b[1], 7);
  EXPECT_EQ(b[2], 8);
  b.Erase(0);
  EXPECT_EQ(b.GetCount(), 2);
  // Erase keeps the storage; Clear, at the end, releases it.
  EXPECT_EQ(b.GetCapacity(), 3);
  EXPECT_EQ(b[0], 7);

  DynArray<int> c(a);
  EXPECT_EQ(c.GetCapacity(), 21);
  EXPECT_EQ(c.GetCount(), 9);
  EXPECT_EQ(c.Last(), 8);

  DynArray<int> empty;
  empty.PopLast();
  EXPECT_EQ(empty.GetCount(), 0);
  c.Clear();
  EXPECT_EQ(c.GetData(), nullptr);
  EXPECT_EQ(c.GetCapacity(), 0);
}

}  // namespace
