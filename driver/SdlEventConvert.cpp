/*
 * Translates events field by field between SDL's union and the driver's record, which share one
 * type numbering, so both switches test SDL's constants directly. SdlEventFromSdl and
 * SdlEventToSdl keep no state. SdlSynthesiseWindowMessages runs after the first of them and may
 * rewrite the record in place as a window-system message; it compares focus events with g_focused,
 * which SdlResetWindowMessageState clears.
 */
#include "driver/SdlEventConvert.h"

#include <cstring>

#include "driver/SdlX11.h"

namespace {

// SDL keeps key symbols and modifiers in enum fields, but a record may carry
// any 32-bit value; reading or making such a value as the enum would be
// undefined, so it is copied as its bytes.
static_assert(sizeof(SDLKey) == sizeof(uint32_t) && sizeof(SDLMod) == sizeof(uint32_t),
              "SDL's key enums are 32-bit");

// RawValue and SetRawValue move the same 32 bits, so a symbol or modifier outside SDL's enums
// survives a round trip unchanged.
template <typename Enum>
uint32_t RawValue(const Enum& field) {
  uint32_t value;
  std::memcpy(&value, &field, sizeof value);
  return value;
}

template <typename Enum>
void SetRawValue(Enum* field, uint32_t value) {
  std::memcpy(field, &value, sizeof value);
}

// Whether the window has the input focus, as last reported to the game.
bool g_focused = false;

// Only ASCII reaches the record: the low byte of a wider character would
// type another letter (U+0141 as 'A'), and a lone byte above 0x7F is not
// UTF-8 text.
uint8_t Character(uint16_t unicode) { return unicode > 0x7F ? 0 : uint8_t(unicode); }

}  // namespace

// The type is copied first and the switch then fills only the matching part of the record; the
// default case is the one place that takes the type back.
DriverEvent SdlEventFromSdl(const SDL_Event& in) {
  DriverEvent out{};
  out.type = in.type;
  switch (in.type) {
    case SDL_ACTIVEEVENT:
      out.active.gain = in.active.gain;
      out.active.state = in.active.state;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.key.device = in.key.which;
      out.key.state = in.key.state;
      out.key.symbol = RawValue(in.key.keysym.sym);
      out.key.modifiers = RawValue(in.key.keysym.mod);
      out.key.character = Character(in.key.keysym.unicode);
      break;
    case SDL_MOUSEMOTION:
      out.motion.device = in.motion.which;
      out.motion.state = in.motion.state;
      out.motion.x = in.motion.x;
      out.motion.y = in.motion.y;
      out.motion.dx = in.motion.xrel;
      out.motion.dy = in.motion.yrel;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      out.button.device = in.button.which;
      out.button.button = in.button.button == SDL_BUTTON_RIGHT ? 4 : in.button.button;
      out.button.state = in.button.state;
      out.button.x = in.button.x;
      out.button.y = in.button.y;
      break;
    case SDL_JOYAXISMOTION:
      out.joyAxis.device = in.jaxis.which;
      out.joyAxis.axis = in.jaxis.axis;
      out.joyAxis.value = in.jaxis.value;
      break;
    case SDL_JOYBALLMOTION:
      out.joyBall.device = in.jball.which;
      out.joyBall.ball = in.jball.ball;
      out.joyBall.dx = in.jball.xrel;
      out.joyBall.dy = in.jball.yrel;
      break;
    case SDL_JOYHATMOTION:
      out.joyHat.device = in.jhat.which;
      out.joyHat.hat = in.jhat.hat;
      out.joyHat.value = in.jhat.value;
      break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      out.joyButton.device = in.jbutton.which;
      out.joyButton.button = in.jbutton.button;
      out.joyButton.state = in.jbutton.state;
      break;
    // These carry nothing but their type, which is already set. Without the cases they would fall
    // to the default and be lost as type 0.
    case SDL_QUIT:
    case SDL_VIDEOEXPOSE:
      break;
    // SDL's event holds only a pointer to the message, so the four values are copied into the
    // record, which then doesn't depend on that message.
    case SDL_SYSWMEVENT:
      SdlReadWindowMessage(in.syswm.msg, &out.sysWM.window, &out.sysWM.message,
                           &out.sysWM.first, &out.sysWM.second);
      break;
    case SDL_VIDEORESIZE:
      out.resize.width = in.resize.w;
      out.resize.height = in.resize.h;
      break;
    case SDL_USEREVENT:
      out.user.code = in.user.code;
      out.user.data1 = in.user.data1;
      out.user.data2 = in.user.data2;
      break;
    // Of SDL's user range only SDL_USEREVENT (24) is translated; an event of type 25 ends here and
    // becomes type 0.
    default:
      out.type = kEventNone;
      break;
  }
  return out;
}

