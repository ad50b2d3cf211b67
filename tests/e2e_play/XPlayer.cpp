/*
 * Drives another program's window over an X connection and turns its pixels into pictures.
 * FindWindow comes first: it stores the window's id, place and size, and Capture, CloseWindow and
 * the mouse calls work from those stored values until it succeeds again. Mouse points are window
 * points, shifted by the stored corner to root coordinates. Each input call syncs with the server
 * and then pauses, so a sequence such as Click arrives as separate events. SavePng needs no X
 * connection; it builds the whole PNG in memory before it opens the file.
 */
#include "XPlayer.h"

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <thread>

// Xlib's own type names are renamed while its headers are read, so Display becomes XlibDisplay
// here; the macros must be undefined right after, or they would rewrite later uses of those words.
#define Display XlibDisplay
#define Cursor XlibCursor
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#undef Display
#undef Cursor

namespace {

// X delivers input in order, but the program reads it between frames: a
// short pause between a move and a press lets each be its own event.
void Pace() { std::this_thread::sleep_for(std::chrono::milliseconds(25)); }

// Most significant byte first, as PNG wants: 800 (0x320) becomes 00 00 03 20.
void PutBigEndian(std::string* out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(char((v >> shift) & 0xFF));
}

// The length counts the data alone, while the checksum covers type and data. IEND thus has length
// 0 but still a checksum over its four letters.
void PutChunk(std::string* out, const char* type, const std::string& data) {
  PutBigEndian(out, uint32_t(data.size()));
  std::string body = std::string(type, 4) + data;
  out->append(body);
  PutBigEndian(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                   uInt(body.size()))));
}

}  // namespace

bool ScreenShot::SavePng(const std::string& path) const {
  if (width <= 0 || height <= 0) return false;
  std::string raw;
  raw.reserve(size_t(height) * (width * 3 + 1));
  for (int y = 0; y < height; ++y) {
    // Every PNG row starts with a filter byte, 0 for unfiltered; hence the + 1 in the reserve,
    // 2401 bytes for a row of 800 pixels.
    raw.push_back(0);
    for (int x = 0; x < width; ++x) {
      uint32_t p = pixels[size_t(y) * width + x];
      raw.push_back(char(p >> 16));
      raw.push_back(char(p >> 8));
      raw.push_back(char(p));
    }
  }
  // Goes in as the buffer's capacity and comes back as the bytes really written, to which the
  // string is then cut.
  uLongf packedSize = compressBound(uLong(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(&packed[0]), &packedSize,
                reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()), 6) != Z_OK) {
    return false;
  }
  packed.resize(packedSize);
  std::string header;
  PutBigEndian(&header, uint32_t(width));
  PutBigEndian(&header, uint32_t(height));
  // The explicit length keeps the zero bytes, at which a plain C string would end.
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
  std::string file("\x89PNG\r\n\x1a\n", 8);
  PutChunk(&file, "IHDR", header);
  PutChunk(&file, "IDAT", packed);
  PutChunk(&file, "IEND", std::string());
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  bool ok = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  // fclose stands first so that it runs even after a short write; it can also report an error in
  // flushing buffered data.
  return std::fclose(out) == 0 && ok;
}

struct XPlayer::Impl {
  XlibDisplay* x = nullptr;
  bool xtest = false;
  unsigned long window = 0;
  int left = 0, top = 0, width = 800, height = 600;
};

XPlayer::XPlayer(const std::string& display) : impl_(new Impl) {
  impl_->x = XOpenDisplay(display.c_str());
  if (impl_->x) {
    int event, error, major, minor;
    impl_->xtest = XTestQueryExtension(impl_->x, &event, &error, &major, &minor);
  }
}

XPlayer::~XPlayer() {
  if (impl_->x) XCloseDisplay(impl_->x);
  delete impl_;
}

bool XPlayer::ready() const { return impl_->x && impl_->xtest; }

// Looks only at direct children of the root and takes the first whose title matches exactly. On
// failure the values stored earlier stay as they were.
bool XPlayer::FindWindow(const char* title) {
  XlibDisplay* x = impl_->x;
  if (!x) return false;
  XSync(x, 0);
  Window rootReturn, parent;
  Window* children = nullptr;
  unsigned int count = 0;
  unsigned long found = 0;
  if (XQueryTree(x, DefaultRootWindow(x), &rootReturn, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count && !found; ++i) {
      char* name = nullptr;
      if (XFetchName(x, children[i], &name) && name && std::strcmp(name, title) == 0) {
        found = children[i];
      }
      if (name) XFree(name);
    }
    if (children) XFree(children);
  }
  if (!found) return false;
  XWindowAttributes a;
  if (!XGetWindowAttributes(x, found, &a) || a.map_state != IsViewable) return false;
  Window child;
  // The window's inner corner in root coordinates, which both Capture and the pointer moves add
  // to.
  XTranslateCoordinates(x, found, a.root, 0, 0, &impl_->left, &impl_->top, &child);
  impl_->window = found;
  impl_->width = a.width;
  impl_->height = a.height;
  return true;
}

void XPlayer::CloseWindow() {
  XlibDisplay* x = impl_->x;
  if (!x || !impl_->window) return;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = impl_->window;
  event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", 0);
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", 0));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server hands the event to the client that created the window.
  XSendEvent(x, impl_->window, 0, NoEventMask, &event);
  XFlush(x);
}

