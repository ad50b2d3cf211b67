// The edit box under outside input: the bytes become key presses, mouse
// presses, drags and releases, clipboard texts, shorter texts, blinks and
// draws. Whatever comes, the text holds only bytes 32 to 122 and caret and
// anchor stay inside it after every draw.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "driver/PlatformDriver.h"
#include "framework/core/Event.h"
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"
#include "framework/render/Texture.h"
#include "game/elements/EditBox.h"
#include "platform/clipboard/Clipboard.h"

namespace {

const uint32_t kSymbols[] = {8, 13, 127, 273, 274, 275, 276, 278, 279, 99, 118, 97, 91, 32};
const uint32_t kModifiers[] = {0, 1, 2, 64, 128, 0x1000, 0x2000, 65, 3, 256};

// Hands out the input byte by byte. Once it is used up Next gives 0, so an operation cut short
// still gets all its operands.
struct Reader {
  const uint8_t* data;
  size_t size;
  uint8_t Next() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
};

// An anchor of -1 is accepted besides the positions 0 to length; the caret has no such extra
// value.
void Check(const EditBox& box) {
  const std::string& text = box.GetText();
  for (unsigned char c : text) {
    if (c < 32 || c > 122) std::abort();
  }
  int length = static_cast<int>(text.size());
  if (box.GetCaretIndex() < 0 || box.GetCaretIndex() > length) std::abort();
  if (box.GetSelectionAnchor() < -1 || box.GetSelectionAnchor() > length) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The clipboard stays inside this process.
  unsetenv("DISPLAY");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Texture glyphs;
  // The width is 666 pixels: 95 cells of one clear column and six opaque ones, plus a closing
  // clear column at x = 665.
  glyphs.SetSurface(PlatformDriver::CreateSurface(95 * 7 + 1, 12, 32, 0x000000FF, 0x0000FF00,
                                                  0x00FF0000, 0xFF000000));
  DriverSurface* s = glyphs.GetSurface();
  if (!s) return 0;
  // Glyphs 6 pixels wide with a clear column between them.
  for (int y = 0; y < s->height; ++y) {
    // Rows are stepped by pitch, since a surface row may be longer than its pixels.
    uint8_t* row = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    for (int x = 0; x < s->width; ++x) row[x * 4 + 3] = x % 7 == 0 ? 0 : 255;
  }
  std::string set;
  for (char c = '!'; c <= '~'; ++c) set += c;
  Font font;
  font.SetTexture(&glyphs);
  font.SetCharacterSet(set.c_str());
  font.SetSpaceWidth(6);
  Texture caret;
  caret.Resize(2, 28, 0);
  Texture target;
  target.Resize(320, 80, 0);

  // Declared after the font and textures it is given pointers to, so it is destroyed before them.
  EditBox box;
  box.SetBounds(10, 10, 120, 30, false);
  box.SetFont(&font);
  box.SetCaretTexture(&caret);
  Reader in{data, size};
  // Each round takes at least the operation byte, so the loop ends.
  while (in.size > 0) {
    uint8_t op = in.Next();
    Event e;
    switch (op % 8) {
      case 0:
      case 1: {
        e.type = Event::kKeyDown;
        // Masked to 0 to 127 below, which still covers characters outside the permitted 32 to 122,
        // so the box has to refuse them itself.
        uint8_t character = in.Next();
        e.key = {0, 1, kSymbols[in.Next() % (sizeof kSymbols / sizeof kSymbols[0])],
                 kModifiers[in.Next() % (sizeof kModifiers / sizeof kModifiers[0])],
                 static_cast<uint8_t>(character & 0x7F)};
        box.HandleEvent(e);
        break;
      }
      case 2: {
        uint8_t kind = in.Next() % 3;
        // Coordinates run from 0 to 255, so they fall both inside the 120 by 30 box and well
        // outside it.
        uint16_t x = in.Next(), y = in.Next();
        if (kind == 1) {
          e.type = Event::kMouseMotion;
          e.motion = {0, static_cast<uint8_t>(op >> 7), x, y, 0, 0};
        } else {
          e.type = kind == 0 ? Event::kMouseButtonDown : Event::kMouseButtonUp;
          // The operation's top bit picks the button: 0x02 gives 1 and 0x82 gives 4, both reaching
          // this case as 2 modulo 8.
          e.button = {0, static_cast<uint8_t>(op & 0x80 ? 4 : 1), 0, x, y};
        }
        box.HandleEvent(e);
        break;
      }
      case 3: {
        size_t length = in.Next();
        // Without this clamp a length byte larger than the rest would read past the input and wrap
        // in.size.
        if (length > in.size) length = in.size;
        ClipboardPutText(std::string(reinterpret_cast<const char*>(in.data), length));
        in.data += length;
        in.size -= length;
        break;
      }
      case 4:
        // The added 1 allows the full length and avoids a division by zero on empty text: 5
        // characters give a length of 0 to 5.
        box.SetText(box.GetText().substr(0, in.Next() % (box.GetText().size() + 1)));
        break;
      case 5:
        // Steps run from 0 to 2.55.
        box.Update(in.Next() / 100.0f);
        break;
      // Takes operations 6 and 7. The check follows the draw because caret and anchor are held to
      // their range only from then on.
      default: {
        Canvas canvas(&target);
        canvas.SetClip(0, 0, 320, 80);
        box.Draw(&canvas);
        Check(box);
        break;
      }
    }
  }
  // Input may end without a draw, so the state left by the last operations is drawn and checked
  // here.
  Canvas canvas(&target);
  canvas.SetClip(0, 0, 320, 80);
  box.Draw(&canvas);
  Check(box);
  return 0;
}
