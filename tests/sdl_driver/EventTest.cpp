// Events: SDL events in, driver records out, and back; the window-system
// messages the driver makes; hooks; keyboard, mouse and cursors.
#include <string>
#include <vector>

#include "DriverFixture.h"

namespace {

// All other fields start at zero, so a test only sets what it compares.
SDL_Event Sdl(Uint8 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// The pressed state follows from the type, so the two cannot disagree. The scancode is an
// arbitrary fixed value that no test here compares.
SDL_Event SdlKey(Uint8 type, SDLKey sym, SDLMod mod, Uint16 unicode) {
  SDL_Event e = Sdl(type);
  e.key.which = 0;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = 38;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  e.key.keysym.unicode = unicode;
  return e;
}

SDL_Event SdlButton(Uint8 type, Uint8 button, Uint16 x, Uint16 y) {
  SDL_Event e = Sdl(type);
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// A gain of 1 means gained and 0 lost, and state is a bit set of the kinds of focus concerned, so
// one event can report several at once.
SDL_Event SdlActive(Uint8 gain, Uint8 state) {
  SDL_Event e = Sdl(SDL_ACTIVEEVENT);
  e.active.gain = gain;
  e.active.state = state;
  return e;
}

// Sends one SDL event through the queue and returns the driver's record of it. The queue must be
// empty beforehand, because WaitEvent hands out the oldest event. EXPECT is used because ASSERT
// cannot return from a function with a result.
DriverEvent Through(const SDL_Event& in) {
  SDL_Event copy = in;
  EXPECT_EQ(SDL_PushEvent(&copy), 0);
  DriverEvent out{};
  EXPECT_EQ(PlatformDriver::WaitEvent(&out), 1);
  return out;
}

using DriverEvents = StartedDriver;

TEST_F(DriverEvents, SdlEventsBecomeDriverRecords) {
  // Keys: the character is the unicode value when it is ASCII, else nothing.
  struct KeyCase {
    Uint16 unicode;
    uint8_t character;
  } keys[] = {{'a', 'a'}, {0x7F, 0x7F}, {0x80, 0}, {0xE9, 0}, {0x141, 0}, {0x20AC, 0}, {0, 0}};
  // 0x7F is the last value that passes and 0x80 the first that does not. 0x141 would turn into 'A'
  // (0x41) if it were merely cut to a byte instead of being dropped.
  for (const KeyCase& c : keys) {
    SCOPED_TRACE(c.unicode);
    DriverEvent e = Through(SdlKey(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT, c.unicode));
    EXPECT_EQ(e.type, kEventKeyDown);
    EXPECT_EQ(e.key.state, SDL_PRESSED);
    EXPECT_EQ(e.key.symbol, uint32_t(SDLK_a));
    EXPECT_EQ(e.key.modifiers, uint32_t(KMOD_LSHIFT));
    EXPECT_EQ(e.key.character, c.character);
  }
  DriverEvent up = Through(SdlKey(SDL_KEYUP, SDLK_z, KMOD_NONE, 'z'));
  EXPECT_EQ(up.type, kEventKeyUp);
  EXPECT_EQ(up.key.character, 'z');

  // Buttons: the right button 3 is 4, like the wheel's step up.
  struct ButtonCase {
    Uint8 type, sdl, driver;
  } buttons[] = {{SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1},
                 {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 2},
                 {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 4},
                 {SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 4},
                 {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP, 4},
                 {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELDOWN, 5}};
  for (const ButtonCase& c : buttons) {
    SCOPED_TRACE(int(c.sdl));
    DriverEvent e = Through(SdlButton(c.type, c.sdl, 640, 480));
    EXPECT_EQ(e.type, c.type);
    // A record with button 4 does not say whether it was the right button or the wheel, so code
    // reading it cannot tell them apart.
    EXPECT_EQ(e.button.button, c.driver);
    EXPECT_EQ(e.button.x, 640);
    EXPECT_EQ(e.button.y, 480);
  }

  SDL_Event motion = Sdl(SDL_MOUSEMOTION);
  motion.motion.state = SDL_BUTTON(1);
  motion.motion.x = 799;
  motion.motion.y = 599;
  // A negative step checks that the sign survives the conversion.
  motion.motion.xrel = -3;
  motion.motion.yrel = 4;
  DriverEvent m = Through(motion);
  EXPECT_EQ(m.type, kEventMouseMotion);
  EXPECT_EQ(m.motion.state, 1);
  EXPECT_EQ(m.motion.x, 799);
  EXPECT_EQ(m.motion.dx, -3);
  EXPECT_EQ(m.motion.dy, 4);

  SDL_Event axis = Sdl(SDL_JOYAXISMOTION);
  axis.jaxis.which = 1;
  axis.jaxis.axis = 2;
  // The lowest 16-bit value would come out positive if the field were widened without its sign.
  axis.jaxis.value = -32768;
  DriverEvent a = Through(axis);
  EXPECT_EQ(a.type, kEventJoyAxis);
  EXPECT_EQ(a.joyAxis.axis, 2);
  EXPECT_EQ(a.joyAxis.value, -32768);

  SDL_Event resize = Sdl(SDL_VIDEORESIZE);
  resize.resize.w = 1024;
  resize.resize.h = 768;
  DriverEvent r = Through(resize);
  EXPECT_EQ(r.type, kEventResize);
  EXPECT_EQ(r.resize.width, 1024);

  // Only the address of this variable travels through the queue; its value is not read.
  int payload = 0;
  SDL_Event user = Sdl(SDL_USEREVENT);
  user.user.code = 1;
  user.user.data1 = &payload;
  DriverEvent u = Through(user);
  EXPECT_EQ(u.type, kEventUser);
  EXPECT_EQ(u.user.code, 1);
  EXPECT_EQ(u.user.data1, &payload);

  EXPECT_EQ(Through(Sdl(SDL_QUIT)).type, kEventQuit);
  EXPECT_EQ(Through(Sdl(SDL_VIDEOEXPOSE)).type, kEventExpose);
  // Types SDL reserves, and its further user types, are no driver event.
  EXPECT_EQ(Through(Sdl(SDL_EVENT_RESERVEDA)).type, kEventNone);
  EXPECT_EQ(Through(Sdl(SDL_USEREVENT + 1)).type, kEventNone);
  // Mouse focus is an activation record, not a window-system message.
  DriverEvent f = Through(SdlActive(1, SDL_APPMOUSEFOCUS));
  EXPECT_EQ(f.type, kEventActive);
  EXPECT_EQ(f.active.gain, 1);
  EXPECT_EQ(f.active.state, SDL_APPMOUSEFOCUS);
}

// The driver remembers whether it has the input focus, and only a change of it becomes the
// activation message. Everything else stays a plain activation record. The message carries the
// window of the open display, so one is opened first.
TEST_F(DriverEvents, FocusChangesBecomeTheActivationMessage) {
  Display* d = PlatformDriver::OpenDisplay(800, 600, 32, 2);
  ASSERT_NE(d, nullptr);
  struct Case {
    SDL_Event in;
    uint32_t type;
    // 1 when the focus was gained and 0 when it was lost; not compared for plain records.
    uint32_t first;  // for type 13
  } cases[] = {
      {SdlActive(1, SDL_APPACTIVE), kEventActive, 0},         // no focus involved
      {SdlActive(1, SDL_APPINPUTFOCUS), kEventSysWM, 1},      // gained
      {SdlActive(1, SDL_APPINPUTFOCUS), kEventActive, 0},     // no change
      {SdlActive(0, SDL_APPACTIVE | SDL_APPINPUTFOCUS), kEventSysWM, 0},  // iconified
      {SdlActive(0, SDL_APPINPUTFOCUS), kEventActive, 0},
      {SdlActive(1, SDL_APPACTIVE), kEventActive, 0},
      {SdlActive(1, SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS), kEventSysWM, 1},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(i++);
    // The order of the cases matters, as each starts from the focus the one before left behind.
    // The third repeats the gain of the second and so changes nothing, and the last gains again
    // what the fourth lost.
    DriverEvent e = Through(c.in);
    ASSERT_EQ(e.type, c.type);
    if (c.type == kEventSysWM) {
      EXPECT_EQ(e.sysWM.message, kMessageActivate);
      EXPECT_EQ(e.sysWM.first, c.first);
      EXPECT_EQ(e.sysWM.window, uint32_t(d->window));
    }
  }
}

// The command needs a key press, Return or the keypad's Enter, and either Alt key; a further
// modifier such as Shift does not prevent it. The release stays a key event, so a program can see
// a key go up whose press arrived as a command.
TEST_F(DriverEvents, AltEnterInAWindowIsTheMaximiseCommand) {
  Display* d = PlatformDriver::OpenDisplay(800, 600, 32, 2);
  ASSERT_NE(d, nullptr);
  struct Case {
    SDLKey sym;
    SDLMod mod;
    Uint8 type;
    bool maximise;
  } cases[] = {
      {SDLK_RETURN, KMOD_LALT, SDL_KEYDOWN, true},
      {SDLK_KP_ENTER, KMOD_RALT, SDL_KEYDOWN, true},
      {SDLK_RETURN, SDLMod(KMOD_LALT | KMOD_LSHIFT), SDL_KEYDOWN, true},
      {SDLK_RETURN, KMOD_NONE, SDL_KEYDOWN, false},
      {SDLK_RETURN, KMOD_LCTRL, SDL_KEYDOWN, false},
      {SDLK_a, KMOD_LALT, SDL_KEYDOWN, false},
      {SDLK_RETURN, KMOD_LALT, SDL_KEYUP, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sym) + " " + std::to_string(c.mod));
    DriverEvent e = Through(SdlKey(c.type, c.sym, c.mod, '\r'));
    if (c.maximise) {
      ASSERT_EQ(e.type, kEventSysWM);
      EXPECT_EQ(e.sysWM.message, kMessageSysCommand);
      EXPECT_EQ(e.sysWM.first, kSysCommandMaximize);
    } else {
      EXPECT_EQ(e.type, c.type);
    }
  }
  // In full screen there is nothing to maximise: the key stays a key.
  PlatformDriver::SetDisplayMode(d, 1);
  // Without a screen the switch has failed, and the key check below would prove nothing about full
  // screen.
  ASSERT_NE(d->sdlScreen, nullptr);
  EXPECT_EQ(Through(SdlKey(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, '\r')).type, kEventKeyDown);
}

// The opposite direction of the conversion: records are pushed through the driver and then read
// from SDL's own queue, so a mistake cannot be cancelled out by converting back.
TEST_F(DriverEvents, PushedRecordsReachSdlConverted) {
  struct Case {
    DriverEvent in;
    const char* name;
  };
  DriverEvent right{};
  right.type = kEventMouseButtonDown;
  // Driver button 4 stands for two SDL buttons, and going back it becomes the right one, not the
  // wheel.
  right.button.button = 4;
  right.button.x = 12;
  DriverEvent middle = right;
  middle.button.button = 2;
  DriverEvent ascii{};
  ascii.type = kEventKeyDown;
  ascii.key.symbol = SDLK_a;
  ascii.key.character = 'A';
  DriverEvent latin = ascii;
  latin.key.character = 0xE9;
  DriverEvent active{};
  active.type = kEventActive;
  active.active.gain = 1;
  active.active.state = SDL_APPMOUSEFOCUS;

  const DriverEvent in[] = {right, middle, ascii, latin, active};
  for (const DriverEvent& e : in) ASSERT_EQ(PlatformDriver::PushEvent(&e), 0);
  SDL_Event out[8];
  // Room for eight leaves space for an unexpected extra event to show up. Reading also removes the
  // five, so the WaitEvent calls below see only what is pushed after this.
  ASSERT_EQ(SDL_PeepEvents(out, 8, SDL_GETEVENT, SDL_ALLEVENTS), 5);
  EXPECT_EQ(out[0].type, SDL_MOUSEBUTTONDOWN);
  EXPECT_EQ(out[0].button.button, SDL_BUTTON_RIGHT);
  EXPECT_EQ(out[0].button.x, 12);
  EXPECT_EQ(out[1].button.button, SDL_BUTTON_MIDDLE);
  EXPECT_EQ(out[2].key.keysym.unicode, 'A');
  EXPECT_EQ(out[2].key.keysym.sym, SDLK_a);
  EXPECT_EQ(out[3].key.keysym.unicode, 0);  // only ASCII goes back as unicode
  EXPECT_EQ(out[4].active.state, SDL_APPMOUSEFOCUS);

  // A window-system record comes back whole.
  DriverEvent message{};
  message.type = kEventSysWM;
  // The fields are the window, the message and its two values, all different so that a swap would
  // be noticed.
  message.sysWM = {77, kMessageSysCommand, kSysCommandMaximize, 5};
  ASSERT_EQ(PlatformDriver::PushEvent(&message), 0);
  DriverEvent back{};
  ASSERT_EQ(PlatformDriver::WaitEvent(&back), 1);
  EXPECT_EQ(back.type, kEventSysWM);
  EXPECT_EQ(back.sysWM.window, 77u);
  EXPECT_EQ(back.sysWM.message, kMessageSysCommand);
  EXPECT_EQ(back.sysWM.first, kSysCommandMaximize);
  EXPECT_EQ(back.sysWM.second, 5u);

  // Symbols and modifiers SDL has no name for travel unchanged.
  DriverEvent unnamed = ascii;
  // 100000 does not fit in 16 bits and would come back as 34464 if it were cut to them.
  unnamed.key.symbol = 100000;
  // Both bits lie above the low 16, so cutting this value to 16 bits would leave 0.
  unnamed.key.modifiers = 0x00120000;
  ASSERT_EQ(PlatformDriver::PushEvent(&unnamed), 0);
  ASSERT_EQ(PlatformDriver::WaitEvent(&back), 1);
  EXPECT_EQ(back.type, kEventKeyDown);
  EXPECT_EQ(back.key.symbol, 100000u);
  EXPECT_EQ(back.key.modifiers, 0x00120000u);

  // What SDL cannot queue is refused.
  DriverEvent bad{};
  // SDL keeps the type in one byte, where 300 would turn into 44, so the push has to be refused
  // rather than shortened.
  bad.type = 300;
  EXPECT_EQ(PlatformDriver::PushEvent(&bad), -1);
  EXPECT_EQ(PlatformDriver::PushEvent(nullptr), -1);
  // The failure values differ: WaitEvent answers 0 and PushEvent -1.
  EXPECT_EQ(PlatformDriver::WaitEvent(nullptr), 0);
}

TEST_F(DriverEvents, AFullQueueRefusesThePush) {
  DriverEvent e{};
  e.type = kEventUser;
  // The queue's capacity is not assumed. The limit of 1000 only ends the loop if the queue were
  // never to fill up.
  int accepted = 0;
  while (PlatformDriver::PushEvent(&e) == 0 && accepted < 1000) ++accepted;
  EXPECT_LT(accepted, 1000);
  EXPECT_EQ(PlatformDriver::PushEvent(&e), -1);
  DriverEvent buffer[10];
  // Events are taken out in batches of at most ten until none come. The total must equal the
  // accepted pushes, so none of those was lost and no refused one was queued.
  int drained = 0, n;
  while ((n = PlatformDriver::PeepEvents(buffer, 10, 2, 24)) > 0) drained += n;
  EXPECT_EQ(drained, accepted);
}

// Hooks are plain functions that cannot capture a local list, so they reach it through this
// pointer. It must be set before any hook runs.
std::vector<std::string>* g_seen = nullptr;
// Each hook notes its letter and the event type: a mouse press, type 5, leaves "A5", which shows
// both who was called and in what order.
void HookA(DriverEvent* e) { g_seen->push_back("A" + std::to_string(e->type)); }
void HookB(DriverEvent* e) { g_seen->push_back("B" + std::to_string(e->type)); }
void HookC(DriverEvent* e) { g_seen->push_back("C" + std::to_string(e->type)); }

TEST_F(DriverEvents, HooksSeeEveryEventAndSdlQueuesNone) {
  std::vector<std::string> seen;
  g_seen = &seen;
  int argument = 0;
  // Adding a hook answers how many there are now. A null hook is not added, so that call answers
  // the unchanged 3.
  EXPECT_EQ(ops().AddEventHook(HookA, &argument), 1);
  EXPECT_EQ(ops().AddEventHook(HookB, nullptr), 2);
  EXPECT_EQ(ops().AddEventHook(HookC, nullptr), 3);
  EXPECT_EQ(ops().AddEventHook(nullptr, nullptr), 3);
  // The filter is called directly because its result is what matters: 1 lets SDL queue the event
  // and 0 drops it. Hooks run in the order they were added.
  SDL_EventFilter filter = SDL_GetEventFilter();
  ASSERT_NE(filter, nullptr);
  // SDL asks the filter before it queues an event of its own.
  SDL_Event button = SdlButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
  EXPECT_EQ(filter(&button), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"A5", "B5", "C5"}));

