/*
 * Checks the surface operations of the driver's table: creating, wrapping, freeing, locking,
 * transforming and saving. A DriverSurface carries copies of the SDL surface's fields beside the
 * native pointer, and a reference count of its own, so the tests compare the copies with the
 * native values. Surfaces given to Make or Keep are freed by the fixture's TearDown while SDL is
 * still up. A test that drops the last reference itself must therefore not hand its surface to
 * Keep.
 */
#include <cmath>
#include <limits>

#include "SurfaceTesting.h"

namespace {

TEST_F(SurfaceTest, CreateSurfaceCopiesTheSdlFieldsIntoANewDescriptor) {
  DriverSurface* s = Keep(ops().CreateSurface(10, 7, 32, kRed, kGreen, kBlue, kAlpha));
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->native, nullptr);
  EXPECT_EQ(s->references, 1);
  EXPECT_EQ(s->width, 10);
  EXPECT_EQ(s->height, 7);
  // Ten pixels of 4 bytes make a row of 40.
  EXPECT_EQ(s->pitch, 40u);
  EXPECT_EQ(s->pixels, s->native->pixels);
  EXPECT_EQ(s->format.bitsPerPixel, 32u);
  EXPECT_EQ(s->format.redMask, kRed);
  EXPECT_EQ(s->format.alphaMask, kAlpha);
  EXPECT_EQ(s->format.redShift, 24);
  EXPECT_EQ(s->alpha, 255);
  EXPECT_EQ(s->clip.w, 10.0f);
  EXPECT_EQ(s->clip.h, 7.0f);
  // Red sits in the top byte and alpha in the lowest, so 0x12345678 yields 0x12 and 0x78.
  EXPECT_EQ(GetPixelRed(&s->format, 0x12345678), 0x12);
  EXPECT_EQ(GetPixelAlpha(&s->format, 0x12345678), 0x78);
}

TEST_F(SurfaceTest, CreateSurfaceFromWrapsTheCallersPixels) {
  uint32_t pixels[4 * 3] = {};
  // Index 5 is row 1, column 1 in rows of four: 1 * 4 + 1.
  pixels[5] = 0xCAFEF00D;
  // The pitch of 16 is four pixels of 4 bytes. The array is gone by the time TearDown frees the
  // surface, so freeing must leave the caller's pixels alone.
  DriverSurface* s = Keep(ops().CreateSurfaceFrom(pixels, 4, 3, 32, 16, kRed, kGreen, kBlue, kAlpha));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->pixels, static_cast<void*>(pixels));
  EXPECT_EQ(Pixel(s, 1, 1), 0xCAFEF00Du);
}

TEST_F(SurfaceTest, ImpossibleSizesAndPitchesAnswerNull) {
  uint32_t pixels[16] = {};
  // Each row breaks one limit. 16384 pixels of 4 bytes make a pitch of 65536, one more than 16
  // bits hold, while 16000 give 64000, which fits, so there the pixel count is what refuses. A
  // pitch of 8 is too short for four pixels, which need 16.
  struct Case {
    const char* what;
    int w, h, bpp, pitch;
    void* from;  // null: CreateSurface
  } cases[] = {
      {"zero width", 0, 4, 32, 0, nullptr},
      {"zero height", 4, 0, 32, 0, nullptr},
      {"negative", -4, 4, 32, 0, nullptr},
      {"side over the bound", 20000, 1, 32, 0, nullptr},
      {"pitch beyond 16 bits", 16384, 1, 32, 0, nullptr},
      {"too many pixels", 16000, 16000, 32, 0, nullptr},
      {"depth 0", 4, 4, 0, 0, nullptr},
      {"depth 64", 4, 4, 64, 0, nullptr},
      {"pixels without room per row", 4, 4, 32, 8, pixels},
      {"null pixels", 4, 4, 32, 16, reinterpret_cast<void*>(0)},
      {"zero size from pixels", 0, 0, 32, 16, pixels},
  };
  // Either a pixel pointer or a pitch selects CreateSurfaceFrom; this is how the "null pixels"
  // row, with pitch 16, reaches it instead of CreateSurface.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DriverSurface* s = c.from || c.pitch
                           ? ops().CreateSurfaceFrom(c.from, c.w, c.h, c.bpp, c.pitch, kRed, kGreen,
                                                     kBlue, kAlpha)
                           : ops().CreateSurface(c.w, c.h, c.bpp, kRed, kGreen, kBlue, kAlpha);
    EXPECT_EQ(s, nullptr);
    // Null is ignored; a surface made against expectation is still freed, so one failure does not
    // also leak.
    Keep(s);
  }
}

