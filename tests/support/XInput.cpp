/*
 * Drives a window on an X display and reads back what the server shows there. FindWindow records
 * the window and its place on the screen; captures, pixel reads and pointer moves add that place
 * to window coordinates, so it comes first and is needed again after the window moves. Moves,
 * buttons and keys are faked through XTest and do nothing unless ready() holds. WarpTo and
 * SendClick need only the connection and a recorded window. Captured pixels are packed as
 * 0xRRGGBB, the form SavePng writes out.
 */
#include "tests/support/XInput.h"

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

// The extensions before the probe, which drops Xlib's Bool and Status;
// under the probe's names for Xlib's Display and Cursor.
#define Display XlibDisplay
#define Cursor XlibCursor
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>
#undef Display
#undef Cursor
#include "tests/support/XWindowProbe.h"

namespace {

// The program reads its input between frames: a short pause after each
// event lets a move and a press, or a press and its release, be events of
// their own.
void Pace() { std::this_thread::sleep_for(std::chrono::milliseconds(25)); }

// Counts the zero bits below a channel mask: 0xFF0000 gives 16. The test of mask itself ends the
// loop for a zero mask, which gives 0.
int Shift(unsigned long mask) {
  int s = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++s;
  }
  return s;
}

// PNG stores its integers most significant byte first: 800 (0x320) becomes 00 00 03 20.
void PutBigEndian(std::string* out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(char((v >> shift) & 0xFF));
}

// The length counts the data alone, while the checksum covers type and data, hence the joined
// body. The type must have four characters.
void PutChunk(std::string* out, const char* type, const std::string& data) {
  PutBigEndian(out, uint32_t(data.size()));
  std::string body = std::string(type, 4) + data;
  out->append(body);
  PutBigEndian(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                   uInt(body.size()))));
}

// The innermost window under the point of the window and the point in it.
Window InnermostAt(XlibDisplay* connection, unsigned long window, int x, int y, int* localX,
                   int* localY) {
  Window target = window;
  // Each pass asks which child of target holds the point and descends into it, at most eight
  // levels. The point is translated from the outer window every time, so no offsets add up.
  for (int depth = 0; depth < 8; ++depth) {
    int innerX = 0, innerY = 0;
    Window child = 0;
    if (!XTranslateCoordinates(connection, window, target, x, y, &innerX, &innerY, &child) ||
        child == 0) {
      break;
    }
    target = child;
  }
  *localX = x;
  *localY = y;
  Window ignored = 0;
  // The loop's inner coordinates may belong to a window above the final one, so the point is
  // translated once more for target itself.
  XTranslateCoordinates(connection, window, target, x, y, localX, localY, &ignored);
  return target;
}

// Warps the pointer to the point of the window, into the innermost window
// there; that window and the point in it.
Window WarpInside(XlibDisplay* connection, unsigned long window, int x, int y, int* localX,
                  int* localY) {
  Window target = InnermostAt(connection, window, x, y, localX, localY);
  XWarpPointer(connection, 0, target, 0, 0, 0, 0, *localX, *localY);
  // Waits until the server has handled the warp, so events sent next find the pointer in place.
  XSync(connection, 0);
  return target;
}

}  // namespace

bool ScreenShot::SavePng(const std::string& path) const {
  if (width <= 0 || height <= 0) return false;
  std::string raw;
  // One filter byte and three colour bytes per pixel in each row: 800x600 takes 600 * 2401 =
  // 1440600 bytes.
  raw.reserve(size_t(height) * (width * 3 + 1));
  for (int y = 0; y < height; ++y) {
    // Every PNG row starts with its filter type; 0 means the bytes are stored as they are.
    raw.push_back(0);
    for (int x = 0; x < width; ++x) {
      uint32_t p = pixels[size_t(y) * width + x];
      raw.push_back(char(p >> 16));
      raw.push_back(char(p >> 8));
      raw.push_back(char(p));
    }
  }
  // The worst-case size going in; compress2 replaces it with the real one, to which the buffer is
  // then cut so no padding enters the chunk.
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
  // The file is closed even after a short write, and a failure to flush on closing counts as well.
  return std::fclose(out) == 0 && ok;
}

// The largest difference of any one channel, ignoring the top byte: 0x102030 and 0x0E2535 differ
// by 2, 5 and 5, so 5.
int ColourDistance(uint32_t a, uint32_t b) {
  int d = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  }
  return d;
}

bool operator==(const CursorPicture& a, const CursorPicture& b) {
  return a.width == b.width && a.height == b.height && a.hotX == b.hotX && a.hotY == b.hotY &&
         a.argb == b.argb;
}

struct XInput::Impl {
  XWindowProbe probe;
  bool xtest = false;
  bool pauseEveryStep = false;
  // 0 until FindWindow succeeds; the place and size below date from that call and do not follow
  // the window.
  unsigned long window = 0;
  int left = 0, top = 0, width = 0, height = 0;
  explicit Impl(const std::string& display) : probe(display) {}
  XlibDisplay* x() const { return probe.connection(); }
};