  // Positions count from 1, and the removals build on each other: 2 takes out B, 9 takes the last
  // one, which is now C, 0 takes none, and 1024 is again past the end and takes A.
  struct Case {
    int index;
    std::vector<std::string> after;
  } removals[] = {
      {2, {"A5", "C5"}},  // the second hook
      {9, {"A5"}},        // past the end: the last one
      {0, {"A5"}},        // no such position: nothing
      {1024, {}},
  };
  for (const Case& c : removals) {
    SCOPED_TRACE(c.index);
    ops().RemoveEventHook(c.index);
    // The notes of the previous round are cleared, while the hooks themselves stay as they are.
    seen.clear();
    EXPECT_EQ(filter(&button), 0);  // dropped, even with no hook left
    EXPECT_EQ(seen, c.after);
  }
  // The list is a local that ends with this test, so the global must not go on pointing to it.
  g_seen = nullptr;
}

// Unlike after the removals above, a driver that has not been given a hook since its start lets
// ordinary events into the queue. SDL's raw window messages are held back, so the window-system
// records a program reads are those made by the driver or pushed to it.
TEST_F(DriverEvents, WithoutHooksOnlySdlsOwnWindowMessagesAreDropped) {
  SDL_EventFilter filter = SDL_GetEventFilter();
  ASSERT_NE(filter, nullptr);
  SDL_Event key = SdlKey(SDL_KEYDOWN, SDLK_a, KMOD_NONE, 'a');
  EXPECT_EQ(filter(&key), 1);
  SDL_Event raw = Sdl(SDL_SYSWMEVENT);
  // The filter has to decide by the type alone, as there is no message to look at.
  raw.syswm.msg = nullptr;
  EXPECT_EQ(filter(&raw), 0);
}

