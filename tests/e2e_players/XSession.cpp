/*
 * Drives another program's window through X and reads its pixels back for comparison. FindWindow
 * stores the window and its place on the root window; Capture, MoveTo and CloseWindow all work
 * from that stored state, so it has to succeed first. Input goes through XTest to the whole
 * display, with each step synced and followed by a pause. Captured pixels and pictures loaded from
 * disk end up in the same row-by-row form, so ColourDistance can compare them.
 */
#include "XSession.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

// Xlib's two names are swapped only while its headers are read, which is why the code below writes
// XlibDisplay.
#define Display XlibDisplay
#define Cursor XlibCursor
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#undef Display
#undef Cursor

#include "XMouse.h"
#include "tests/support/XWindowProbe.h"

namespace {

// The program reads its input between frames: a short pause after each
// event lets a press and its release be two events.
void Pace() { std::this_thread::sleep_for(std::chrono::milliseconds(25)); }

// Counts the zero bits below a channel mask: 0xFF00 gives 8. A zero mask gives 0 instead of
// looping forever.
int Shift(unsigned long mask) {
  int s = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++s;
  }
  return s;
}

}  // namespace

// The top byte is ignored, so a picture's alpha does not count. 0x102030 against 0x112530 differs
// by 1, 5 and 0, giving 5.
int ColourDistance(uint32_t a, uint32_t b) {
  int d = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  }
  return d;
}

Pixels LoadLibraryPicture(const std::string& name) {
  Pixels picture;
  SDL_Surface* loaded = IMG_Load((std::string(QV_DEMO_LIBRARY_DIR) + "/" + name).c_str());
  if (!loaded) return picture;
  SDL_Surface* argb =
      SDL_CreateRGBSurface(SDL_SWSURFACE, loaded->w, loaded->h, 32, 0x00FF0000, 0x0000FF00,
                           0x000000FF, 0xFF000000);
  if (argb) {
    // Turns blending off so that the blit copies alpha as it is; with blending on, the target
    // would keep its own zero alpha.
    SDL_SetAlpha(loaded, 0, 255);
    SDL_BlitSurface(loaded, nullptr, argb, nullptr);
    picture.width = argb->w;
    picture.height = argb->h;
    picture.data.resize(size_t(argb->w) * argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
      // Rows are found by pitch, which is in bytes and may exceed four times the width.
      const uint32_t* row = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
      std::copy(row, row + argb->w, picture.data.begin() + size_t(y) * argb->w);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
  }
  SDL_FreeSurface(loaded);
  return picture;
}

struct XSession::Impl {
  std::string display;
  XWindowProbe probe;
  bool xtest = false;
  unsigned long window = 0;
  int left = 0, top = 0, width = 0, height = 0;
  explicit Impl(const std::string& name) : display(name), probe(name) {}
};

XSession::XSession(const std::string& display) : impl_(new Impl(display)) {
  if (impl_->probe.connected()) {
    int event, error, major, minor;
    impl_->xtest = XTestQueryExtension(impl_->probe.connection(), &event, &error, &major, &minor);
  }
}

XSession::~XSession() { delete impl_; }

bool XSession::ready() const { return impl_->probe.connected() && impl_->xtest; }

bool XSession::FindWindow(const char* title) {
  unsigned long window = 0;
  int x = 0, y = 0;
  // Nothing is stored until both lookups succeed, so a failed search leaves the previous window in
  // place. The position is a snapshot: after the window moves, call this again.
  if (!FindTitledWindow(impl_->display, title, &window, &x, &y)) return false;
  XWindowProbe::Geometry geometry;
  if (!impl_->probe.GetGeometry(window, &geometry)) return false;
  impl_->window = window;
  impl_->left = x;
  impl_->top = y;
  impl_->width = geometry.width;
  impl_->height = geometry.height;
  return true;
}

void XSession::CloseWindow() {
  XlibDisplay* x = impl_->probe.connection();
  if (!x || !impl_->window) return;
  XEvent event{};
  // This only asks the program to close; the window lives until the program acts on the message.
  event.xclient.type = ClientMessage;
  event.xclient.window = impl_->window;
  event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", 0);
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", 0));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(x, impl_->window, 0, NoEventMask, &event);
  XFlush(x);
}

Pixels XSession::Capture() {
  Pixels shot;
  XlibDisplay* x = impl_->probe.connection();
  if (!x || !impl_->window) return shot;
  XSync(x, 0);
  // Reads the root window, so whatever covers the window is captured too. The rectangle must lie
  // wholly on the screen.
  XImage* image = XGetImage(x, DefaultRootWindow(x), impl_->left, impl_->top,
                            unsigned(impl_->width), unsigned(impl_->height), AllPlanes, ZPixmap);
  if (!image) return shot;
  shot.width = impl_->width;
  shot.height = impl_->height;
  shot.data.resize(size_t(shot.width) * shot.height);
  // Channels are moved but not scaled, so the result is 0xRRGGBB only for eight-bit masks.
  int rs = Shift(image->red_mask), gs = Shift(image->green_mask), bs = Shift(image->blue_mask);
  for (int y = 0; y < shot.height; ++y) {
    for (int xx = 0; xx < shot.width; ++xx) {
      unsigned long p = XGetPixel(image, xx, y);
      shot.data[size_t(y) * shot.width + xx] =
          uint32_t(((p & image->red_mask) >> rs) << 16 | ((p & image->green_mask) >> gs) << 8 |
                   ((p & image->blue_mask) >> bs));
    }
  }
  XDestroyImage(image);
  return shot;
}

// In short steps, so that every element on the way sees the pointer pass.
void XSession::MoveTo(int x, int y) {
  XlibDisplay* d = impl_->probe.connection();
  if (!ready()) return;
  // If the pointer query fails, start equals target, leaving no steps and one direct jump.
  int fromX = x, fromY = y;
  Window root, child;
  int rootX, rootY, winX, winY;
  unsigned int mask;
  if (XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rootX, &rootY, &winX, &winY, &mask)) {
    fromX = rootX - impl_->left;
    fromY = rootY - impl_->top;
  }
  // The longer axis sets the count: 80 pixels give 10 steps at 7, 14, up to 72, and the motion
  // after the loop lands exactly on the target.
  int steps = std::max(std::abs(x - fromX), std::abs(y - fromY)) / 8;
  for (int i = 1; i <= steps; ++i) {
    XTestFakeMotionEvent(d, DefaultScreen(d), impl_->left + fromX + (x - fromX) * i / (steps + 1),
                         impl_->top + fromY + (y - fromY) * i / (steps + 1), 0);
    XSync(d, 0);
    Pace();
  }
  XTestFakeMotionEvent(d, DefaultScreen(d), impl_->left + x, impl_->top + y, 0);
  XSync(d, 0);
  Pace();
}

