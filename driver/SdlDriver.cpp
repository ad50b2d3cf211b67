/*
 * Builds g_sdlDriver, the driver's descriptor, during static initialisation. MakeSdlDriver sets
 * the descriptive fields and the reserved slots itself, then passes the same table to three fill
 * functions that add the display, surface and event slots.
 */
#include "driver/SdlDriverSlots.h"

namespace {

// Values stored by the reserved slots; nothing reads them.
int g_reservedPair[2];
int g_reservedValue;

void Reserved25(int first, int second) {
  g_reservedPair[0] = first;
  g_reservedPair[1] = second;
}
void Reserved26(int value) { g_reservedValue = value; }
void ReservedNothing() {}
int ReservedZero() { return 0; }
int ReservedOne() { return 1; }

PlatformDriver MakeSdlDriver() {
  // The braces matter: a slot that nobody fills keeps its default instead of an indeterminate
  // pointer.
  PlatformDriver d{};
  d.name = "hxSDL";
  d.description = "Simple DirectMedia Layer (SDL) driver for Orrel Game Framework";
  d.notice = "Runs on SDL 1.2, SDL_image and SDL_gfx.";
  d.vendor = "Orrel";
  d.extra = "";
  d.version = 0x01000001;
  d.ops.Reserved25 = Reserved25;
  d.ops.Reserved26 = Reserved26;
  d.ops.Reserved27 = ReservedNothing;
  d.ops.Reserved28 = ReservedNothing;
  d.ops.Reserved37 = ReservedZero;
  d.ops.Reserved39 = ReservedOne;
  SdlFillDisplaySlots(d.ops);
  SdlFillSurfaceSlots(d.ops);
  SdlFillEventSlots(d.ops);
  return d;
}

}  // namespace

PlatformDriver g_sdlDriver = MakeSdlDriver();
