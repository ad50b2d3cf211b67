// Image decoding from untrusted bytes: the same path LoadImage takes, a
// library-memory stream under the driver's RWops and its decoder.
#include <SDL.h>

#include <cstdint>
#include <cstring>

#include "driver/ResourceStream.h"
#include "driver/SdlSurfaces.h"
#include "driver/StreamRWops.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SdlLimitImagePixels(1 << 20);  // large decodes only slow the search down
  // With a video surface decoded images are also converted to its format.
  if (SDL_Init(SDL_INIT_VIDEO) == 0) SDL_SetVideoMode(64, 64, 32, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  // A block of exactly the input's size, so any read past it is caught.
  uint8_t* block = new uint8_t[size ? size : 1];
  if (size) std::memcpy(block, data, size);
  auto* stream = new ResourceStream{3, size ? block : nullptr, int32_t(size), 0};
  DriverSurface* surface = SdlDecodeImage(OpenStreamRWops(stream));
  if (surface) {
    // Touch the last row, so a surface smaller than it claims shows up.
    const uint8_t* pixels = static_cast<const uint8_t*>(surface->pixels);
    volatile uint8_t last = pixels[size_t(surface->height - 1) * surface->pitch];
    (void)last;
    SdlFreeSurface(surface);
  }
  delete[] block;
  return 0;
}
