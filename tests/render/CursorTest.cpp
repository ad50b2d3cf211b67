/*
 * Checks the cursor code against a recording driver that keeps a copy of what it is asked to
 * create, show and draw. Each test builds the driver before the Cursor, because the Cursor makes
 * its system cursors while it is being constructed. Recorded bitmaps are decoded pixel by pixel to
 * compare their extent and hot spot, while the other tests read the driver's lists and its count
 * of live cursors.
 */
#include <gtest/gtest.h>

#include <string>

#include "RecordingDriver.h"
#include "framework/render/Canvas.h"
#include "framework/render/Cursor.h"
#include "framework/render/CursorShape.h"
#include "framework/render/Texture.h"

namespace {

// The pixel at column x, row y of a recorded cursor: 'X' black, '.' white,
// ' ' transparent.
char PixelOf(const RecordedCursor& c, int x, int y) {
  // A row is 32 one-bit pixels in 4 bytes, with the leftmost pixel in the highest bit. Column 10
  // of row 2 is byte 2 * 4 + 1 = 9, bit 0x80 >> 2 = 0x20.
  int byte = y * 4 + x / 8;
  int bit = 0x80 >> (x % 8);
  bool data = c.data[byte] & bit, mask = c.mask[byte] & bit;
  // The mask decides whether the pixel is opaque and data then picks black or white. Data without
  // mask gives '?', which Extent counts as part of the picture, so a stray bit changes the
  // measured box.
  return mask ? (data ? 'X' : '.') : (data ? '?' : ' ');
}

// The smallest box holding every non-transparent pixel.
Rect Extent(const RecordedCursor& c) {
  // The limits start outside the 32 by 32 grid, so the first visible pixel sets all four. With no
  // visible pixel the result is Rect(32, 32, -32, -32), which matches no expected extent.
  int left = 32, top = 32, right = -1, bottom = -1;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      if (PixelOf(c, x, y) == ' ') continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  }
  return Rect(left, top, right - left + 1, bottom - top + 1);
}

TEST(CursorTest, BuiltInCursorsHaveTheirSizesAndHotSpots) {
  RecordingDriver driver;
  Cursor cursor;
  ASSERT_EQ(driver.cursors.size(), 3u);
  struct Case {
    const char* name;
    Rect extent;
    int hotX, hotY;
  } cases[] = {
      {"arrow", Rect(0, 0, 12, 21), 0, 0},
      {"hand", Rect(0, 0, 18, 22), 6, 0},
      {"ibeam", Rect(1, 1, 11, 27), 6, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordedCursor* made = nullptr;
    for (const RecordedCursor& r : driver.cursors) {
      if (r.cursor == cursor.GetSystemCursor(c.name)) made = &r;
    }
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->w, 32);
    EXPECT_EQ(made->h, 32);
    EXPECT_EQ(made->hotX, c.hotX);
    EXPECT_EQ(made->hotY, c.hotY);
    EXPECT_EQ(Extent(*made), c.extent);
    EXPECT_NE(PixelOf(*made, c.hotX, c.hotY), ' ');  // the hot spot is on the picture
  }
  // Cursors are recorded in creation order, so index 0 relies on the arrow being the first one
  // made.
  const RecordedCursor& arrow = driver.cursors[0];
  EXPECT_EQ(PixelOf(arrow, 0, 0), 'X');
  EXPECT_EQ(PixelOf(arrow, 1, 2), '.');
  EXPECT_EQ(PixelOf(arrow, 5, 1), ' ');
}

TEST(CursorTest, SystemCursorNames) {
  RecordingDriver driver;
  Cursor cursor;
  struct Case {
    const char* name;
    const char* chosen;
  } cases[] = {
      {"hand", "hand"}, {"ibeam", "ibeam"}, {"arrow", "arrow"},
      {"Hand", "arrow"}, {"IBEAM", "arrow"}, {"", "arrow"}, {nullptr, "arrow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "null");
    driver.shown.clear();
    cursor.SetSystemCursor(c.name);
    ASSERT_EQ(driver.shown.size(), 1u);
    EXPECT_EQ(driver.shown[0], cursor.GetSystemCursor(c.chosen));
  }
}

TEST(CursorTest, CursorsAreFreedAndCopiesMakeNone) {
  RecordingDriver driver;
  {
    Cursor cursor;
    cursor.AddShape("busy", nullptr, Point(1, 2));
    EXPECT_EQ(driver.liveCursors, 3);
    Cursor copy(cursor);
    EXPECT_EQ(driver.liveCursors, 3);
    EXPECT_EQ(copy.GetShapeCount(), 1);
    // A copy takes the shape list but no system cursors, so the lookup gives null and selecting
    // one shows nothing. The count of 0 after the block shows that destroying both objects frees
    // the three cursors once.
    EXPECT_EQ(copy.GetSystemCursor("hand"), nullptr);
    driver.shown.clear();
    copy.SetSystemCursor("hand");
    EXPECT_TRUE(driver.shown.empty());
  }
  EXPECT_EQ(driver.liveCursors, 0);
}

TEST(CursorTest, FailedCursorsSelectNothing) {
  RecordingDriver driver;
  // Has to be set before the Cursor is constructed, since that is when the driver is asked for the
  // cursors.
  driver.cursorFails = true;
  Cursor cursor;
  cursor.SetSystemCursor("ibeam");
  EXPECT_TRUE(driver.shown.empty());
}

TEST(CursorTest, ShapeList) {
  RecordingDriver driver;
  Texture picture;
  Cursor cursor;
  EXPECT_EQ(cursor.GetType(), 13u);
  EXPECT_TRUE(cursor.IsA(3));
  cursor.AddShape("wait", nullptr, Point(0, 0));
  cursor.AddShape("grab", &picture, Point(3, 4));
  EXPECT_EQ(cursor.GetShapeCount(), 2);
  EXPECT_EQ(cursor.GetShapeName(1), "grab");
  EXPECT_EQ(cursor.GetShapeTexture(1), &picture);
  EXPECT_EQ(cursor.GetShapeTexture(0), nullptr);
  EXPECT_EQ(cursor.GetShapeName(2), "");
  EXPECT_EQ(cursor.GetShapeName(-1), "");
  EXPECT_EQ(cursor.GetShapeTexture(5), nullptr);
  EXPECT_EQ(cursor.GetCurrentShapeName(), "");
  CursorShape shape;
  EXPECT_EQ(shape.GetType(), 14u);
  EXPECT_EQ(shape.GetTexture(), nullptr);
}

TEST(CursorTest, FollowsTheMouseAndDrawsNothingWithoutAShape) {
  RecordingDriver driver;
  Texture target;
  target.SetSurface(driver.NewSurface(800, 600));
  Cursor cursor;
  driver.mouseX = 120;
  driver.mouseY = 45;
  cursor.Update(0.03f);
  Rect bounds;
  cursor.GetBounds(bounds, false);
  EXPECT_EQ(bounds.x, 120);
  EXPECT_EQ(bounds.y, 45);
  EXPECT_EQ(cursor.GetMousePosition().x, 120);
  Canvas canvas(&target);
  canvas.SetClip(0, 0, 800, 600);
  cursor.Draw(&canvas);
  EXPECT_TRUE(driver.draws.empty());
}

}  // namespace
