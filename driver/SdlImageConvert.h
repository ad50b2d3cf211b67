// One-pass conversion of decoded images to the display's pixel format.
//
// SDL 1.2 converts 24-bit pictures and byte-ordered RGBA pictures to a
// 32-bit screen with its generic per-pixel blitter, which costs more than
// decoding them. The common true-colour cases are converted here in one
// tight pass instead; the result is the surface SDL_DisplayFormat (alpha
// false) or SDL_DisplayFormatAlpha (alpha true) would make: same format,
// flags, per-surface alpha and pixels.
#pragma once

struct SDL_Surface;

// A new surface in the display format, or null when there is no video
// surface or the case is not one of those handled here (palettes, colour
// keys, channels narrower than 8 bits, a screen that is not 32-bit); the
// caller then uses SDL's own conversion. The image is not changed.
SDL_Surface* SdlConvertToDisplay(SDL_Surface* image, bool alpha);

// The surface SdlConvertToDisplay would make for a w by h picture of the
// image's format and flags, its pixels not set; null where it would make
// none. For decoders that write the display's pixels themselves.
SDL_Surface* SdlNewDisplaySurface(const SDL_Surface* image, int w, int h, bool alpha);
