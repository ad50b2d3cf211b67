/*
 * Checks what a Canvas sends to the driver for its clip, origin, colours and draws, without
 * showing anything. The fixture's target texture gets a surface from a RecordingDriver, and the
 * tests draw through a canvas on it and then read the recorded clips and draws. Recorded positions
 * are in the target's coordinates, while GetClip() answers relative to the current origin, so the
 * two differ once Translate() was called. A new canvas draws nothing until a clip is set, which is
 * why most tests begin with SetClip().
 */
#include <gtest/gtest.h>

#include <climits>

#include "RecordingDriver.h"
#include "framework/core/Geometry.h"
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"
#include "framework/render/Texture.h"

namespace {

class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target_.SetSurface(driver_.NewSurface(800, 600));
  }

  // Needs at least one recorded clip, as back() on an empty vector is undefined. The reference may
  // dangle once another clip is recorded.
  const RecordedClip& LastClip() const { return driver_.clips.back(); }

  // Declared before target_ and so destroyed after it: the texture holding a surface made by this
  // driver goes first.
  RecordingDriver driver_;
  Texture target_;
};

TEST_F(CanvasTest, FreshCanvasDrawsNothingUntilClipIsSet) {
  Texture glyphs(nullptr);
  glyphs.SetSurface(driver_.NewSurface(16, 16));
  Canvas canvas(&target_);
  // A canvas can be empty for drawing while GetClip() already reports the full target, so the
  // rectangle alone doesn't tell whether anything will be drawn.
  EXPECT_TRUE(canvas.IsClipEmpty());
  EXPECT_EQ(canvas.GetClip(), Rect(0, 0, 800, 600));
  canvas.DrawTexture(&glyphs, 0, 0, 16, 16, 0, 0);
  canvas.FillRect(0, 0, 10, 10);
  EXPECT_TRUE(driver_.draws.empty());
  canvas.SetClip(Rect(0, 0, 800, 600));
  EXPECT_FALSE(canvas.IsClipEmpty());
  canvas.FillRect(0, 0, 10, 10);
  EXPECT_EQ(driver_.draws.size(), 1u);
}

TEST_F(CanvasTest, ClipIsAppliedOnTheTargetAndTheTargetRestored) {
  // A second surface is made current first, so the checks can tell a target that was put back from
  // one that was simply left on the canvas's surface.
  DriverSurface* other = driver_.NewSurface(4, 4);
  driver_.target = other;
  Canvas canvas(&target_);
  canvas.SetClip(10, 20, 30, 40);
  ASSERT_EQ(driver_.clips.size(), 1u);
  EXPECT_EQ(LastClip().target, target_.GetSurface());
  EXPECT_EQ(LastClip().x, 10);
  EXPECT_EQ(LastClip().h, 40);
  EXPECT_EQ(driver_.target, other);
  canvas.FillRect(15, 25, 1, 1);
  ASSERT_EQ(driver_.draws.size(), 1u);
  EXPECT_EQ(driver_.draws.back().target, target_.GetSurface());
  EXPECT_EQ(driver_.target, other);
  // Cleared before the surface passes to the texture below, so the driver doesn't keep it as its
  // target when the texture goes.
  driver_.target = nullptr;
  Texture holder;
  holder.SetSurface(other);
}

TEST_F(CanvasTest, TranslateKeepsTheClipInPlace) {
  Canvas canvas(&target_);
  canvas.Translate(100, 100);
  canvas.SetClip(0, 0, 50, 50);
  canvas.Translate(10, 0);
  // The clip was set at 100,100 on the target. Moving the origin 10 to the right makes the same
  // place read as -10, while the driver's clip stays at 100.
  EXPECT_EQ(canvas.GetClip(), Rect(-10, 0, 50, 50));
  EXPECT_EQ(LastClip().x, 100);
  EXPECT_EQ(LastClip().y, 100);
  EXPECT_EQ(LastClip().w, 50);
  EXPECT_EQ(LastClip().h, 50);
}

TEST_F(CanvasTest, OriginStackRestoresOriginAndKeepsTheDriverClip) {
  Canvas canvas(&target_);
  canvas.SetClip(0, 0, 800, 600);
  canvas.PushOrigin();
  canvas.Translate(100, 50);
  EXPECT_EQ(canvas.GetClip(), Rect(-100, -50, 800, 600));
  size_t clipsBefore = driver_.clips.size();
  canvas.PopOrigin();
  // Moving the origin leaves the clip where it is on the target, so popping has nothing to send to
  // the driver.
  EXPECT_EQ(driver_.clips.size(), clipsBefore);
  EXPECT_EQ(canvas.GetOriginX(), 0);
  EXPECT_EQ(canvas.GetClip(), Rect(0, 0, 800, 600));
  canvas.PopOrigin();  // empty stack: nothing
  EXPECT_EQ(canvas.GetOriginX(), 0);
  EXPECT_EQ(canvas.GetClip(), Rect(0, 0, 800, 600));
}