XInput::XInput(const std::string& display) : impl_(new Impl(display)) {
  if (impl_->probe.connected()) {
    int event, error, major, minor;
    impl_->xtest = XTestQueryExtension(impl_->x(), &event, &error, &major, &minor);
  }
}

XInput::~XInput() { delete impl_; }

bool XInput::connected() const { return impl_->probe.connected(); }

bool XInput::ready() const { return connected() && impl_->xtest; }

// Looks only at direct children of the root window and takes the first whose title matches
// exactly. A window not yet viewable counts as not found, so a caller can retry; a failure leaves
// the earlier record unchanged.
bool XInput::FindWindow(const char* title) {
  XlibDisplay* x = impl_->x();
  if (!x) return false;
  XSync(x, 0);
  Window rootReturn, parent;
  Window* children = nullptr;
  unsigned int count = 0;
  unsigned long found = 0;
  if (XQueryTree(x, DefaultRootWindow(x), &rootReturn, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count && !found; ++i) {
      if (impl_->probe.Title(children[i]) == title) found = children[i];
    }
    if (children) XFree(children);
  }
  XWindowProbe::Geometry geometry;
  if (!found || !impl_->probe.GetGeometry(found, &geometry) || !geometry.viewable) return false;
  impl_->window = found;
  impl_->left = geometry.x;
  impl_->top = geometry.y;
  impl_->width = geometry.width;
  impl_->height = geometry.height;
  return true;
}

unsigned long XInput::window() const { return impl_->window; }
int XInput::left() const { return impl_->left; }
int XInput::top() const { return impl_->top; }

// Sends the close request a window manager would send, leaving the program to shut itself down. It
// returns without waiting for that.
void XInput::CloseWindow() {
  XlibDisplay* x = impl_->x();
  if (!x || !impl_->window) return;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = impl_->window;
  event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", 0);
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", 0));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(x, impl_->window, 0, NoEventMask, &event);
  XFlush(x);
}

ScreenShot XInput::Capture() {
  ScreenShot shot;
  XlibDisplay* x = impl_->x();
  if (!x || !impl_->window) return shot;
  XSync(x, 0);
  // Reads the root window, so anything lying over the window is in the picture too.
  XImage* image = XGetImage(x, DefaultRootWindow(x), impl_->left, impl_->top,
                            unsigned(impl_->width), unsigned(impl_->height), AllPlanes, ZPixmap);
  if (!image) return shot;
  shot.width = impl_->width;
  shot.height = impl_->height;
  shot.pixels.resize(size_t(shot.width) * shot.height);
  int rs = Shift(image->red_mask), gs = Shift(image->green_mask), bs = Shift(image->blue_mask);
  // The usual 32-bit little-endian layout is read straight from its rows.
  bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
  for (int y = 0; y < shot.height; ++y) {
    // Rows are bytes_per_line apart, which may be more than four bytes per pixel.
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
      // The masks decide where each channel comes from: with red in the low byte and blue in the
      // third, 0x302010 becomes 0x102030.
      shot.pixels[size_t(y) * shot.width + xx] =
          uint32_t(((p & image->red_mask) >> rs) << 16 | ((p & image->green_mask) >> gs) << 8 |
                   ((p & image->blue_mask) >> bs));
    }
  }
  XDestroyImage(image);
  return shot;
}

bool XInput::PixelAt(int x, int y, uint32_t* rgb) {
  return impl_->probe.ScreenPixel(impl_->left + x, impl_->top + y, rgb);
}

// The picture is written only once the server has given an image, so it is unchanged when this
// returns false.
bool XInput::CurrentCursor(CursorPicture* picture) {
  XlibDisplay* x = impl_->x();
  if (!x) return false;
  int event = 0, error = 0;
  if (!XFixesQueryExtension(x, &event, &error)) return false;
  XFixesCursorImage* image = XFixesGetCursorImage(x);
  if (!image) return false;
  picture->width = image->width;
  picture->height = image->height;
  picture->hotX = image->xhot;
  picture->hotY = image->yhot;
  // Xlib hands each 32-bit pixel in an unsigned long.
  picture->argb.assign(image->pixels, image->pixels + size_t(image->width) * image->height);
  XFree(image);
  return true;
}

void XInput::PauseEveryStep(bool pause) { impl_->pauseEveryStep = pause; }

