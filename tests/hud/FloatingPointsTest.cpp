// Score popups through whole frames (update, invalidation and render walks)
// drawn by the SDL driver and read back: after every frame the screen holds
// the backdrop and each line of the copy as drawn alone, at its place and
// alpha, however the frame's dirty rectangles fall (headless: the dummy
// video driver).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "driver/PlatformDriver.h"
#include "framework/core/Document.h"
#include "framework/core/Group.h"
#include "framework/core/InvalidateTraverser.h"
#include "framework/core/RenderTraverser.h"
#include "framework/core/UpdateTraverser.h"
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"
#include "framework/render/Texture.h"
#include "game/elements/FloatingPoints.h"

namespace {

const uint32_t kBackdrop = 0xFF336699u;

// Repaints its bounds in one raw colour.
class Backdrop : public Control {
 public:
  void Draw(Canvas* canvas) override { canvas->ClearRect(GetStoredBounds(), kBackdrop); }
};

class FloatingPointsFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(g_platformDriver, &g_sdlDriver);
    PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);
    screen.Resize(800, 600, 0);
    expected.Resize(800, 600, 0);
    ASSERT_NE(screen.GetSurface(), nullptr);
    // Glyphs "abc", 10, 4 and 6 wide, 20 high; each row a different grey so
    // that a line drawn a pixel off shows.
    glyphs.Resize(30, 20, 0);
    ASSERT_NE(glyphs.GetSurface(), nullptr);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 30; ++x) {
        const bool ink = (x >= 1 && x < 11) || (x >= 13 && x < 17) || (x >= 19 && x < 25);
        const uint32_t grey = uint32_t(60 + 9 * y + 3 * (x % 5));
        Put(glyphs, x, y, ink ? 0xFF000000u | grey << 16 | grey << 8 | grey : 0);
      }
    font.SetTexture(&glyphs);
    font.SetCharacterSet("abc");

    backdrop = new Backdrop();
    doc.AddChild(backdrop);
    backdrop->SetBounds(0, 0, 800, 600, true);
    Group* layer = new Group();
    doc.AddChild(layer);
    popup = new FloatingPoints();
    layer->AddChild(popup);
    popup->SetBounds(0, 0, 800, 600, true);
    popup->SetFont(&font);
  }
  void TearDown() override { PlatformDriver::DisableStates(0xFFFFFFFF); }

  static void Put(Texture& t, int x, int y, uint32_t value) {
    DriverSurface* s = t.GetSurface();
    uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    std::memcpy(p, &value, 4);
  }

  // One frame; an update only when updating, then the extra dirty
  // rectangle (the pointer's), the invalidation walk and the render walk.
  void Frame(bool updating, const Rect& extra) {
    if (updating) {
      UpdateTraverser update(0.033f);
      update.Traverse(&doc);
    }
    doc.InvalidateRect(extra);
    InvalidateTraverser invalidate;
    invalidate.Traverse(&doc);
    Canvas canvas(&screen);
    canvas.SetClip(0, 0, 800, 600);
    RenderTraverser render(&canvas);
    render.Traverse(&doc);
  }

  // The backdrop with each shown line of the copy drawn alone over it,
  // clipped to its bounds.
  void DrawExpected(FloatingPoints* copy) {
    Canvas canvas(&expected);
    canvas.SetClip(0, 0, 800, 600);
    canvas.ClearRect(0, 0, 800, 600, kBackdrop);
    for (int i = 0; i < copy->GetLineCount(); ++i) {
      Label line(*copy->GetLine(i));
      canvas.PushClip();
      canvas.IntersectClip(line.GetStoredBounds());
      line.Draw(&canvas);
      canvas.PopClip();
    }
  }

  // Pixels of the screen unlike the expected ones; the first one found.
  int Differences(int* firstX, int* firstY) {
    DriverSurface* a = screen.GetSurface();
    DriverSurface* b = expected.GetSurface();
    int count = 0;
    for (int y = 0; y < 600; ++y) {
      const uint32_t* ra =
          reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(a->pixels) + y * a->pitch);
      const uint32_t* rb =
          reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(b->pixels) + y * b->pitch);
      for (int x = 0; x < 800; ++x) {
        if (ra[x] == rb[x]) continue;
        if (count++ == 0) *firstX = x, *firstY = y;
      }
    }
    return count;
  }

  // Pixels of the screen rectangle not in the backdrop colour.
  int Ink(const Rect& r) {
    DriverSurface* s = screen.GetSurface();
    int count = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
      for (int x = r.x; x < r.x + r.width; ++x) {
        uint32_t p;
        std::memcpy(&p, static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
        if (p != kBackdrop) ++count;
      }
    return count;
  }

  Document doc;
  Texture screen, expected, glyphs;
  Font font;
  Backdrop* backdrop = nullptr;
  FloatingPoints* popup = nullptr;
};

TEST_F(FloatingPointsFrameTest, ACopyAtAnEdgeIsDrawnInsideTheScreenInEveryFrame) {
  struct Case {
    const char* what;
    int32_t direction;  // 1 rises, 2 sinks, 2 pixels a frame
    int32_t x, y;  // the first line's place as asked
    int32_t placedX, placedY;
    Rect edge;  // a screen strip the text must reach
  } cases[] = {
      // "abc" 20 wide; the widest reach is the third line's, 42 right of the
      // first; lines 2 and 3 measure 40 high (summed glyphs).
      {"bottom right", 1, 770, 560, 758, 518, Rect(795, 0, 5, 600)},
      {"top left", 1, -25, -30, 0, 0, Rect(0, 0, 5, 600)},
      // Sinking, each frame's lines leave the rows above them to the backdrop.
      {"top left, sinking", 2, -25, -30, 0, 0, Rect(0, 0, 5, 600)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    popup->SetLineText("abc", 0);
    popup->SetLineBounds(c.x, c.y, 200, 20, 0);
    popup->SetLineText("ab", 1);
    popup->SetLineBounds(c.x + 10, c.y + 21, 200, 20, 1);
    popup->SetLineText("cc", 2);
    popup->SetLineBounds(c.x + 30, c.y + 42, 200, 20, 2);
    popup->Spawn(c.direction, 1.0f, 3);
    Group* layer = static_cast<Group*>(popup->GetParent());
    ASSERT_EQ(layer->GetChildCount(), 2);
    FloatingPoints* copy = static_cast<FloatingPoints*>(layer->GetChild(1));

    for (int frame = 0; frame < 60; ++frame) {
      SCOPED_TRACE(frame);
      // Every fourth frame the update walk is skipped: only the pointer's
      // rectangle, sweeping over the lines, is dirty then.
      const bool updating = frame % 4 != 3;
      Frame(updating, Rect(c.placedX - 20 + 7 * frame, c.placedY + 3 * frame % 50, 24, 24));
      if (copy != layer->GetChild(1)) break;
      if (frame == 0) {
        EXPECT_EQ(copy->GetLine(0)->GetStoredBounds().x, c.placedX);
        EXPECT_EQ(copy->GetLine(0)->GetStoredBounds().y, c.placedY);
        EXPECT_GT(Ink(c.edge), 0);
      }
      DrawExpected(copy);
      int x = -1, y = -1;
      ASSERT_EQ(Differences(&x, &y), 0) << "first at " << x << ", " << y;
    }
    // The time is over: the copy has gone and its lines with it.
    EXPECT_EQ(layer->GetChildCount(), 1);
    EXPECT_EQ(Ink(Rect(0, 0, 800, 600)), 0);
  }
}

}  // namespace
