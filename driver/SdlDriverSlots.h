// Internal to the SDL driver: each concern fills its own slots of the table.
#pragma once

#include "driver/PlatformDriver.h"

void SdlFillDisplaySlots(PlatformDriverOps& ops);  // start-up, display, ticks, timers
void SdlFillSurfaceSlots(PlatformDriverOps& ops);  // surfaces, images, drawing
void SdlFillEventSlots(PlatformDriverOps& ops);    // events, input state, cursors

// A new descriptor over an SDL surface (references 1, the caller's; fields
// copied from the surface); null for null. Released with FreeSurface; see
// driver/SdlSurfaces.h for the reference rule.
DriverSurface* SdlWrapSurface(SDL_Surface* surface);

// Takes the SDL surface away from a descriptor that other holders still
// have (the screen, when a mode set replaces it): the descriptor keeps
// counting its holders without a surface, and the last FreeSurface deletes
// it. Drops the caller's own reference first.
void SdlReleaseDetached(DriverSurface* surface);
