/*
 * Checks how a Texture shares, replaces and releases its surface, with a recording driver counting
 * references, frees and live surfaces. A new surface carries one reference, which SetSurface takes
 * over, while building a texture from a surface, copying or assigning adds another. Each holder
 * drops its own reference when it goes, and the last one frees the descriptor. The remaining tests
 * cover resizing, loading, alpha and the answers of an empty texture, and most of them also check
 * the live count to catch a leak.
 */
#include <gtest/gtest.h>

#include "RecordingDriver.h"
#include "framework/render/Texture.h"

namespace {

// The driver is a member, so it is new for each test, with its counts at zero, and it outlives the
// textures declared in the test body, whose destructors still call FreeSurface.
class TextureTest : public ::testing::Test {
 protected:
  RecordingDriver driver_;
};

TEST_F(TextureTest, TwoHoldersKeepTheSurfaceUntilTheLastLetsGo) {
  DriverSurface* s = driver_.NewSurface(4, 4);
  {
    Texture first;
    first.SetSurface(s);  // adopts the creator's reference
    EXPECT_EQ(s->references, 1);
    {
      // Copying a texture shares the descriptor and adds a reference; the pixels are not
      // duplicated.
      Texture second(first);
      EXPECT_EQ(s->references, 2);
      Texture third(s);
      EXPECT_EQ(s->references, 3);
    }
    EXPECT_EQ(driver_.liveSurfaces, 1);
    EXPECT_EQ(s->references, 1);
  }
  EXPECT_EQ(driver_.liveSurfaces, 0);
  // Each of the three holders made one FreeSurface call, and only the last of them ended the
  // surface.
  EXPECT_EQ(driver_.freeCalls, 3);
}

// The constructor adds a reference where SetSurface adopts one: the count goes from 1 to 2 and
// back to 1. Whoever created the surface must therefore still free it.
TEST_F(TextureTest, TextureOnASurfaceLeavesTheCreatorsReference) {
  DriverSurface* s = driver_.NewSurface(4, 4);
  { Texture holder(s); }
  EXPECT_EQ(driver_.liveSurfaces, 1);
  EXPECT_EQ(s->references, 1);
  PlatformDriver::FreeSurface(s);
  EXPECT_EQ(driver_.liveSurfaces, 0);
}

TEST_F(TextureTest, AssignmentSharesTheNewSurfaceAndReleasesTheOld) {
  Texture a, b;
  a.SetSurface(driver_.NewSurface(4, 4));
  b.SetSurface(driver_.NewSurface(8, 8));
  // The 4 by 4 surface had a as its only holder, so it is freed here, and the 8 by 8 one goes to
  // two references.
  a = b;
  EXPECT_EQ(driver_.liveSurfaces, 1);
  EXPECT_EQ(a.GetSurface(), b.GetSurface());
  EXPECT_EQ(b.GetSurface()->references, 2);
  Texture& alias = a;
  a = alias;  // self-assignment keeps the surface
  a = b;  // already shared: still two holders
  EXPECT_EQ(b.GetSurface()->references, 2);
  Texture empty;
  // Assigning an empty texture only lets go: the shared surface drops from 2 references to 1.
  a = empty;
  EXPECT_EQ(a.GetSurface(), nullptr);
  EXPECT_EQ(b.GetSurface()->references, 1);
}

TEST_F(TextureTest, RotatedCopyIsItsOwnSurface) {
  {
    Texture image;
    image.SetSurface(driver_.NewSurface(10, 4));
    Texture rotated;
    rotated.SetSurface(PlatformDriver::RotateSurface(image.GetSurface(), 90.0f, 1));
    ASSERT_NE(rotated.GetSurface(), nullptr);
    EXPECT_EQ(rotated.GetWidth(), 4);
    EXPECT_EQ(driver_.liveSurfaces, 2);
    // The new copy is made before SetSurface lets the old one go, so there are briefly three
    // surfaces and then two again.
    rotated.SetSurface(PlatformDriver::RotateSurface(image.GetSurface(), 180.0f, 1));
    EXPECT_EQ(driver_.liveSurfaces, 2);  // the first copy was released
  }
  EXPECT_EQ(driver_.liveSurfaces, 0);
}

// Detaching empties the texture without changing the count, so the caller now owes the FreeSurface
// call.
TEST_F(TextureTest, DetachHandsTheReferenceToTheCaller) {
  Texture t;
  t.SetSurface(driver_.NewSurface(4, 4));
  DriverSurface* s = t.DetachSurface();
  EXPECT_EQ(t.GetSurface(), nullptr);
  EXPECT_EQ(s->references, 1);
  EXPECT_EQ(driver_.liveSurfaces, 1);
  PlatformDriver::FreeSurface(s);
  EXPECT_EQ(driver_.liveSurfaces, 0);
  EXPECT_EQ(t.DetachSurface(), nullptr);
}

// Releasing the old surface without comparing first would drop the only reference and leave the
// texture holding a freed descriptor.
TEST_F(TextureTest, SetSurfaceWithTheHeldSurfaceChangesNothing) {
  Texture t;
  DriverSurface* s = driver_.NewSurface(4, 4);
  t.SetSurface(s);
  t.SetSurface(s);
  EXPECT_EQ(driver_.liveSurfaces, 1);
  EXPECT_EQ(s->references, 1);
}

// A zero size or the present size changes nothing. An empty texture gets a new 32-bit surface even
// in mode 7, while a texture that has one is scaled in mode 1, re-created in mode 0 and left alone
// in mode 7.
TEST_F(TextureTest, ResizeModes) {
  struct Case {
    const char* name;
    int startW, startH;  // 0: no surface
    int width, height, mode;
    int endW, endH;
    bool newSurface;
    int zooms;
  } cases[] = {
      {"width 0 in mode 1", 20, 20, 0, 10, 1, 20, 20, false, 0},
      {"height 0 in mode 0", 20, 20, 10, 0, 0, 20, 20, false, 0},
      {"empty, mode 0", 0, 0, 800, 600, 0, 800, 600, true, 0},
      {"empty, mode 7", 0, 0, 800, 600, 7, 800, 600, true, 0},
      {"other size, mode 7", 640, 480, 800, 600, 7, 640, 480, false, 0},
      {"same size, mode 1", 32, 16, 32, 16, 1, 32, 16, false, 0},
      {"same size, mode 0", 32, 16, 32, 16, 0, 32, 16, false, 0},
      {"scale, mode 1", 20, 10, 40, 5, 1, 40, 5, true, 1},
      {"re-create, mode 0", 20, 10, 40, 5, 0, 40, 5, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The driver's count runs on through the whole test, so it is reset for each case.
    driver_.zoomCalls = 0;
    {
      Texture t;
      if (c.startW) t.SetSurface(driver_.NewSurface(c.startW, c.startH));
      DriverSurface* before = t.GetSurface();
      t.Resize(c.width, c.height, c.mode);
      EXPECT_EQ(t.GetWidth(), c.endW);
      EXPECT_EQ(t.GetHeight(), c.endH);
      EXPECT_EQ(t.GetSurface() != before, c.newSurface);
      EXPECT_EQ(driver_.zoomCalls, c.zooms);
      // One live surface after a change means the old one was released when the new one took its
      // place.
      EXPECT_EQ(driver_.liveSurfaces, t.GetSurface() ? 1 : 0);
      if (c.newSurface) {
        EXPECT_EQ(t.GetSurface()->format.bitsPerPixel, 32u);
      }
    }
    EXPECT_EQ(driver_.liveSurfaces, 0);
  }
}

// The old surface is not kept as a fallback: when the zoom fails, the 20 by 10 picture is gone as
// well. A caller scaling in mode 1 has to expect an empty texture afterwards.
TEST_F(TextureTest, FailedZoomLeavesTheTextureEmpty) {
  Texture t;
  t.SetSurface(driver_.NewSurface(20, 10));
  driver_.zoomFails = true;
  t.Resize(40, 20, 1);
  EXPECT_EQ(t.GetSurface(), nullptr);
  EXPECT_EQ(driver_.liveSurfaces, 0);
}

TEST_F(TextureTest, LoadRetriesOnlyTheDistributorImagesFromTheFolder) {
  driver_.images["std:distributor.jpg"] = {30, 20};
  driver_.images["std:distributormm.png"] = {30, 20};
  // This image exists under the prefix so that a retry for scene.jpg would succeed and be noticed.
  driver_.images["std:scene.jpg"] = {30, 20};
  struct Case {
    const char* name;
    bool loaded;
    int attempts;
  } cases[] = {
      {"distributor.jpg", true, 2},
      {"distributormm.png", true, 2},
      {"scene.jpg", false, 1},
      {"Distributor.jpg", false, 1},
  };
  // The two names are matched exactly, so the capital D in Distributor.jpg is enough to prevent
  // the second attempt.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    driver_.loaded.clear();
    Texture t;
    EXPECT_EQ(t.Load(c.name), c.loaded);
    EXPECT_EQ(t.GetSurface() != nullptr, c.loaded);
    ASSERT_EQ(driver_.loaded.size(), static_cast<size_t>(c.attempts));
    EXPECT_EQ(driver_.loaded[0], c.name);
    if (c.attempts == 2) {
      EXPECT_EQ(driver_.loaded[1], std::string("std:") + c.name);
    }
  }
  driver_.images["picture.png"] = {3, 3};
  Texture t;
  EXPECT_TRUE(t.Load("picture.png"));
  EXPECT_FALSE(t.Load("missing.png"));  // the surface held before is released
  EXPECT_EQ(driver_.liveSurfaces, 0);
  EXPECT_FALSE(t.Load(nullptr));
}

// Mode 1 stores the value held to 0..255, so 300 becomes 255 and -5 becomes 0. Mode 0 stores 255
// whatever the value, and mode 2 leaves the stored 7 alone.
TEST_F(TextureTest, SurfaceAlpha) {
  Texture t;
  EXPECT_EQ(t.GetAlpha(), 255);
  t.SetAlpha(10, 1);  // no surface: nothing
  t.SetSurface(driver_.NewSurface(2, 2));
  struct Case {
    int value, mode, start, stored;
  } cases[] = {
      {300, 1, 7, 255}, {-5, 1, 7, 0}, {100, 1, 7, 100}, {100, 2, 7, 7}, {100, 0, 7, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " mode " << c.mode);
    t.GetSurface()->alpha = static_cast<uint8_t>(c.start);
    t.SetAlpha(c.value, c.mode);
    EXPECT_EQ(t.GetAlpha(), c.stored);
  }
}

TEST_F(TextureTest, EmptyTextureAnswersDefaults) {
  Texture t;
  EXPECT_EQ(t.GetWidth(), 0);
  EXPECT_EQ(t.GetHeight(), 0);
  EXPECT_EQ(t.GetPixelComponent(0, 0, 3), 0);
  EXPECT_EQ(t.GetType(), 24u);
  // A texture answers to 18 as well as to its own type code 24.
  EXPECT_TRUE(t.IsA(18));
  EXPECT_TRUE(t.IsA(24));
  Texture packed;  // 4 bits per pixel: read as the value 0, opaque without an alpha mask
  packed.SetSurface(driver_.NewSurface(4, 2, 4, 0));
  EXPECT_EQ(packed.GetPixelComponent(1, 1, 3), 255);
  EXPECT_EQ(packed.GetPixelComponent(1, 1, 0), 0);
  // A number given to the constructor replaces the type code, and the texture still starts without
  // a surface.
  Texture coded(19);
  EXPECT_EQ(coded.GetType(), 19u);
  EXPECT_EQ(coded.GetSurface(), nullptr);
}

}  // namespace