TEST_F(SurfaceTest, FreeSurfaceDropsOneReferencePerHolder) {
  // Not passed to Keep, because the test drops both references itself and TearDown would free the
  // surface again.
  DriverSurface* s = ops().CreateSurface(4, 4, 32, kRed, kGreen, kBlue, kAlpha);
  ASSERT_NE(s, nullptr);
  SDL_Surface* native = s->native;
  ++s->references;  // a second holder
  ops().FreeSurface(s);
  // The count went from 2 to 1, so the descriptor is still valid to read here.
  EXPECT_EQ(s->references, 1);
  EXPECT_EQ(s->native, native);
  EXPECT_EQ(native->refcount, 1);  // the driver never raises SDL's count
  SDL_FillRect(native, nullptr, 0);  // still alive
  ops().FreeSurface(s);  // the last holder: freed (the leak check sees it otherwise)

  ops().FreeSurface(nullptr);
  // This descriptor lives on the stack, so FreeSurface must turn back before it lowers the count
  // or releases anything.
  DriverSurface empty{};
  empty.references = 1;
  ops().FreeSurface(&empty);  // no native surface: nothing
  EXPECT_EQ(empty.references, 1);
}

TEST_F(SurfaceTest, WrapSurfaceStartsAtOneReference) {
  EXPECT_EQ(SdlWrapSurface(nullptr), nullptr);
  SDL_Surface* native = SDL_CreateRGBSurface(SDL_SWSURFACE, 3, 2, 16, 0xF800, 0x07E0, 0x1F, 0);
  ASSERT_NE(native, nullptr);
  // Freeing the descriptor also releases the native surface, so the test makes no SDL_FreeSurface
  // call for it.
  DriverSurface* s = Keep(SdlWrapSurface(native));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->native, native);
  EXPECT_EQ(s->references, 1);
  EXPECT_EQ(s->format.bitsPerPixel, 16u);
  // Green has 6 of 8 bits in this 5-6-5 layout, so it loses 2.
  EXPECT_EQ(s->format.greenLoss, 2);
  // Red's five set bits must widen to the full 255; a plain shift left by 3 would give 248.
  EXPECT_EQ(GetPixelRed(&s->format, 0xFFFF), 255);
}

TEST_F(SurfaceTest, LockAndUnlockRefreshTheLockCount) {
  DriverSurface* s = Make(4, 4);
  EXPECT_TRUE(ops().LockSurface(s));
  EXPECT_EQ(s->pixels, s->native->pixels);
  ops().UnlockSurface(s);
  // Compared with SDL's own count, not a fixed number: the descriptor has to be refreshed after
  // the unlock.
  EXPECT_EQ(s->locked, s->native->locked);
  EXPECT_FALSE(ops().LockSurface(nullptr));
  ops().UnlockSurface(nullptr);
}

