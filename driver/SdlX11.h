// What the SDL driver needs of the X11 window system beyond SDL 1.2 itself:
// the window handle, hiding the window, the window manager's maximise, and
// the driver's own window-system messages.
// Kept apart because Xlib's names (Display, Cursor, None) clash with the
// driver's records. Every function does nothing and answers 0 or false when
// SDL's video runs on another back end (the dummy driver) or has no window.
#pragma once

#include <cstdint>

struct SDL_SysWMmsg;

// SDL's top-level (window-manager) window, 0 when SDL gives none.
uintptr_t SdlNativeWindow();

// The file descriptor of SDL's X connection, -1 when SDL gives none.
int SdlConnectionFd();

// Unmaps SDL's top-level window; false when there is none.
bool SdlHideNativeWindow();

// Maps SDL's top-level window (SDL maps it only when it makes it); false
// when there is none.
bool SdlShowNativeWindow();

// Reads one of SDL's raw window-system messages, valid only while SDL
// filters it: true when it reports that the window manager has just put
// the window into its maximised state (it was not maximised before).
bool SdlIsMaximiseNotice(const SDL_SysWMmsg* message);

// Forgets the remembered maximised state (a new window starts unmaximised).
void SdlResetMaximiseState();

// Queues one of the driver's own window-system messages (SDL copies it into
// its queue). Callable from any thread. Answers SDL_PushEvent's result.
int SdlPushWindowMessage(uint32_t window, uint32_t message, uint32_t first, uint32_t second);

// The fields of a window-system message the driver queued itself; false
// for any other message (raw X events).
bool SdlReadWindowMessage(const SDL_SysWMmsg* message, uint32_t* window, uint32_t* messageId,
                          uint32_t* first, uint32_t* second);