void XSession::Press() {
  if (!ready()) return;
  // The button stays down until Release, so a MoveTo in between is a drag.
  XTestFakeButtonEvent(impl_->probe.connection(), 1, 1, 0);
  XSync(impl_->probe.connection(), 0);
  Pace();
}

void XSession::Release() {
  if (!ready()) return;
  XTestFakeButtonEvent(impl_->probe.connection(), 1, 0, 0);
  XSync(impl_->probe.connection(), 0);
  Pace();
}

void XSession::Type(const std::string& text) {
  // Printable ASCII bytes are their own key symbols.
  for (char c : text) TypeSymbol(static_cast<unsigned char>(c), false);
}

// An unknown name sends nothing.
void XSession::Key(const char* keysym, bool control) {
  KeySym symbol = XStringToKeysym(keysym);
  if (symbol != NoSymbol) TypeSymbol(symbol, control);
}

void XSession::TypeSymbol(unsigned long symbol, bool control) {
  XlibDisplay* d = impl_->probe.connection();
  if (!ready()) return;
  KeyCode code = XKeysymToKeycode(d, symbol);
  if (code == 0) return;
  // Shift is used only when the symbol sits on the second level alone: "A" needs it, "a" does not.
  bool shifted = XkbKeycodeToKeysym(d, code, 0, 0) != symbol &&
                 XkbKeycodeToKeysym(d, code, 0, 1) == symbol;
  KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
  KeyCode ctrl = XKeysymToKeycode(d, XK_Control_L);
  // Modifiers go down before the key and come up after it, so the program sees them held for both
  // key events.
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