TEST_F(CanvasTest, IntersectClipCases) {
  // An empty rectangle is ignored instead of emptying the clip. For the partly outside case, 790 +
  // 20 is cut at 800, leaving a width of 10, and the rows from -5 to 15 are cut to 0..15.
  struct Case {
    const char* name;
    Rect with;
    Rect clip;
    bool empty;
  } cases[] = {
      {"empty rectangle changes nothing", Rect(0, 0, 0, 0), Rect(0, 0, 800, 600), false},
      {"inside shrinks", Rect(10, 10, 20, 30), Rect(10, 10, 20, 30), false},
      {"partly outside", Rect(790, -5, 20, 20), Rect(790, 0, 10, 15), false},
      {"outside empties", Rect(900, 0, 10, 10), Rect(900, 0, 0, 600), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new canvas for each case, because intersecting only ever shrinks the clip and would carry
    // over.
    Canvas canvas(&target_);
    canvas.SetClip(0, 0, 800, 600);
    canvas.IntersectClip(c.with);
    EXPECT_EQ(canvas.GetClip().x, c.clip.x);
    EXPECT_EQ(canvas.GetClip().width, c.clip.width);
    EXPECT_EQ(canvas.IsClipEmpty(), c.empty);
  }
}

TEST_F(CanvasTest, PopClipRestoresTheDriverClip) {
  Canvas canvas(&target_);
  canvas.SetClip(5, 5, 100, 100);
  // A copy, not a reference: the clips recorded below may move the vector's elements.
  RecordedClip before = LastClip();
  canvas.PushClip();
  canvas.IntersectClip(Rect(50, 50, 10, 10));
  EXPECT_EQ(LastClip().x, 50);
  canvas.PopClip();
  EXPECT_EQ(LastClip().x, before.x);
  EXPECT_EQ(LastClip().w, before.w);
  EXPECT_EQ(canvas.GetClip(), Rect(5, 5, 100, 100));
  size_t count = driver_.clips.size();
  canvas.PopClip();  // empty stack: nothing
  EXPECT_EQ(driver_.clips.size(), count);
}

TEST_F(CanvasTest, NegativeClipSizeBecomesZero) {
  Canvas canvas(&target_);
  canvas.SetClip(0, 0, -5, 10);
  EXPECT_TRUE(canvas.IsClipEmpty());
  EXPECT_EQ(LastClip().w, 0);
}

TEST_F(CanvasTest, DrawTextureCommand) {
  Texture picture;
  picture.SetSurface(driver_.NewSurface(64, 64));
  picture.SetAlpha(128, 1);
  Canvas canvas(&target_);
  canvas.SetClip(0, 0, 800, 600);
  canvas.Translate(100, 10);
  driver_.states = kStateTextured | kStateUnscaled;
  // The origin 100,10 plus 5,6 puts the first corner at 105,16. Adding the source size of 32x16
  // gives 137,32 on the target and 40,20 in the texture, so the second corner lies one past the
  // last pixel.
  canvas.DrawTexture(&picture, Rect(8, 4, 32, 16), 5, 6);
  ASSERT_EQ(driver_.draws.size(), 1u);
  const RecordedDraw& d = driver_.draws[0];
  EXPECT_EQ(d.command.kind, kDrawRectangle);
  EXPECT_EQ(d.texture, picture.GetSurface());
  EXPECT_EQ(d.target, target_.GetSurface());
  EXPECT_TRUE(d.states & kStateTextureAlpha);
  EXPECT_FLOAT_EQ(d.command.vertex[0].x, 105);
  EXPECT_FLOAT_EQ(d.command.vertex[0].y, 16);
  EXPECT_FLOAT_EQ(d.command.vertex[0].u, 8);
  EXPECT_FLOAT_EQ(d.command.vertex[0].v, 4);
  EXPECT_FLOAT_EQ(d.command.vertex[1].x, 137);
  EXPECT_FLOAT_EQ(d.command.vertex[1].y, 32);
  EXPECT_FLOAT_EQ(d.command.vertex[1].u, 40);
  EXPECT_FLOAT_EQ(d.command.vertex[1].v, 20);
  // The texture's alpha of 128 sits in the lowest byte, with the other colour bytes zero.
  EXPECT_EQ(d.command.vertex[0].colour, 128u);
  EXPECT_EQ(driver_.bound, nullptr);  // unbound after the blit
  canvas.DrawTexture(nullptr, 0, 0, 1, 1, 0, 0);
  Texture empty;
  canvas.DrawTexture(&empty, 0, 0, 1, 1, 0, 0);
  EXPECT_EQ(driver_.draws.size(), 1u);
}

TEST_F(CanvasTest, FillAndClearCommands) {
  Canvas canvas(&target_);
  canvas.SetClip(0, 0, 800, 600);
  canvas.SetColor(0x12, 0x34, 0x56);
  canvas.SetAlpha(0x78);
  driver_.states = kStateTextured | kStateUnscaled;
  canvas.FillRect(Rect(0, 0, 10, 10));
  ASSERT_EQ(driver_.draws.size(), 1u);
  // Valid only until the next draw is recorded, which may move the vector's elements, so all
  // checks on it come before ClearRect().
  const RecordedDraw& fill = driver_.draws[0];
  // Red is the highest byte, then green, blue and alpha.
  EXPECT_EQ(fill.command.vertex[0].colour, 0x12345678u);
  EXPECT_EQ(fill.states, kStateBox | kStateUnscaled);
  EXPECT_FLOAT_EQ(fill.command.vertex[1].x, 9);  // both corners included
  EXPECT_FLOAT_EQ(fill.command.vertex[1].y, 9);
  EXPECT_EQ(driver_.states, kStateTextured | kStateUnscaled);

  canvas.SetClip(0, 0, 0, 0);
  canvas.ClearRect(Rect(2, 3, 10, 10), 0xDEADBEEF);  // not held back by the clip
  ASSERT_EQ(driver_.draws.size(), 2u);
  const RecordedDraw& clear = driver_.draws[1];
  EXPECT_EQ(clear.command.vertex[0].colour, 0xDEADBEEFu);
  EXPECT_TRUE(clear.states & kStateFilled);
  // Here the far corner is start plus size, 2 + 10 and 3 + 10, unlike the outlined fill above,
  // which ends at 9 for a width of 10.
  EXPECT_FLOAT_EQ(clear.command.vertex[1].x, 12);
  EXPECT_FLOAT_EQ(clear.command.vertex[1].y, 13);
  EXPECT_EQ(driver_.states, kStateTextured | kStateUnscaled);
}

// A blit or box wholly outside the clip never reaches the driver; one that
// overlaps it by a single pixel does. The clip is 100,50 100x60 on the
// target, seen through an origin of 20,10.
TEST_F(CanvasTest, DrawsWhollyOutsideTheClipAreSkipped) {
  Texture picture;
  picture.SetSurface(driver_.NewSurface(64, 64));
  // The origin adds 20,10. A box at 71,31 covers columns 91 to 100 and rows 41 to 50, touching the
  // clip's first pixel at 100,50; at 70,30 it ends at 99,49 and misses. At 179,99 it starts at
  // 199,109, the clip's last pixel.
  struct Case {
    int x, y, w, h;  // relative to the origin
    bool drawn;
  } cases[] = {
      {80, 40, 10, 10, true},    // inside
      {71, 31, 10, 10, true},    // last column and row of the box on the clip's corner
      {70, 30, 10, 10, false},   // ends just left of and above the clip
      {180, 40, 10, 10, false},  // starts just right of the clip
      {179, 99, 10, 10, true},   // first column and row of the box on the clip's far corner
      {80, 100, 10, 10, false},  // starts just below the clip
      {0, 0, 400, 300, true},    // covers the clip
      {80, 40, 0, 10, false},    // no width
      {80, 40, 10, -1, false},   // no height
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
    Canvas canvas(&target_);
    // Set before the origin moves, so it is in target coordinates. After Translate() the same
    // numbers would place it at 120,60.
    canvas.SetClip(100, 50, 100, 60);
    canvas.Translate(20, 10);
    // The driver is shared by all cases, so the earlier draws have to go before counting.
    driver_.draws.clear();
    canvas.DrawTexture(&picture, 0, 0, c.w, c.h, c.x, c.y);
    canvas.FillRect(c.x, c.y, c.w, c.h);
    // Two draws or none: the blit and the fill must make the same decision for the same box.
    EXPECT_EQ(driver_.draws.size(), c.drawn ? 2u : 0u);
  }
}

TEST_F(CanvasTest, CanvasWithoutTargetDrawsNothing) {
  Texture picture;
  picture.SetSurface(driver_.NewSurface(8, 8));
  Texture noSurface;
  // The cast gives both list entries the type Texture*, without which the braced list has no
  // common type to deduce.
  for (Texture* target : {static_cast<Texture*>(nullptr), &noSurface}) {
    Canvas canvas(target);
    canvas.SetClip(0, 0, 800, 600);
    canvas.DrawTexture(&picture, 0, 0, 8, 8, 0, 0);
    canvas.FillRect(0, 0, 8, 8);
    canvas.ClearRect(0, 0, 8, 8, 0);
    canvas.DrawTextLines("abc", 0, 0);
    EXPECT_EQ(canvas.GetTarget(), target);
  }
  EXPECT_TRUE(driver_.draws.empty());
  EXPECT_TRUE(driver_.clips.empty());
}

}  // namespace
