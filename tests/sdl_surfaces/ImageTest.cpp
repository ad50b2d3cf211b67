/*
 * Puts PNG and JPEG bytes held in memory through a ResourceStream, an SDL_RWops and
 * SdlDecodeImage, then checks the DriverSurface that comes out, or the null that must. Each stage
 * takes over the one before it, so closing the RWops also frees the stream, while the bytes stay
 * with the test. Decoded surfaces go through Keep, and the fixture frees them in TearDown before
 * SDL_Quit. Damaged input is made by cutting, inverting or patching a good fixture at known
 * offsets.
 */
#include <SDL_image.h>

#include "SurfaceTesting.h"
#include "driver/ResourceSource.h"
#include "driver/StreamRWops.h"

namespace {

// A library-memory stream over the bytes, as the resource library makes them.
ResourceStream* MemoryStream(const std::vector<uint8_t>& bytes) {
  // The stream points into the vector and copies nothing, so the vector must outlive it. A
  // temporary passed to DecodeThroughStream lasts until the full expression ends, which is after
  // the decode.
  return new ResourceStream{3, const_cast<uint8_t*>(bytes.data()), int32_t(bytes.size()), 0};
}

DriverSurface* DecodeThroughStream(const std::vector<uint8_t>& bytes) {
  // No close is needed here: SdlDecodeImage closes the RWops even when it answers null.
  return SdlDecodeImage(OpenStreamRWops(MemoryStream(bytes)));
}

class ImageTest : public SurfaceTest {
 protected:
  void OpenScreen() { ASSERT_NE(SDL_SetVideoMode(800, 600, 32, 0), nullptr) << SDL_GetError(); }
};

TEST_F(ImageTest, StreamCallbacksSeekReadAndClose) {
  std::vector<uint8_t> bytes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  SDL_RWops* rw = OpenStreamRWops(MemoryStream(bytes));
  ASSERT_NE(rw, nullptr);
  // With ten bytes, 4 from the start gives 4, 2 further gives 6, and 1 back from the end gives 9.
  EXPECT_EQ(SDL_RWseek(rw, 4, RW_SEEK_SET), 4);
  EXPECT_EQ(SDL_RWseek(rw, 2, RW_SEEK_CUR), 6);
  EXPECT_EQ(SDL_RWseek(rw, -1, RW_SEEK_END), 9);
  EXPECT_EQ(SDL_RWseek(rw, 3, 7), -1);  // a whence the stream refuses
  // A refused seek must leave the position where it was.
  EXPECT_EQ(SDL_RWtell(rw), 9);
  EXPECT_EQ(SDL_RWseek(rw, 0, RW_SEEK_SET), 0);
  uint8_t buffer[8] = {};
  EXPECT_EQ(SDL_RWread(rw, buffer, 4, 2), 2);  // items, not bytes
  EXPECT_EQ(buffer[7], 8);
  EXPECT_EQ(SDL_RWread(rw, buffer, 4, 2), 0);  // two bytes left: no whole item
  EXPECT_EQ(SDL_RWread(rw, buffer, -1, 2), 0);
  EXPECT_EQ(SDL_RWwrite(rw, buffer, 1, 1), 0);  // library memory is read-only
  EXPECT_EQ(SDL_RWclose(rw), 0);  // frees the RWops and the stream

  EXPECT_EQ(OpenStreamRWops(nullptr), nullptr);
  // A stream without data (a missing file) refuses to seek.
  SDL_RWops* empty = OpenStreamRWops(new ResourceStream{3, nullptr, 0, 0});
  ASSERT_NE(empty, nullptr);
  // Even a move by zero from the current position fails when there is no data.
  EXPECT_EQ(SDL_RWseek(empty, 0, RW_SEEK_CUR), -1);
  EXPECT_EQ(SdlDecodeImage(empty), nullptr);  // closes it
}

TEST_F(ImageTest, PngKeepsItsAlphaAndJpegDecodes) {
  // The run without a display has to come first, because a video mode once set stays until
  // TearDown shuts SDL down.
  for (bool screen : {false, true}) {
    SCOPED_TRACE(screen ? "with a display" : "without a display");
    if (screen) OpenScreen();
    DriverSurface* png = Keep(DecodeThroughStream(ReadFixture("alpha.png")));
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->width, 4);
    EXPECT_EQ(png->height, 3);
    EXPECT_EQ(png->references, 1);
    EXPECT_NE(png->format.alphaMask, 0u);
    EXPECT_EQ(png->format.bitsPerPixel, 32u);
    EXPECT_EQ(Rgba(png->native, 0, 0), 0xFF0000FFu);
    // Rgba packs red highest, so this is pure green at alpha 0x80, or 128.
    EXPECT_EQ(Rgba(png->native, 1, 0), 0x00FF0080u);
    // A fully transparent pixel is compared by alpha alone; its colour is left open.
    EXPECT_EQ(Rgba(png->native, 2, 0) & 0xFF, 0u);
    EXPECT_EQ(Rgba(png->native, 3, 2), 0x0A141EFFu);

    DriverSurface* jpeg = Keep(DecodeThroughStream(ReadFixture("halves.jpg")));
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->width, 16);
    EXPECT_EQ(jpeg->height, 8);
    // JPEG is lossy, so the colours are held to ranges, and the samples at x 2 and 12 keep clear
    // of the middle of the 16 columns. The shift binds before the mask: left >> 8 & 0xFF is the
    // blue byte.
    uint32_t left = Rgba(jpeg->native, 2, 4), right = Rgba(jpeg->native, 12, 4);
    EXPECT_GT(left >> 24, 240u);
    EXPECT_LT(left >> 8 & 0xFF, 16u);
    EXPECT_GT(right >> 8 & 0xFF, 240u);
    EXPECT_LT(right >> 24, 16u);

