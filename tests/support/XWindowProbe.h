// Reads what the X server shows, for end-to-end tests: window geometry,
// title, map state and pixels. Xlib's names are kept inside this header
// (its Display would clash with the driver's record).
#pragma once

#include <cstdint>
#include <string>

#define Display XlibDisplay
#define Cursor XlibCursor
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#undef Display
#undef Cursor

class XWindowProbe {
 public:
  // Connects to the named display (":N").
  explicit XWindowProbe(const std::string& display) { x_ = XOpenDisplay(display.c_str()); }
  ~XWindowProbe() {
    if (x_) XCloseDisplay(x_);
  }
  XWindowProbe(const XWindowProbe&) = delete;
  XWindowProbe& operator=(const XWindowProbe&) = delete;

  bool connected() const { return x_ != nullptr; }

  struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;  // x, y relative to the root
    bool viewable = false;
  };

  // The window's size, its position on the screen and whether it is
  // mapped and visible; false for a window that does not exist.
  bool GetGeometry(unsigned long window, Geometry* out) {
    if (!x_) return false;
    XSync(x_, 0);
    XWindowAttributes a;
    if (!XGetWindowAttributes(x_, window, &a)) return false;
    out->width = a.width;
    out->height = a.height;
    out->viewable = a.map_state == IsViewable;
    Window child;
    XTranslateCoordinates(x_, window, a.root, 0, 0, &out->x, &out->y, &child);
    return true;
  }

  // The window's title (WM_NAME), empty when it has none.
  std::string Title(unsigned long window) {
    if (!x_) return {};
    char* name = nullptr;
    std::string title;
    if (XFetchName(x_, window, &name) && name) title = name;
    if (name) XFree(name);
    return title;
  }

  // The colour on the screen at a root-window point, as 0xRRGGBB; false
  // outside the screen.
  bool ScreenPixel(int x, int y, uint32_t* rgb) {
    if (!x_) return false;
    XSync(x_, 0);
    Window root = DefaultRootWindow(x_);
    XImage* image = XGetImage(x_, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    unsigned long p = XGetPixel(image, 0, 0);
    *rgb = uint32_t(((p & image->red_mask) >> Shift(image->red_mask)) << 16 |
                    ((p & image->green_mask) >> Shift(image->green_mask)) << 8 |
                    ((p & image->blue_mask) >> Shift(image->blue_mask)));
    XDestroyImage(image);
    return true;
  }

  // The connection itself, for tests that talk X directly.
  XlibDisplay* connection() const { return x_; }

 private:
  static int Shift(unsigned long mask) {
    int s = 0;
    while (mask && !(mask & 1)) {
      mask >>= 1;
      ++s;
    }
    return s;
  }

  XlibDisplay* x_ = nullptr;
};

// Xlib's short macro names would collide with test code.
#undef None
#undef Bool
#undef Status
#undef True
#undef False
#undef Always