bool SdlEventToSdl(const DriverEvent& in, SDL_Event* out) {
  // Must come before the cast to uint8_t below: a type of 258 would otherwise narrow to 2 and be
  // queued as a key press. On this return *out is untouched, whereas the window-system case
  // returns false after *out has been overwritten.
  if (in.type >= SDL_NUMEVENTS) return false;
  *out = SDL_Event{};
  out->type = uint8_t(in.type);
  switch (in.type) {
    case SDL_ACTIVEEVENT:
      out->active.gain = in.active.gain;
      out->active.state = in.active.state;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out->key.which = in.key.device;
      out->key.state = in.key.state;
      SetRawValue(&out->key.keysym.sym, in.key.symbol);
      SetRawValue(&out->key.keysym.mod, in.key.modifiers);
      // The same ASCII limit as in the other direction: 0x41 passes as 'A', 0xE9 becomes 0.
      out->key.keysym.unicode = in.key.character < 0x80 ? in.key.character : 0;
      break;
    case SDL_MOUSEMOTION:
      out->motion.which = in.motion.device;
      out->motion.state = in.motion.state;
      out->motion.x = in.motion.x;
      out->motion.y = in.motion.y;
      out->motion.xrel = in.motion.dx;
      out->motion.yrel = in.motion.dy;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      out->button.which = in.button.device;
      out->button.button = in.button.button == 4 ? SDL_BUTTON_RIGHT : in.button.button;
      out->button.state = in.button.state;
      out->button.x = in.button.x;
      out->button.y = in.button.y;
      break;
    case SDL_JOYAXISMOTION:
      out->jaxis.which = in.joyAxis.device;
      out->jaxis.axis = in.joyAxis.axis;
      out->jaxis.value = in.joyAxis.value;
      break;
    case SDL_JOYBALLMOTION:
      out->jball.which = in.joyBall.device;
      out->jball.ball = in.joyBall.ball;
      out->jball.xrel = in.joyBall.dx;
      out->jball.yrel = in.joyBall.dy;
      break;
    case SDL_JOYHATMOTION:
      out->jhat.which = in.joyHat.device;
      out->jhat.hat = in.joyHat.hat;
      out->jhat.value = in.joyHat.value;
      break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      out->jbutton.which = in.joyButton.device;
      out->jbutton.button = in.joyButton.button;
      out->jbutton.state = in.joyButton.state;
      break;
    case SDL_SYSWMEVENT:
      return false;  // queued with SdlPushWindowMessage
    case SDL_VIDEORESIZE:
      out->resize.w = in.resize.width;
      out->resize.h = in.resize.height;
      break;
    case SDL_USEREVENT:
      out->user.code = in.user.code;
      out->user.data1 = in.user.data1;
      out->user.data2 = in.user.data2;
      break;
    // Quit, expose and the remaining types below 32 need only the type set above, so they still
    // count as converted.
    default:
      break;
  }
  return true;
}

// Meant to run once per event, as it is taken from the queue. A second run on the same focus event
// would find g_focused already updated and leave the event as a plain activation record.
void SdlSynthesiseWindowMessages(DriverEvent* event, uint32_t window, bool fullScreen) {
  // One activation event can carry several state bits. If the input focus bit is among them and
  // the focus changed, the whole record is replaced and the other bits go with it.
  if (event->type == kEventActive && (event->active.state & SDL_APPINPUTFOCUS)) {
    bool gained = event->active.gain != 0;
    // Starting from no focus, gains of 1, 1, 0 give message 134 with 1, an unchanged activation
    // record, then 134 with 0. A loss reported before any gain is also no change.
    if (gained == g_focused) return;  // no change: stays an activation record
    g_focused = gained;
    DriverEvent m{};
    m.type = kEventSysWM;
    m.sysWM.window = window;
    m.sysWM.message = kMessageActivate;
    m.sysWM.first = gained ? 1 : 0;
    *event = m;
    return;
  }
  // KMOD_ALT covers both Alt keys. Only the press is replaced, so the release of Enter still
  // arrives as an ordinary key record; in full screen the press stays a key record too.
  if (event->type == kEventKeyDown && !fullScreen && (event->key.modifiers & KMOD_ALT) &&
      (event->key.symbol == SDLK_RETURN || event->key.symbol == SDLK_KP_ENTER)) {
    DriverEvent m{};
    m.type = kEventSysWM;
    m.sysWM.window = window;
    m.sysWM.message = kMessageSysCommand;
    m.sysWM.first = kSysCommandMaximize;
    *event = m;
  }
}

// If g_focused stayed true from an earlier platform, the first focus gain of the new one would
// look like no change and no message 134 would be made for it.
void SdlResetWindowMessageState() { g_focused = false; }
