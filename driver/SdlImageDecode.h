// Pictures decoded straight into the display's pixel format.
//
// The usual pictures (8-bit RGB or RGBA PNG without a transparent colour,
// colour JPEG) are decoded by libpng and libjpeg directly into the surface
// SdlConvertToDisplay would make, so neither the decoder's own surface nor
// the conversion pass is needed; the pixels are the same.
#pragma once

struct SDL_RWops;
struct SDL_Surface;

// The picture of type "PNG" or "JPG" read from the stream's position in the
// display format, or null when there is no video surface, the case is not
// one handled here or decoding failed; then the stream is back where it
// was, for SDL_image to read. The stream is not closed.
SDL_Surface* SdlDecodeToDisplay(SDL_RWops* source, const char* type);