    DriverSurface* opaque = Keep(DecodeThroughStream(ReadFixture("opaque.png")));
    ASSERT_NE(opaque, nullptr);
    EXPECT_EQ(Rgba(opaque->native, 7, 7) & 0xFFFFFF00u, 0x00C80000u);
    if (screen) {
      // Converted once at load to the screen's layout: plain copies later.
      const SDL_PixelFormat* s = SDL_GetVideoSurface()->format;
      EXPECT_EQ(jpeg->format.bitsPerPixel, s->BitsPerPixel);
      EXPECT_EQ(jpeg->format.redMask, s->Rmask);
      EXPECT_EQ(jpeg->format.alphaMask, 0u);
      EXPECT_EQ(opaque->format.redMask, s->Rmask);
      EXPECT_EQ(png->format.redMask, s->Rmask);
      // Although converted to the screen's red mask, the PNG still has to blend when it is drawn.
      EXPECT_TRUE(png->flags & SDL_SRCALPHA);
    }
  }
}

TEST_F(ImageTest, LoadImageReadsThroughTheFileSources) {
  AddDirectorySource("imagetest");
  std::string name = std::string("imagetest:") + QV_TEST_SOURCE_DIR + "/data/alpha.png";
  DriverSurface* png = Keep(ops().LoadImage(name.c_str()));
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->width, 4);
  EXPECT_EQ(Rgba(png->native, 1, 0), 0x00FF0080u);
  // A missing loose file opens as an empty stream, while a bare prefix opens none at all (see
  // RegistryTest); LoadImage answers null to both.
  EXPECT_EQ(ops().LoadImage("imagetest:no-such-file.png"), nullptr);
  EXPECT_EQ(ops().LoadImage("imagetest:"), nullptr);
  EXPECT_EQ(ops().LoadImage(nullptr), nullptr);
  RemoveSource("imagetest");
}

TEST_F(ImageTest, EveryTruncationIntoThePngDataIsRefused) {
  std::vector<uint8_t> full = ReadFixture("alpha.png");
  ASSERT_GT(full.size(), 12u);
  // IEND is 12 bytes long: 4 of length, 4 of type, 4 of checksum. Its type therefore stands at end
  // + 4.
  size_t end = full.size() - 12;  // the closing IEND chunk
  ASSERT_EQ(std::memcmp(&full[end + 4], "IEND", 4), 0);
  for (size_t n = 0; n < full.size(); ++n) {
    SCOPED_TRACE(n);
    std::vector<uint8_t> cut(full.begin(), full.begin() + n);
    DriverSurface* s = Keep(DecodeThroughStream(cut));
    // Below end, at least the last byte of the chunk before IEND is gone. From end on, the loop
    // accepts either answer.
    if (n < end) {
      EXPECT_EQ(s, nullptr);
    } else if (s) {  // only the end marker is cut: the pixels are all there
      EXPECT_EQ(Rgba(s->native, 3, 2), 0x0A141EFFu);
    }
  }
  // The loop would let null pass at exactly this cut; here the image without its end marker must
  // decode.
  EXPECT_NE(Keep(DecodeThroughStream(std::vector<uint8_t>(full.begin(), full.begin() + end))),
            nullptr);
}

TEST_F(ImageTest, DamagedImagesDecodeToNullOrToASaneSurface) {
  for (const char* name : {"alpha.png", "halves.jpg"}) {
    std::vector<uint8_t> full = ReadFixture(name);
    ASSERT_FALSE(full.empty());
    for (size_t i = 0; i < full.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << name << " byte " << i);
      std::vector<uint8_t> bytes = full;
      // Inverting all eight bits guarantees that the byte changes, whatever it held.
      bytes[i] ^= 0xFF;
      DriverSurface* s = Keep(DecodeThroughStream(bytes));
      if (s) {
        EXPECT_GT(s->width, 0);
        EXPECT_LE(s->width, kMaxSurfaceSide);
        EXPECT_GT(s->height, 0);
      }
      // Truncated JPEGs may decode (libjpeg pads them); they must not crash.
      bytes.resize(i);
      // Cutting at i also drops the inverted byte, so this decodes an undamaged prefix of i bytes.
      Keep(DecodeThroughStream(bytes));
    }
  }
}

