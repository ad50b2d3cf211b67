// An SDL_RWops over a ResourceStream, so SDL reads images straight from a
// file source.
#pragma once

#include <SDL.h>

#include "driver/ResourceStream.h"

// A new RWops that reads, seeks and writes through the stream and takes it
// over: closing the RWops frees it and closes the stream. Null for a null
// stream or when SDL cannot allocate (the stream is then closed).
SDL_RWops* OpenStreamRWops(ResourceStream* stream);