TEST_F(SurfaceTest, ZoomAndRotationMakeNewSurfacesOfTheExpectedSize) {
  DriverSurface* source = Make(10, 20);
  // Lambdas without captures convert to the plain pointer in make, which lets operations with
  // different arguments share one loop. Sizes follow from the 10 x 20 source: rotozoom 90 by 2,2
  // scales it to 20 x 40, and the quarter turn swaps that to 40 x 20.
  struct Case {
    const char* what;
    DriverSurface* (*make)(DriverSurface*);
    int w, h;
  } cases[] = {
      {"zoom 2 by 0.5", [](DriverSurface* s) { return g_sdlDriver.ops.ZoomSurface(s, 2, 0.5f, 1); },
       20, 10},
      {"zoom 1", [](DriverSurface* s) { return g_sdlDriver.ops.ZoomSurface(s, 1, 1, 0); }, 10, 20},
      {"rotate 0", [](DriverSurface* s) { return g_sdlDriver.ops.RotateSurface(s, 0, 0); }, 10, 20},
      {"rotate 90", [](DriverSurface* s) { return g_sdlDriver.ops.RotateSurface(s, 90, 1); }, 20,
       10},
      {"rotozoom 0 by 2,3",
       [](DriverSurface* s) { return g_sdlDriver.ops.RotozoomSurface(s, 0, 2, 3, 0); }, 20, 60},
      {"rotozoom 90 by 2,2",
       [](DriverSurface* s) { return g_sdlDriver.ops.RotozoomSurface(s, 90, 2, 2, 1); }, 40, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DriverSurface* copy = Keep(c.make(source));
    ASSERT_NE(copy, nullptr);
    // Zoom 1 and rotation 0 must copy as well: a shared native surface would be freed twice in
    // TearDown.
    EXPECT_NE(copy->native, source->native);
    EXPECT_EQ(copy->references, 1);
    // Rotation by a right angle may add a pixel of border per side.
    EXPECT_NEAR(copy->width, c.w, 2);
    EXPECT_NEAR(copy->height, c.h, 2);
    EXPECT_EQ(copy->width, copy->native->w);
  }
  EXPECT_EQ(source->width, 10);
  EXPECT_EQ(source->references, 1);
}

TEST_F(SurfaceTest, TransformsRefuseNullSourcesAndRunawaySizes) {
  DriverSurface* source = Make(100, 100);
  float nan = std::numeric_limits<float>::quiet_NaN();
  float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(ops().RotateSurface(nullptr, 30, 1), nullptr);
  EXPECT_EQ(ops().ZoomSurface(nullptr, 2, 2, 1), nullptr);
  EXPECT_EQ(ops().RotozoomSurface(nullptr, 30, 2, 2, 1), nullptr);
  EXPECT_EQ(ops().ZoomSurface(source, 1000, 1000, 0), nullptr);
  // One side is enough to refuse: the width would be 20000 while the height stays 100.
  EXPECT_EQ(ops().ZoomSurface(source, 200, 1, 0), nullptr);
  // At 45 degrees a square of side 10000 spans about 14142 each way, some 200 million pixels.
  EXPECT_EQ(ops().RotozoomSurface(source, 45, 100, 100, 0), nullptr);
  // NaN makes every ordered comparison false, so a check of the form "size > limit" would let it
  // through.
  EXPECT_EQ(ops().ZoomSurface(source, nan, 1, 0), nullptr);
  EXPECT_EQ(ops().RotateSurface(source, inf, 0), nullptr);
}

TEST_F(SurfaceTest, SaveBmpWritesAFileSdlReadsBack) {
  DriverSurface* s = Make(5, 3, 0x336699FF);
  std::string path = std::string(QV_TEST_BINARY_DIR) + "/saved.bmp";
  // Clears the file of an earlier run, so that the load below can only succeed on what this test
  // saved.
  std::remove(path.c_str());
  ASSERT_TRUE(ops().SaveBMP(s, path.c_str()));
  SDL_Surface* back = SDL_LoadBMP(path.c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 5);
  EXPECT_EQ(back->h, 3);
  // The last pixel of the 5 x 3 image; alpha is masked out of the comparison.
  EXPECT_EQ(Rgba(back, 4, 2) & 0xFFFFFF00u, 0x33669900u);
  SDL_FreeSurface(back);
  EXPECT_FALSE(ops().SaveBMP(nullptr, path.c_str()));
  EXPECT_FALSE(ops().SaveBMP(s, "/nonexistent-folder/x.bmp"));
}

}  // namespace
