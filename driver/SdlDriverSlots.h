// Internal to the SDL driver: each concern fills its own slots of the table.
#pragma once

#include "driver/PlatformDriver.h"

void SdlFillDisplaySlots(PlatformDriverOps& ops);  // start-up, display, ticks, timers
void SdlFillSurfaceSlots(PlatformDriverOps& ops);  // surfaces, images, drawing
void SdlFillEventSlots(PlatformDriverOps& ops);    // events, input state, cursors