TEST_F(DriverEvents, MouseAndKeyboardState) {
  Display* d = PlatformDriver::OpenDisplay(800, 600, 32, 2);
  ASSERT_NE(d, nullptr);
  PlatformDriver::WarpMouse(400, 300);
  // The events are pumped so that the warp has reached the mouse state before it is read.
  SDL_PumpEvents();
  // Starting at -1 makes an output that was not written show up.
  int x = -1, y = -1;
  EXPECT_EQ(PlatformDriver::GetMouseState(&x, &y), 0);
  EXPECT_EQ(x, 400);
  EXPECT_EQ(y, 300);
  EXPECT_EQ(PlatformDriver::GetMouseState(nullptr, nullptr), 0);
  int count = 0;
  const uint8_t* keys = ops().GetKeyState(&count);
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(count, int(SDLK_LAST));
  // The count may be left out, and the same key array is answered each time, not a new copy.
  EXPECT_EQ(ops().GetKeyState(nullptr), keys);
  SDL_SetModState(KMOD_LCTRL);
  EXPECT_EQ(ops().GetModState(), uint32_t(KMOD_LCTRL));
  // The modifier state belongs to SDL, not to this test, so it is put back.
  SDL_SetModState(KMOD_NONE);
}

TEST_F(DriverEvents, CursorsAreMadeShownAndFreed) {
  Display* d = PlatformDriver::OpenDisplay(800, 600, 32, 2);
  ASSERT_NE(d, nullptr);
  // One bit per pixel: 16 columns take 2 bytes a row, for 16 rows.
  uint8_t data[2 * 16] = {}, mask[2 * 16];
  for (uint8_t& m : mask) m = 0xFF;
  DriverCursor* c = PlatformDriver::CreateCursor(data, mask, 16, 16, 3, 5);
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c->native, nullptr);
  EXPECT_EQ(c->width, 16.0f);
  EXPECT_EQ(c->height, 16.0f);
  EXPECT_EQ(c->hotX, 3);
  EXPECT_EQ(c->hotY, 5);
  // The record points to the native cursor's own bits, so this pointer must not be used after
  // FreeCursor.
  EXPECT_EQ(c->data, c->native->data);
  PlatformDriver::SetCursor(c);
  EXPECT_EQ(SDL_GetCursor(), c->native);
  // A null cursor is ignored and the one shown stays.
  PlatformDriver::SetCursor(nullptr);
  EXPECT_EQ(SDL_GetCursor(), c->native);
  // Freeing the shown cursor lets SDL fall back to its own first.
  PlatformDriver::FreeCursor(c);
  EXPECT_NE(SDL_GetCursor(), nullptr);

  // Each row breaks one rule: both bit arrays are required, the size must not be zero, and the hot
  // spot must lie inside, so for a width of 16 it runs from 0 to 15.
  struct Bad {
    const uint8_t *data, *mask;
    int w, h, hx, hy;
  } bad[] = {{nullptr, mask, 16, 16, 0, 0},
             {data, nullptr, 16, 16, 0, 0},
             {data, mask, 16, 16, 16, 0},
             {data, mask, 16, 16, -1, 0},
             {data, mask, 0, 16, 0, 0},
             {data, mask, 16, 0, 0, 0}};
  for (const Bad& b : bad) {
    EXPECT_EQ(PlatformDriver::CreateCursor(b.data, b.mask, b.w, b.h, b.hx, b.hy), nullptr);
  }
  PlatformDriver::FreeCursor(nullptr);

  // The answer is the state before the call. -1 only asks: it answers 0 after the hiding, and the
  // last call still finds 0, so asking changed nothing.
  EXPECT_EQ(PlatformDriver::ShowCursor(0), 1);
  EXPECT_EQ(PlatformDriver::ShowCursor(-1), 0);
  EXPECT_EQ(PlatformDriver::ShowCursor(1), 0);
}

