/*
 * Drives and observes another program's window purely through X. Each function takes a display
 * name and builds its own XWindowProbe on it, so no connection or state carries over between
 * calls; without a connection the queries answer false and the input functions do nothing. A
 * caller first gets the window and its screen place from FindTitledWindow, then passes them on to
 * the input functions. Both of those aim through InnermostAt, which turns a window point into a
 * target window and a point local to it.
 */
#include "XMouse.h"

#include <chrono>
#include <thread>

// XFixes before the probe, which drops Xlib's Bool and Status; under the
// probe's names for Xlib's Display and Cursor.
#define Display XlibDisplay
#define Cursor XlibCursor
#include <X11/extensions/Xfixes.h>
#undef Display
#undef Cursor
#include "tests/support/XWindowProbe.h"

namespace {

// The innermost window under the point of the window and the point in it.
Window InnermostAt(XlibDisplay* connection, unsigned long window, int x, int y, int* localX,
                   int* localY) {
  Window target = window;
  // Each pass asks for the child of target under the point and descends into it, at most eight
  // levels. A failed call or no child ends the descent.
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
  // With a child at 10,20 in the window, the point 170,120 becomes 160,100.
  XTranslateCoordinates(connection, window, target, x, y, localX, localY, &ignored);
  return target;
}

}  // namespace

bool FindTitledWindow(const std::string& display, const char* title, unsigned long* window,
                      int* x, int* y) {
  XWindowProbe probe(display);
  if (!probe.connected()) return false;
  XlibDisplay* connection = probe.connection();
  XSync(connection, 0);
  Window rootReturn, parent;
  Window* children = nullptr;
  unsigned int count = 0;
  unsigned long found = 0;
  if (XQueryTree(connection, DefaultRootWindow(connection), &rootReturn, &parent, &children,
                 &count)) {
    // XQueryTree lists children from bottom to top, so of two windows with this title the lower
    // one is taken.
    for (unsigned int i = 0; i < count && !found; ++i) {
      if (probe.Title(children[i]) == title) found = children[i];
    }
    if (children) XFree(children);
  }
  XWindowProbe::Geometry geometry;
  // A window not yet viewable counts as absent, and the outputs stay untouched.
  if (!found || !probe.GetGeometry(found, &geometry) || !geometry.viewable) return false;
  *window = found;
  *x = geometry.x;
  *y = geometry.y;
  return true;
}

bool ScreenPixelAt(const std::string& display, int x, int y, uint32_t* rgb) {
  XWindowProbe probe(display);
  return probe.connected() && probe.ScreenPixel(x, y, rgb);
}

void MovePointerInWindow(const std::string& display, unsigned long window, int x, int y) {
  XWindowProbe probe(display);
  if (!probe.connected()) return;
  int localX = x, localY = y;
  Window target = InnermostAt(probe.connection(), window, x, y, &localX, &localY);
  XWarpPointer(probe.connection(), 0, target, 0, 0, 0, 0, localX, localY);
  XSync(probe.connection(), 0);
}

void ClickInWindow(const std::string& display, unsigned long window, int windowX, int windowY,
                   int x, int y) {
  XWindowProbe probe(display);
  if (!probe.connected()) return;
  XlibDisplay* connection = probe.connection();
  int localX = x, localY = y;
  Window target = InnermostAt(connection, window, x, y, &localX, &localY);
  XWarpPointer(connection, 0, target, 0, 0, 0, 0, localX, localY);
  XSync(connection, 0);
  // XSync waits only for the server; the pause gives the program time to handle the move before
  // the press.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  for (int type : {ButtonPress, ButtonRelease}) {
    XEvent event{};
    event.xbutton.type = type;
    event.xbutton.window = target;
    event.xbutton.root = DefaultRootWindow(connection);
    event.xbutton.x = localX;
    event.xbutton.y = localY;
    // Root coordinates come from the titled window's place: 50 plus 170 gives 220, whatever child
    // is the target.
    event.xbutton.x_root = windowX + x;
    event.xbutton.y_root = windowY + y;
    event.xbutton.button = Button1;
    event.xbutton.same_screen = 1;
    // X reports the button state from just before the event, so only the release carries the mask.
    event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
    XSendEvent(connection, target, 1, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask,
               &event);
    XSync(connection, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
}

// Sizes are compared too, since 2x8 and 4x4 pictures both hold 16 pixels.
bool operator==(const CursorPicture& a, const CursorPicture& b) {
  return a.width == b.width && a.height == b.height && a.hotX == b.hotX && a.hotY == b.hotY &&
         a.argb == b.argb;
}

bool CurrentCursor(const std::string& display, CursorPicture* picture) {
  XWindowProbe probe(display);
  if (!probe.connected()) return false;
  int event = 0, error = 0;
  if (!XFixesQueryExtension(probe.connection(), &event, &error)) return false;
  XFixesCursorImage* image = XFixesGetCursorImage(probe.connection());
  if (!image) return false;
  picture->width = image->width;
  picture->height = image->height;
  picture->hotX = image->xhot;
  picture->hotY = image->yhot;
  // Xlib hands each 32-bit pixel in an unsigned long.
  picture->argb.assign(image->pixels, image->pixels + size_t(image->width) * image->height);
  // The pixels belong to the image, so they are copied out before this.
  XFree(image);
  return true;
}