void XInput::MoveTo(int x, int y) {
  if (!ready()) return;
  XlibDisplay* d = impl_->x();
  // If the pointer's position cannot be read, the start equals the goal and only the final motion
  // is sent.
  int fromX = x, fromY = y;
  Window root, child;
  int rootX, rootY, winX, winY;
  unsigned int mask;
  if (XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rootX, &rootY, &winX, &winY, &mask)) {
    fromX = rootX - impl_->left;
    fromY = rootY - impl_->top;
  }
  // About one point per 8 pixels of the longer axis: from 0 to 40 makes 5 steps, at 6, 13, 20, 26
  // and 33, before the final motion to 40. Under 8 pixels there are none.
  int steps = std::max(std::abs(x - fromX), std::abs(y - fromY)) / 8;
  for (int i = 1; i <= steps; ++i) {
    XTestFakeMotionEvent(d, DefaultScreen(d), impl_->left + fromX + (x - fromX) * i / (steps + 1),
                         impl_->top + fromY + (y - fromY) * i / (steps + 1), 0);
    // Without the pause the points go out in one burst, and the program may see several of them
    // within one frame.
    if (impl_->pauseEveryStep) {
      XSync(d, 0);
      Pace();
    }
  }
  XTestFakeMotionEvent(d, DefaultScreen(d), impl_->left + x, impl_->top + y, 0);
  XSync(d, 0);
  Pace();
}

// Acts wherever the pointer is, and the button stays down until Release is called with the same
// number.
void XInput::Press(int button) {
  if (!ready()) return;
  XTestFakeButtonEvent(impl_->x(), unsigned(button), 1, 0);
  XSync(impl_->x(), 0);
  Pace();
}

void XInput::Release(int button) {
  if (!ready()) return;
  XTestFakeButtonEvent(impl_->x(), unsigned(button), 0, 0);
  XSync(impl_->x(), 0);
  Pace();
}

void XInput::Click(int x, int y) {
  MoveTo(x, y);
  Press(1);
  Release(1);
}

void XInput::Wheel(int x, int y, bool up) {
  MoveTo(x, y);
  // X reports a wheel notch as a press and release of button 4 (up) or 5 (down).
  Press(up ? 4 : 5);
  Release(up ? 4 : 5);
}

// The button goes down at the first point and up at the last; a path of one point is a plain
// click.
void XInput::Drag(const std::vector<std::pair<int, int>>& path) {
  if (path.empty()) return;
  MoveTo(path.front().first, path.front().second);
  Press(1);
  for (size_t i = 1; i < path.size(); ++i) MoveTo(path[i].first, path[i].second);
  Release(1);
}

// A name Xlib does not know is ignored without a sign to the caller.
void XInput::Key(const std::string& keysym, bool control) {
  KeySym symbol = XStringToKeysym(keysym.c_str());
  if (symbol != NoSymbol) TypeSymbol(symbol, control);
}

void XInput::Type(const std::string& text) {
  // Printable ASCII bytes are their own key symbols.
  for (char c : text) TypeSymbol(static_cast<unsigned char>(c), false);
}

void XInput::TypeSymbol(unsigned long symbol, bool control) {
  if (!ready()) return;
  XlibDisplay* d = impl_->x();
  KeyCode code = XKeysymToKeycode(d, symbol);
  // The keyboard layout has no key for this symbol, so nothing is typed.
  if (code == 0) return;
  // Shift is held only when the symbol is on the key's second level and not its first: "A" needs
  // it, "a" does not.
  bool shifted = XkbKeycodeToKeysym(d, code, 0, 0) != symbol &&
                 XkbKeycodeToKeysym(d, code, 0, 1) == symbol;
  KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
  KeyCode ctrl = XKeysymToKeycode(d, XK_Control_L);
  // Modifiers go down before the key and come up after it, so the program sees both key events
  // with them held.
  if (control) XTestFakeKeyEvent(d, ctrl, 1, 0);
  if (shifted) XTestFakeKeyEvent(d, shift, 1, 0);
  XTestFakeKeyEvent(d, code, 1, 0);
  XSync(d, 0);
  Pace();
  XTestFakeKeyEvent(d, code, 0, 0);
  if (shifted) XTestFakeKeyEvent(d, shift, 0, 0);
  if (control) XTestFakeKeyEvent(d, ctrl, 0, 0);
  XSync(d, 0);
  Pace();
}

void XInput::WarpTo(int x, int y) {
  XlibDisplay* d = impl_->x();
  if (!d || !impl_->window) return;
  int localX = x, localY = y;
  WarpInside(d, impl_->window, x, y, &localX, &localY);
}

// Sends the events straight to the innermost window instead of through XTest; the pointer is
// warped there first so that its real position agrees.
void XInput::SendClick(int x, int y) {
  XlibDisplay* d = impl_->x();
  if (!d || !impl_->window) return;
  int localX = x, localY = y;
  Window target = WarpInside(d, impl_->window, x, y, &localX, &localY);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  for (int type : {ButtonPress, ButtonRelease}) {
    XEvent event{};
    event.xbutton.type = type;
    event.xbutton.window = target;
    event.xbutton.root = DefaultRootWindow(d);
    // x and y count from the target window, x_root and y_root from the screen.
    event.xbutton.x = localX;
    event.xbutton.y = localY;
    event.xbutton.x_root = impl_->left + x;
    event.xbutton.y_root = impl_->top + y;
    event.xbutton.button = Button1;
    event.xbutton.same_screen = 1;
    // The state tells which buttons were down just before the event, so only the release carries
    // the left button.
    event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
    XSendEvent(d, target, 1, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
    XSync(d, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
}