// Closing the display ends the video but not the cursors made under it. They may still be set and
// freed without it, while making a new one fails until a display is open again.
TEST_F(DriverEvents, CursorsOutliveTheVideo) {
  Display* d = PlatformDriver::OpenDisplay(800, 600, 32, 2);
  ASSERT_NE(d, nullptr);
  uint8_t data[16] = {}, mask[16] = {};
  DriverCursor* shown = PlatformDriver::CreateCursor(data, mask, 8, 16, 0, 0);
  DriverCursor* kept = PlatformDriver::CreateCursor(data, mask, 8, 16, 0, 0);
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(kept, nullptr);
  PlatformDriver::SetCursor(shown);
  // The shown cursor is still selected when the video goes, which is the harder case for freeing
  // it later.
  ops().CloseDisplay(d);
  PlatformDriver::SetCursor(kept);
  PlatformDriver::FreeCursor(shown);
  EXPECT_EQ(PlatformDriver::CreateCursor(data, mask, 8, 16, 0, 0), nullptr);  // no video
  ASSERT_NE(PlatformDriver::OpenDisplay(800, 600, 32, 2), nullptr);
  // The cursor made under the first display is used with the second one before it is freed.
  PlatformDriver::SetCursor(kept);
  PlatformDriver::FreeCursor(kept);
}

// A plain TEST without the fixture, so Init has not run for it. Each call reports failure in its
// own way, 0, -1 or null, and none of them may depend on a queue or video being there.
TEST(DriverEventsUnstarted, QueueOperationsFailQuietly) {
  DriverEvent e{};
  e.type = kEventUser;
  EXPECT_EQ(PlatformDriver::WaitEvent(&e), 0);
  EXPECT_EQ(PlatformDriver::PushEvent(&e), -1);
  DriverEvent buffer[4];
  EXPECT_EQ(PlatformDriver::PeepEvents(buffer, 4, 2, 24), 0);
  uint8_t data[16] = {}, mask[16] = {};
  EXPECT_EQ(PlatformDriver::CreateCursor(data, mask, 8, 16, 0, 0), nullptr);
}

}  // namespace