ScreenShot XPlayer::Capture() {
  ScreenShot shot;
  XlibDisplay* x = impl_->x;
  if (!x || !impl_->window) return shot;
  XSync(x, 0);
  // Reads the root window at the stored rectangle, so whatever lies over the window is in the
  // picture too.
  XImage* image = XGetImage(x, DefaultRootWindow(x), impl_->left, impl_->top,
                            unsigned(impl_->width), unsigned(impl_->height), AllPlanes, ZPixmap);
  if (!image) return shot;
  shot.width = impl_->width;
  shot.height = impl_->height;
  shot.pixels.resize(size_t(shot.width) * shot.height);
  // Counts the zero bits below a colour mask: 0xFF00 gives 8. An empty mask gives 0 instead of
  // looping forever.
  auto shift = [](unsigned long mask) {
    int s = 0;
    while (mask && !(mask & 1)) {
      mask >>= 1;
      ++s;
    }
    return s;
  };
  int rs = shift(image->red_mask), gs = shift(image->green_mask), bs = shift(image->blue_mask);
  // The usual 32-bit little-endian layout is read straight from its rows.
  bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
  for (int y = 0; y < shot.height; ++y) {
    const unsigned char* row =
        reinterpret_cast<const unsigned char*>(image->data) + size_t(y) * image->bytes_per_line;
    for (int xx = 0; xx < shot.width; ++xx) {
      unsigned long p;
      if (direct) {
        const unsigned char* q = row + size_t(xx) * 4;
        p = uint32_t(q[0]) | uint32_t(q[1]) << 8 | uint32_t(q[2]) << 16 | uint32_t(q[3]) << 24;
      } else {
        p = XGetPixel(image, xx, y);
      }
      shot.pixels[size_t(y) * shot.width + xx] =
          uint32_t(((p & image->red_mask) >> rs) << 16 | ((p & image->green_mask) >> gs) << 8 |
                   ((p & image->blue_mask) >> bs));
    }
  }
  XDestroyImage(image);
  return shot;
}

// Waits until the server has processed the requests, not until the program has read the events;
// that is what Pace allows for. Callers check the connection first.
void XPlayer::Flush() { XSync(impl_->x, 0); }

// A player's mouse crosses the space between two buttons: the move goes in
// short steps, so the button left behind and the one reached each see the
// pointer on their own (a button taking its leave ends that event's walk).
void XPlayer::MoveTo(int x, int y) {
  if (!ready()) return;
  // If the pointer cannot be queried, start equals target and the move is a single jump.
  int fromX = x, fromY = y;
  {
    Window root, child;
    int rootX, rootY, winX, winY;
    unsigned int mask;
    if (XQueryPointer(impl_->x, DefaultRootWindow(impl_->x), &root, &child, &rootX, &rootY,
                      &winX, &winY, &mask)) {
      fromX = rootX - impl_->left;
      fromY = rootY - impl_->top;
    }
  }
  // Steps of at most 8 pixels along the longer axis. From 0 to 80 there are 10, at 7, 14, 21 up to
  // 72, and the move after the loop lands on 80 exactly.
  int steps = std::max(std::abs(x - fromX), std::abs(y - fromY)) / 8;
  for (int i = 1; i <= steps; ++i) {
    int sx = fromX + (x - fromX) * i / (steps + 1), sy = fromY + (y - fromY) * i / (steps + 1);
    XTestFakeMotionEvent(impl_->x, DefaultScreen(impl_->x), impl_->left + sx, impl_->top + sy, 0);
  }
  XTestFakeMotionEvent(impl_->x, DefaultScreen(impl_->x), impl_->left + x, impl_->top + y, 0);
  Flush();
  Pace();
}

// Acts wherever the pointer is, and the button stays down until Release; Drag relies on this while
// it moves.
void XPlayer::Press(int button) {
  if (!ready()) return;
  XTestFakeButtonEvent(impl_->x, unsigned(button), 1, 0);
  Flush();
  Pace();
}

void XPlayer::Release(int button) {
  if (!ready()) return;
  XTestFakeButtonEvent(impl_->x, unsigned(button), 0, 0);
  Flush();
  Pace();
}

void XPlayer::Click(int x, int y) {
  MoveTo(x, y);
  Press(1);
  Release(1);
}

void XPlayer::Wheel(int x, int y, bool up) {
  MoveTo(x, y);
  Press(up ? 4 : 5);
  Release(up ? 4 : 5);
}

// A path of one point amounts to a click there.
void XPlayer::Drag(const std::vector<std::pair<int, int>>& path) {
  if (path.empty()) return;
  MoveTo(path.front().first, path.front().second);
  Press(1);
  for (size_t i = 1; i < path.size(); ++i) MoveTo(path[i].first, path[i].second);
  Release(1);
}

void XPlayer::Key(const std::string& keysym) {
  if (!ready()) return;
  KeySym sym = XStringToKeysym(keysym.c_str());
  if (sym == NoSymbol) return;
  KeyCode code = XKeysymToKeycode(impl_->x, sym);
  // The length check keeps names such as "Return" from being shifted. XTest sends key codes, and
  // "a" and "A" normally share one, so Shift has to be held around the key.
  bool shifted = keysym.size() == 1 && keysym[0] >= 'A' && keysym[0] <= 'Z';
  KeyCode shift = XKeysymToKeycode(impl_->x, XK_Shift_L);
  if (shifted) XTestFakeKeyEvent(impl_->x, shift, 1, 0);
  XTestFakeKeyEvent(impl_->x, code, 1, 0);
  Flush();
  Pace();
  XTestFakeKeyEvent(impl_->x, code, 0, 0);
  if (shifted) XTestFakeKeyEvent(impl_->x, shift, 0, 0);
  Flush();
  Pace();
}

// Each character serves as a key symbol name, which suits letters and digits. A space is named
// "space" in X, so Key ignores " "; send it with Key("space").
void XPlayer::Type(const std::string& text) {
  for (char c : text) Key(std::string(1, c));
}
