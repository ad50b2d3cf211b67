// Bitmap fonts and canvas text over outside bytes: the first bytes choose a
// glyph strip's size, depth and pixels (as a decoded image could give them);
// the rest is split into a UTF-8 character set and a UTF-8 text with
// escapes, measured and drawn onto a small target. The text is drawn once
// more at another anchor with the layout kept from the first draw, which
// must give the same pixels as a fresh draw there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "driver/PlatformDriver.h"
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"
#include "framework/render/Texture.h"
#include "framework/render/Utf8.h"

namespace {

struct Format {
  int bpp;
  uint32_t r, g, b, a;
};

const Format kFormats[] = {
    {32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000},
    {32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0},
    {24, 0xFF0000, 0x00FF00, 0x0000FF, 0},
    {16, 0x0F00, 0x00F0, 0x000F, 0xF000},
    {16, 0xF800, 0x07E0, 0x001F, 0},
    {8, 0, 0, 0, 0},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  int width = 1 + data[0] % 64;
  int height = 1 + data[1] % 16;
  const Format& f = kFormats[data[2] % (sizeof kFormats / sizeof kFormats[0])];
  int align = data[3] % 4;
  data += 4;
  size -= 4;

  Texture glyphs;
  glyphs.SetSurface(PlatformDriver::CreateSurface(width, height, f.bpp, f.r, f.g, f.b, f.a));
  DriverSurface* s = glyphs.GetSurface();
  if (!s) return 0;
  size_t pixelBytes = static_cast<size_t>(s->pitch) * static_cast<size_t>(height);
  size_t taken = size < pixelBytes ? size : pixelBytes;
  std::memcpy(s->pixels, data, taken);
  data += taken;
  size -= taken;

  const uint8_t* split = static_cast<const uint8_t*>(std::memchr(data, 0, size));
  size_t setLength = split ? static_cast<size_t>(split - data) : 0;
  std::string characterSet(reinterpret_cast<const char*>(data), setLength);
  std::string text(reinterpret_cast<const char*>(data) + (split ? setLength + 1 : 0),
                   size - (split ? setLength + 1 : 0));

  Font font;
  font.SetTexture(&glyphs);
  font.SetCharacterSet(characterSet.c_str());
  font.SetSpacing(align == 3 ? 1e30f : 1.25f);
  font.AddKerning('a', 'b', -3.5f);

  auto setUp = [&](Canvas& canvas) {
    canvas.SetClip(0, 0, 48, 24);
    canvas.SetFont(&font);
    canvas.SetTextAlign(align);
    canvas.SetTextVAlign(align);
  };
  Texture target;
  target.Resize(48, 24, 0);
  Canvas canvas(&target);
  setUp(canvas);
  int w = 0, h = 0;
  canvas.MeasureText(text.c_str(), &w, &h);
  canvas.DrawTextLines(text.c_str(), 24, 12);

  TextLayout kept;
  canvas.DrawTextLines(text.c_str(), 24, 12, &kept);
  const int x = 4 + int(text.size() % 41), y = 6 + int(text.size() % 13);
  Texture fresh, moved;
  fresh.Resize(48, 24, 0);
  moved.Resize(48, 24, 0);
  {
    Canvas drawn(&fresh);
    setUp(drawn);
    drawn.DrawTextLines(text.c_str(), x, y);
  }
  {
    Canvas drawn(&moved);
    setUp(drawn);
    drawn.DrawTextLines(text.c_str(), x, y, &kept);
  }
  const DriverSurface* a = fresh.GetSurface();
  const DriverSurface* b = moved.GetSurface();
  if (a && b && std::memcmp(a->pixels, b->pixels, size_t(a->pitch) * size_t(a->height)) != 0)
    std::abort();
  Utf8ToUtf16(text.data(), text.size());
  return 0;
}
