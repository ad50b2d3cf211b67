/*
 * Looks through SDL's window information to the Xlib display and window beneath, and falls back to
 * 0, -1 or false where that route is closed. The information is fetched afresh for each request,
 * so no handle outlives a change of window. One value is remembered between calls, whether the
 * window was last seen maximised, which turns a series of property changes into a single notice.
 * The driver's own messages make a round trip: one function packs four 32-bit values into an X
 * client message on SDL's queue, and its counterpart checks the mark and unpacks them.
 */
#include "driver/SdlX11.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

namespace {

// The result of the last _NET_WM_STATE reading. A notice is a rise from false to true, so a stale
// true would swallow the first maximise of a new window.
bool g_maximised = false;

// SDL's window information, asked for as a 1.2.9 client.
bool WindowInfo(SDL_SysWMinfo* info) {
  *info = SDL_SysWMinfo{};
  // SDL checks the caller's version before filling the record, so it must be set after the
  // clearing above.
  info->version.major = 1;
  info->version.minor = 2;
  info->version.patch = 9;
  return SDL_GetWMInfo(info) > 0;
}

#if defined(SDL_VIDEO_DRIVER_X11)
// Asks for the window as well as the display; the connection's descriptor needs the display alone.
bool X11Info(SDL_SysWMinfo* info) {
  return WindowInfo(info) && info->subsystem == SDL_SYSWM_X11 && info->info.x11.display &&
         info->info.x11.wmwindow;
}

// True when the window's _NET_WM_STATE lists a maximised state.
bool ReadMaximised(::Display* display, Window window) {
  // True means "only if it exists": an atom nobody has interned comes back as None instead of
  // being created.
  Atom state = XInternAtom(display, "_NET_WM_STATE", True);
  Atom vertical = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", True);
  Atom horizontal = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", True);
  if (state == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // Reads at most 64 atoms from the start of the property and leaves the property in place.
  if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count,
                         &after, &data) != Success) {
    return false;
  }
  bool maximised = false;
  // A window without the property also answers Success, with type None, so type and format are
  // checked before the bytes are taken as atoms. Xlib delivers format 32 items as longs, the size
  // of Atom, even where a long has 64 bits.
  if (data && type == XA_ATOM && format == 32) {
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count; ++i) {
      // One direction is enough to count as maximised. The None tests keep an atom that does not
      // exist from matching a zero entry.
      if ((vertical != None && atoms[i] == vertical) ||
          (horizontal != None && atoms[i] == horizontal)) {
        maximised = true;
      }
    }
  }
  if (data) XFree(data);
  return maximised;
}
#endif

}  // namespace

int SdlConnectionFd() {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  if (WindowInfo(&info) && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display)
    return ConnectionNumber(info.info.x11.display);
#endif
  return -1;
}

uintptr_t SdlNativeWindow() {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  if (X11Info(&info)) return uintptr_t(info.info.x11.wmwindow);
#endif
  return 0;
}

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// Runs one Xlib call on SDL's window under SDL's display lock, then waits
// for the server; false without an X11 window.
template <typename Call>
bool OnSdlWindow(Call call) {
  SDL_SysWMinfo info;
  if (!X11Info(&info)) return false;
  if (info.info.x11.lock_func) info.info.x11.lock_func();
  call(info.info.x11.display, info.info.x11.wmwindow);
  // False keeps the events already queued, so SDL still receives those this call brings about.
  XSync(info.info.x11.display, False);
  if (info.info.x11.unlock_func) info.info.x11.unlock_func();
  return true;
}

}  // namespace
#endif

bool SdlHideNativeWindow() {
#if defined(SDL_VIDEO_DRIVER_X11)
  return OnSdlWindow([](::Display* d, Window w) { XUnmapWindow(d, w); });
#else
  return false;
#endif
}

bool SdlShowNativeWindow() {
#if defined(SDL_VIDEO_DRIVER_X11)
  // Raises the window as well, so it does not reappear beneath others.
  return OnSdlWindow([](::Display* d, Window w) { XMapRaised(d, w); });
#else
  return false;
#endif
}

// Cheap tests come first; the server is asked for the state only once window and atom match. Going
// from normal to maximised answers true, a further change while maximised false, and a return to
// normal false, after which the next maximise answers true again.
bool SdlIsMaximiseNotice(const SDL_SysWMmsg* message) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!message || message->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& event = message->event.xevent;
  if (event.type != PropertyNotify) return false;
  SDL_SysWMinfo info;
  if (!X11Info(&info)) return false;
  ::Display* display = info.info.x11.display;
  if (event.xproperty.display != display || event.xproperty.window != info.info.x11.wmwindow)
    return false;
  Atom state = XInternAtom(display, "_NET_WM_STATE", True);
  if (state == None || event.xproperty.atom != state) return false;
  bool was = g_maximised;
  g_maximised = ReadMaximised(display, info.info.x11.wmwindow);
  return g_maximised && !was;
#else
  (void)message;
  return false;
#endif
}

void SdlResetMaximiseState() { g_maximised = false; }

namespace {

// The driver's own window-system messages travel as X client messages of
// no message type, marked in their first word.
constexpr long kOwnMessageMark = 0x51564D53;

}  // namespace

int SdlPushWindowMessage(uint32_t window, uint32_t message, uint32_t first, uint32_t second) {
  SDL_SysWMmsg m;
  std::memset(&m, 0, sizeof m);
  SDL_VERSION(&m.version);
#if defined(SDL_VIDEO_DRIVER_X11)
  m.subsystem = SDL_SYSWM_X11;
  XClientMessageEvent& c = m.event.xevent.xclient;
  // Every member of the XEvent union begins with the type, so this also sets the type of the event
  // as a whole.
  c.type = ClientMessage;
  c.window = Window(window);
  c.message_type = None;
  c.format = 32;
  c.data.l[0] = kOwnMessageMark;
  // Where long has 32 bits a value such as 0xFFFFFFFF is held as -1, and the cast back to uint32_t
  // on reading restores it.
  c.data.l[1] = long(message);
  c.data.l[2] = long(first);
  c.data.l[3] = long(second);
#else
  (void)window;
  (void)message;
  (void)first;
  (void)second;
  // The same value SDL_PushEvent answers on failure, so callers need one test.
  return -1;
#endif
  SDL_Event event;
  std::memset(&event, 0, sizeof event);
  event.type = SDL_SYSWMEVENT;
  event.syswm.msg = &m;
  // SDL copies the message into its queue.
  return SDL_PushEvent(&event);
}

bool SdlReadWindowMessage(const SDL_SysWMmsg* m, uint32_t* window, uint32_t* message,
                          uint32_t* first, uint32_t* second) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!m || m->subsystem != SDL_SYSWM_X11) return false;
  const XClientMessageEvent& c = m->event.xevent.xclient;
  // The outputs are written only after all these tests pass; on false the caller's variables keep
  // their values.
  if (c.type != ClientMessage || c.message_type != None || c.format != 32 ||
      c.data.l[0] != kOwnMessageMark) {
    return false;
  }
  *window = uint32_t(c.window);
  *message = uint32_t(c.data.l[1]);
  *first = uint32_t(c.data.l[2]);
  *second = uint32_t(c.data.l[3]);
  return true;
#else
  (void)m;
  (void)window;
  (void)message;
  (void)first;
  (void)second;
  return false;
#endif
}
