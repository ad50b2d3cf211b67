/*
 * Presents a ResourceStream to SDL as an SDL_RWops. The stream pointer travels in the context's
 * user data, and the callbacks fetch it from there and pass the request on. Ownership moves on
 * opening, so a failed allocation closes the stream too.
 */
#include "driver/StreamRWops.h"

namespace {

ResourceStream* StreamOf(SDL_RWops* context) {
  return context ? static_cast<ResourceStream*>(context->hidden.unknown.data1) : nullptr;
}

// Answers the new position, or -1 (with SDL's seek error) when refused.
int SDLCALL StreamSeek(SDL_RWops* context, int offset, int whence) {
  ResourceStream* stream = StreamOf(context);
  if (!stream || ResourceStream::Seek(stream, offset, whence) != 0) {
    SDL_Error(SDL_EFSEEK);
    return -1;
  }
  return int(ResourceStream::Tell(stream));
}

// Answers the number of whole items read.
int SDLCALL StreamRead(SDL_RWops* context, void* buffer, int size, int count) {
  ResourceStream* stream = StreamOf(context);
  // Tested while still signed: a count of -1 turned into size_t would ask for an enormous read.
  if (!stream || size <= 0 || count <= 0) return 0;
  return int(ResourceStream::Read(buffer, size_t(size), size_t(count), stream));
}

int SDLCALL StreamWrite(SDL_RWops* context, const void* buffer, int size, int count) {
  ResourceStream* stream = StreamOf(context);
  if (!stream || size <= 0 || count <= 0) return 0;
  return int(ResourceStream::Write(buffer, size_t(size), size_t(count), stream));
}

int SDLCALL StreamClose(SDL_RWops* context) {
  if (!context) return 0;
  // Fetched before the context is freed, because the pointer lives inside it.
  ResourceStream* stream = StreamOf(context);
  SDL_FreeRW(context);
  ResourceStream::Close(stream);
  return 0;
}

}  // namespace

SDL_RWops* OpenStreamRWops(ResourceStream* stream) {
  if (!stream) return nullptr;
  SDL_RWops* context = SDL_AllocRW();
  if (!context) {
    ResourceStream::Close(stream);
    return nullptr;
  }
  context->seek = StreamSeek;
  context->read = StreamRead;
  context->write = StreamWrite;
  context->close = StreamClose;
  // StreamOf reads this same field back in the callbacks.
  context->hidden.unknown.data1 = stream;
  return context;
}
