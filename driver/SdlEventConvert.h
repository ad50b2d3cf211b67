// Conversion between SDL 1.2 events and the driver's event records.
#pragma once

#include <SDL.h>

#include "driver/PlatformDriver.h"

// The driver record of an SDL event: SDL's numbering and fields, the right
// mouse button 3 as 4, a key's character the low byte of its unicode value
// (0 above 0xFF, so no other letter is typed). A window-system event gives
// the fields of a message the driver queued itself (SdlPushWindowMessage),
// zero fields for any other. Unknown types give type 0.
DriverEvent SdlEventFromSdl(const SDL_Event& event);

// The SDL event of a driver record: button 4 as 3, a character below 0x80 as
// unicode (else 0). False for a window-system record (its message needs
// SdlPushWindowMessage) and for a type SDL cannot queue (32 and above).
bool SdlEventToSdl(const DriverEvent& event, SDL_Event* out);

// Turns what the game reads as window-system messages into them, for an
// event just taken from SDL: a change of input focus becomes message 134
// (first parameter 0 lost, 1 gained) and Alt+Enter in a window becomes the
// maximise command (274, 0xF030). Other events are left as they are.
// `window` is the display's handle, `fullScreen` its mode.
void SdlSynthesiseWindowMessages(DriverEvent* event, uint32_t window, bool fullScreen);

// A new platform starts without input focus.
void SdlResetWindowMessageState();
