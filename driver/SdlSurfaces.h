// Surfaces of the SDL driver: descriptors over SDL surfaces, image decoding
// and the scaled and rotated copies.
//
// Reference rule. `references` counts the holders of a descriptor. Every
// descriptor the driver hands out (CreateSurface, CreateSurfaceFrom,
// LoadImage, the rotated and zoomed copies, a display's screen) starts at 1:
// the caller holds it. A further holder adds 1 itself. Every holder releases
// exactly once with FreeSurface: a null descriptor or one without a native
// surface is ignored; above 1 the count drops by one; the last holder's call
// frees the SDL surface and deletes the descriptor. The driver never raises
// SDL's own count, so SDL_FreeSurface always really frees (for the video
// surface SDL ignores it, which keeps the screen's descriptor safe too).
#pragma once

#include "driver/PlatformDriver.h"

struct SDL_RWops;

// Largest image or surface side, and largest pixel count, the driver makes.
constexpr int kMaxSurfaceSide = 16384;
constexpr long long kMaxSurfacePixels = 4096LL * 4096LL;

// Decodes an image from the stream and closes it in every case. Converts
// the result to the display's format when a video surface exists. Answers a
// new descriptor, or null for a missing, broken or oversized image.
DriverSurface* SdlDecodeImage(SDL_RWops* source);

// Lowers the pixel count above which images are refused (never above
// kMaxSurfacePixels); the fuzzer keeps its decodes small with it.
void SdlLimitImagePixels(long long pixels);

// Drops one reference (see above).
void SdlFreeSurface(DriverSurface* surface);

// Called by FreeSurface before a descriptor is deleted, so the drawing
// state never keeps a pointer to it.
void SdlForgetDrawSurface(DriverSurface* surface);

// The descriptor's fields, refreshed from its SDL surface.
void SdlRefreshSurface(DriverSurface* surface);

// Fills the drawing slots: render target, clip, clear, states, texture
// binding and the primitives.
void SdlFillDrawSlots(PlatformDriverOps& ops);
