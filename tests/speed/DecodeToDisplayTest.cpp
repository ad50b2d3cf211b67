/*
 * Checks that decoding a PNG or JPEG straight into the display format gives the same surface as
 * loading it with SDL_image and converting it. Direct and ThroughSdlImage take the same bytes down
 * the two routes, and ExpectSame compares the size, flags, format and pixels of the results. The
 * bytes come from a folder of pictures, from PNGs built in memory by MakePng, and from shortened
 * or altered copies of both kinds. Both routes depend on the current video mode, so the fixture
 * sets one before any decoding. The direct route may refuse a picture by returning null, but must
 * then leave its stream at the start.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <dirent.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "driver/SdlImageConvert.h"
#include "driver/SdlImageDecode.h"

namespace {

class DecodeToDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // SDL's display conversions take their target format from the video surface, so they need a
    // mode to be set first.
    ASSERT_NE(SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE), nullptr) << SDL_GetError();
  }
  void TearDown() override { SDL_Quit(); }
};

// What the load made before the direct decoders: SDL_image's surface
// converted to the display format.
SDL_Surface* ThroughSdlImage(const std::vector<uint8_t>& bytes) {
  // The final 1 hands the stream to SDL_image, which closes it whether or not the load succeeds.
  SDL_Surface* image = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
  if (!image) return nullptr;
  // A colour key counts as transparency too: the alpha conversion turns key-coloured pixels
  // transparent, where the opaque one would lose that.
  bool alpha = image->format->Amask != 0 || (image->flags & SDL_SRCCOLORKEY);
  SDL_Surface* converted = SdlConvertToDisplay(image, alpha);
  // SDL's own conversion steps in when the faster one declines the surface, so the expected
  // picture does not depend on what that one supports.
  if (!converted) converted = alpha ? SDL_DisplayFormatAlpha(image) : SDL_DisplayFormat(image);
  SDL_FreeSurface(image);
  return converted;
}

// The direct decode; checks that a refusal leaves the stream where it was.
SDL_Surface* Direct(const std::vector<uint8_t>& bytes, const char* type) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  SDL_Surface* out = SdlDecodeToDisplay(rw, type);
  if (!out) {
    // A fallback loader can then read the same stream from its beginning.
    EXPECT_EQ(SDL_RWtell(rw), 0);
  }
  // Closed here on both outcomes, so the decoder must not close it. The stream reads the vector's
  // memory directly, which therefore has to outlive it.
  SDL_RWclose(rw);
  return out;
}

// A failed ASSERT returns from this helper alone; the caller carries on and still frees both
// surfaces.
void ExpectSame(SDL_Surface* a, SDL_Surface* b) {
  ASSERT_TRUE(a && b);
  ASSERT_EQ(a->w, b->w);
  ASSERT_EQ(a->h, b->h);
  EXPECT_EQ(a->flags, b->flags);
  EXPECT_EQ(a->format->BitsPerPixel, b->format->BitsPerPixel);
  EXPECT_EQ(a->format->Rmask, b->format->Rmask);
  EXPECT_EQ(a->format->Gmask, b->format->Gmask);
  EXPECT_EQ(a->format->Bmask, b->format->Bmask);
  EXPECT_EQ(a->format->Amask, b->format->Amask);
  EXPECT_EQ(a->format->alpha, b->format->alpha);
  // Compares pixel bytes without the padding up to the pitch, whose content is undefined. A
  // 37-pixel row at 4 bytes per pixel compares 148 bytes.
  const size_t row = size_t(a->w) * a->format->BytesPerPixel;
  for (int y = 0; y < a->h; ++y) {
    const uint8_t* pa = static_cast<uint8_t*>(a->pixels) + size_t(y) * a->pitch;
    const uint8_t* pb = static_cast<uint8_t*>(b->pixels) + size_t(y) * b->pitch;
    ASSERT_EQ(std::memcmp(pa, pb, row), 0) << "row " << y;
  }
}

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  FILE* f = std::fopen(path.c_str(), "rb");
  // An unreadable file gives an empty vector, which both decoders then fail on.
  if (!f) return bytes;
  uint8_t buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + n);
  std::fclose(f);
  return bytes;
}

// Most significant byte first, the order PNG uses for its integers.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  Put32(out, uint32_t(data.size()));
  // The checksum covers the type and the data but not the length, so its start is taken after the
  // length has been written.
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

// An 8-bit PNG of the colour type (2 RGB, 6 RGBA) with a gradient and
// noise in every channel; `transparent` adds a tRNS colour.
std::vector<uint8_t> MakePng(int w, int h, int colourType, bool transparent = false) {
  const int channels = colourType == 6 ? 4 : 3;
  std::vector<uint8_t> raw;
  uint32_t seed = 12345;
  for (int y = 0; y < h; ++y) {
    // Each row begins with its filter number, 0 to 4. The bytes after it count as already
    // filtered, and since any value is valid there, no filtering has to be done here.
    raw.push_back(uint8_t(y % 5));  // every filter type
    for (int x = 0; x < w * channels; ++x) {
      // The fixed seed makes the noise the same in every run. Its top four bits add 0 to 15 to the
      // gradient.
      seed = seed * 1103515245u + 12345u;
      raw.push_back(uint8_t(x * 7 + y * 3 + (seed >> 28)));
    }
  }
  // compressBound gives the largest size the output can need; compress2 replaces it with the real
  // size, to which the buffer is then cut.
  uLongf size = compressBound(uLong(raw.size()));
  std::vector<uint8_t> packed(size);
  compress2(packed.data(), &size, raw.data(), uLong(raw.size()), 6);
  packed.resize(size);
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, header;
  Put32(header, uint32_t(w));
  Put32(header, uint32_t(h));
  // Bit depth and colour type, then zeros for the standard compression and filter methods and for
  // no interlacing.
  for (uint8_t b : {uint8_t(8), uint8_t(colourType), uint8_t(0), uint8_t(0), uint8_t(0)})
    header.push_back(b);
  Chunk(png, "IHDR", header);
  // Three 16-bit samples name the colour (10, 20, 30). The chunk has to stand before the image
  // data.
  if (transparent) Chunk(png, "tRNS", {0, 10, 0, 20, 0, 30});
  Chunk(png, "IDAT", packed);
  Chunk(png, "IEND", {});
  return png;
}

TEST_F(DecodeToDisplay, DemoPicturesComeOutAsSdlImageAndTheConversionMadeThem) {
  DIR* folder = opendir(QV_DEMO_PICTURES);
  ASSERT_NE(folder, nullptr) << QV_DEMO_PICTURES;
  // Counted by type, so a folder without PNGs or without JPEGs fails the test instead of passing
  // with nothing compared.
  int pictures[2] = {0, 0};
  while (dirent* entry = readdir(folder)) {
    std::string name = entry->d_name;
    const bool png = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
    const bool jpeg = name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0;
    if (!png && !jpeg) continue;
    SCOPED_TRACE(name);
    std::vector<uint8_t> bytes = ReadFile(std::string(QV_DEMO_PICTURES) + "/" + name);
    SDL_Surface* direct = Direct(bytes, png ? "PNG" : "JPG");
    ASSERT_NE(direct, nullptr);  // the usual pictures all take the direct way
    SDL_Surface* expected = ThroughSdlImage(bytes);
    ExpectSame(direct, expected);
    SDL_FreeSurface(direct);
    SDL_FreeSurface(expected);
    ++pictures[png ? 0 : 1];
  }
  closedir(folder);
  EXPECT_GT(pictures[0], 0);
  EXPECT_GT(pictures[1], 0);
}

TEST_F(DecodeToDisplay, MadePngsAndDamagedFiles) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool direct;  // taken by the direct decoder
  } cases[] = {
      {"RGB", MakePng(37, 21, 2), true},
      {"RGBA", MakePng(64, 3, 6), true},
      {"RGB with a transparent colour", MakePng(9, 9, 2, true), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Surface* direct = Direct(c.bytes, "PNG");
    // The PNG with a transparent colour must be refused, and Direct has then already checked that
    // the stream was left at its start.
    ASSERT_EQ(direct != nullptr, c.direct);
    if (!direct) continue;
    SDL_Surface* expected = ThroughSdlImage(c.bytes);
    ExpectSame(direct, expected);
    SDL_FreeSurface(direct);
    SDL_FreeSurface(expected);
  }
  // Cut short or with a damaged byte: either both ways fail, or both give
  // the same picture.
  std::vector<uint8_t> whole = MakePng(40, 40, 6);
  std::vector<std::vector<uint8_t>> damaged;
  // Half the file ends inside the image data. Dropping 12 bytes removes exactly the empty IEND
  // chunk, and 40 bytes hold the 8-byte signature, the 25-byte IHDR chunk and 7 bytes of the next
  // chunk's header.
  for (size_t keep : {whole.size() / 2, whole.size() - 12, size_t(40)})
    damaged.emplace_back(whole.begin(), whole.begin() + long(keep));
  damaged.push_back(whole);
  damaged.back()[whole.size() / 2] ^= 0x55;
  for (size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE(i);
    SDL_Surface* direct = Direct(damaged[i], "PNG");
    SDL_Surface* expected = ThroughSdlImage(damaged[i]);
    // A refusal passes whatever SDL_image makes of the bytes. A direct picture without an
    // SDL_image one fails, since ExpectSame requires both.
    if (direct) ExpectSame(direct, expected);
    SDL_FreeSurface(direct);
    SDL_FreeSurface(expected);
  }
}

TEST_F(DecodeToDisplay, DamagedJpegsFailOrMatch) {
  DIR* folder = opendir(QV_DEMO_PICTURES);
  ASSERT_NE(folder, nullptr);
  std::string first;
  while (dirent* entry = readdir(folder)) {
    std::string name = entry->d_name;
    // Takes the first JPEG the folder lists. That order is up to the file system, so the picture
    // can differ between machines.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0) {
      first = name;
      break;
    }
  }
  closedir(folder);
  ASSERT_FALSE(first.empty());
  std::vector<uint8_t> whole = ReadFile(std::string(QV_DEMO_PICTURES) + "/" + first);
  std::vector<std::vector<uint8_t>> damaged;
  // Dropping two bytes takes the end marker from a file that closes with it. The fixed length of
  // 200 needs a picture at least that long.
  for (size_t keep : {whole.size() / 2, whole.size() - 2, size_t(200)})
    damaged.emplace_back(whole.begin(), whole.begin() + long(keep));
  damaged.push_back(whole);
  damaged.back()[whole.size() / 2] ^= 0xFF;
  for (size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE(i);
    SDL_Surface* direct = Direct(damaged[i], "JPG");
    SDL_Surface* expected = ThroughSdlImage(damaged[i]);
    // As with the PNGs, a picture that the direct route does produce must equal SDL_image's,
    // including whatever that library puts in the damaged area.
    if (direct) ExpectSame(direct, expected);
    SDL_FreeSurface(direct);
    SDL_FreeSurface(expected);
  }
}

}  // namespace
