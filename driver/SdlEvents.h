// Parts of the SDL driver's event side that its start-up and display use.
#pragma once

#include "driver/PlatformDriver.h"

// The input settings a new SDL video needs: the system cursor shown, SDL's
// window-system events on (read only by the driver's filter), unicode
// translation, key repeat 500/30 ms, and the driver's event filter. SDL
// resets them whenever its video starts.
void SdlStartEvents();

// Fills CreateCursor, FreeCursor, SetCursor and ShowCursor.
void SdlFillCursorSlots(PlatformDriverOps& ops);

// Called before SDL's video stops: SDL frees its current cursor itself and
// the window-system cursors die with the video, so every live cursor gives
// its SDL cursor back now; the records stay valid (FreeCursor deletes them,
// SetCursor ignores them).
void SdlReleaseCursors();