// Big-endian 32-bit value into a byte vector.
void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  // The shifts run 24, 16, 8, 0: 20000 is 0x4E20 and is stored as 00 00 4E 20. The caller makes
  // sure that at + 3 is inside the vector.
  for (int k = 0; k < 4; ++k) bytes[at + k] = uint8_t(value >> (24 - 8 * k));
}

TEST_F(ImageTest, ImagesDeclaringHugeOrZeroSizesAreRefused) {
  std::vector<uint8_t> png = ReadFixture("alpha.png");
  ASSERT_GE(png.size(), 24u);
  // Besides zero sides, 20000 is over the side bound, 0x80000000 turns negative as a signed 32-bit
  // value, and 16000 x 16000 asks for 256 million pixels.
  struct Case {
    uint32_t w, h;
  } pngCases[] = {{0, 3}, {4, 0}, {20000, 3}, {4, 0x80000000u}, {16000, 16000}};
  for (const Case& c : pngCases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
    std::vector<uint8_t> bytes = png;
    // Width follows the 8-byte signature and the chunk's length and type, 8 + 4 + 4 = 16; height
    // is next at 20.
    Put32(bytes, 16, c.w);
    Put32(bytes, 20, c.h);
    EXPECT_EQ(Keep(DecodeThroughStream(bytes)), nullptr);
  }

  std::vector<uint8_t> jpeg = ReadFixture("halves.jpg");
  // Zero can stand for "not found", since a JPEG starts with FF D8 and never with the frame marker
  // FF C0.
  size_t frame = 0;
  for (size_t i = 0; i + 1 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
      frame = i;
      break;
    }
  ASSERT_NE(frame, 0u);
  for (auto size : {std::pair<int, int>{0, 8}, {16, 0}, {0xFFFF, 0xFFFF}}) {
    std::vector<uint8_t> bytes = jpeg;
    // After the marker come two bytes of length and one of precision, then height before width,
    // both big-endian. The pair holds width first, hence second is written before first.
    bytes[frame + 5] = uint8_t(size.second >> 8);
    bytes[frame + 6] = uint8_t(size.second);
    bytes[frame + 7] = uint8_t(size.first >> 8);
    bytes[frame + 8] = uint8_t(size.first);
    EXPECT_EQ(Keep(DecodeThroughStream(bytes)), nullptr) << size.first << "x" << size.second;
  }
}

TEST_F(ImageTest, PngChunksMustStartWithTheHeaderAndFitTheStream) {
  std::vector<uint8_t> png = ReadFixture("alpha.png");
  ASSERT_GE(png.size(), 45u);
  size_t second = 8 + 12 + 13;  // the chunk after the 13-byte header chunk
  {
    std::vector<uint8_t> bytes = png;
    // Read as signed this length is still positive, but 33 + 12 + 0x7FFFFFF0 passes 2^31 - 1, so a
    // 32-bit sum of offsets would wrap.
    Put32(bytes, second, 0x7FFFFFF0u);  // a length far past the end
    EXPECT_EQ(Keep(DecodeThroughStream(bytes)), nullptr);
  }
  {
    std::vector<uint8_t> bytes = png;
    // Bytes 12 to 15 are the first chunk's type. eXIf is a real optional chunk, so skipping it as
    // harmless must not be enough to accept the file.
    std::memcpy(&bytes[12], "eXIf", 4);  // the header chunk is not first
    EXPECT_EQ(Keep(DecodeThroughStream(bytes)), nullptr);
  }
}

TEST_F(ImageTest, OtherFormatsAreNotDecoded) {
  // SDL can write BMP; the driver's decoder takes only PNG and JPEG.
  SDL_Surface* bmp = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 32, kRed, kGreen, kBlue, 0);
  ASSERT_NE(bmp, nullptr);
  std::string path = std::string(QV_TEST_BINARY_DIR) + "/other.bmp";
  // Asserted because a file that failed to open would also give null below and prove nothing about
  // BMP.
  ASSERT_EQ(SDL_SaveBMP(bmp, path.c_str()), 0);
  SDL_FreeSurface(bmp);
  EXPECT_EQ(Keep(SdlDecodeImage(SDL_RWFromFile(path.c_str(), "rb"))), nullptr);
  EXPECT_EQ(SdlDecodeImage(nullptr), nullptr);
}

}  // namespace
