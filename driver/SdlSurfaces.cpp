#include "driver/SdlSurfaces.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_rotozoom.h>

#include <cmath>
#include <cstring>
#include <set>

#include "driver/ResourceSource.h"
#include "driver/SdlDriverSlots.h"
#include "driver/SdlImageConvert.h"
#include "driver/SdlImageDecode.h"
#include "driver/StreamRWops.h"

namespace {

bool SizeAllowed(long long w, long long h) {
  return w > 0 && h > 0 && w <= kMaxSurfaceSide && h <= kMaxSurfaceSide &&
         w * h <= kMaxSurfacePixels;
}

long long g_imagePixelLimit = kMaxSurfacePixels;

bool ImageSizeAllowed(long long w, long long h) {
  return SizeAllowed(w, h) && w * h <= g_imagePixelLimit;
}

uint32_t BigEndian32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

bool ReadBytes(SDL_RWops* source, uint8_t* buffer, int count) {
  return SDL_RWread(source, buffer, 1, count) == count;
}

// The size a JPEG declares in its first frame header; false when the
// markers before it cannot be read (the decoder then reports the damage).
bool JpegSize(SDL_RWops* source, long long* w, long long* h) {
  uint8_t b[2];
  if (!ReadBytes(source, b, 2) || b[0] != 0xFF || b[1] != 0xD8) return false;
  for (;;) {
    uint8_t marker = 0;
    do {
      if (!ReadBytes(source, &marker, 1)) return false;
    } while (marker != 0xFF);
    do {
      if (!ReadBytes(source, &marker, 1)) return false;
    } while (marker == 0xFF);
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA) return false;  // no frame before the scan
    if (!ReadBytes(source, b, 2)) return false;
    int length = b[0] << 8 | b[1];
    if (length < 2) return false;
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                 marker != 0xCC;
    if (frame) {
      uint8_t f[5];
      if (length < 7 || !ReadBytes(source, f, 5)) return false;
      *h = f[1] << 8 | f[2];
      *w = f[3] << 8 | f[4];
      return true;
    }
    if (SDL_RWseek(source, length - 2, RW_SEEK_CUR) < 0) return false;
  }
}

// A PNG must open with its header chunk, and no chunk's data may run past
// the end of the stream: SDL_image's reader ignores short reads and would
// go on decoding stale bytes for as long as a damaged length says.
bool PngAcceptable(SDL_RWops* source, long long start, long long end) {
  uint8_t head[16];  // after the signature: length, type, width, height
  if (!ReadBytes(source, head, 16) || std::memcmp(head + 4, "IHDR", 4) != 0 ||
      !ImageSizeAllowed(BigEndian32(head + 8), BigEndian32(head + 12)))
    return false;
  long long at = start + 8;
  while (at < end) {
    uint8_t chunk[8];
    if (SDL_RWseek(source, int(at), RW_SEEK_SET) != at || !ReadBytes(source, chunk, 8))
      return false;
    long long length = BigEndian32(chunk);
    if (at + 8 + length > end) return false;
    if (std::memcmp(chunk + 4, "IEND", 4) == 0) break;
    at += 12 + length;
  }
  return true;
}

// Which decoder to use, or null for data that is neither PNG nor JPEG or
// declares a size the driver refuses. Leaves the source at its start.
const char* ImageType(SDL_RWops* source) {
  int start = SDL_RWseek(source, 0, RW_SEEK_CUR);
  int end = start < 0 ? -1 : SDL_RWseek(source, 0, RW_SEEK_END);
  if (start < 0 || end < start || SDL_RWseek(source, start, RW_SEEK_SET) != start)
    return nullptr;
  const char* type = nullptr;
  uint8_t signature[8];
  static const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (ReadBytes(source, signature, 8) && std::memcmp(signature, kPngSignature, 8) == 0) {
    if (PngAcceptable(source, start, end)) type = "PNG";
  } else {
    long long w = 0, h = 0;
    if (SDL_RWseek(source, start, RW_SEEK_SET) == start && JpegSize(source, &w, &h) &&
        ImageSizeAllowed(w, h))
      type = "JPG";
  }
  if (SDL_RWseek(source, start, RW_SEEK_SET) != start) return nullptr;
  return type;
}

DriverSurface* Adopt(SDL_Surface* surface) {
  if (!surface) return nullptr;
  // SDL ignores the surface alpha of a surface with an alpha channel and
  // leaves it at whatever a conversion made it (often 0); the driver's
  // blends honour it, so such a surface starts opaque.
  if (surface->format->Amask != 0) SDL_SetAlpha(surface, surface->flags & SDL_SRCALPHA, SDL_ALPHA_OPAQUE);
  DriverSurface* d = SdlWrapSurface(surface);
  if (!d) SDL_FreeSurface(surface);
  return d;
}

bool PitchAllowed(int w, int bpp, int pitch) {
  long long row = (static_cast<long long>(w) * bpp + 7) / 8;
  return pitch >= row && pitch <= 65535;  // SDL keeps the pitch in 16 bits
}

DriverSurface* CreateSurface(int w, int h, int bpp, uint32_t red, uint32_t green,
                             uint32_t blue, uint32_t alpha) {
  if (!SizeAllowed(w, h) || bpp <= 0 || bpp > 32 || !PitchAllowed(w, bpp, ((w * bpp + 31) / 32) * 4))
    return nullptr;
  return Adopt(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, bpp, red, green, blue, alpha));
}

DriverSurface* CreateSurfaceFrom(void* pixels, int w, int h, int bpp, int pitch, uint32_t red,
                                 uint32_t green, uint32_t blue, uint32_t alpha) {
  if (!pixels || !SizeAllowed(w, h) || bpp <= 0 || bpp > 32 || !PitchAllowed(w, bpp, pitch))
    return nullptr;
  return Adopt(SDL_CreateRGBSurfaceFrom(pixels, w, h, bpp, pitch, red, green, blue, alpha));
}

DriverSurface* LoadImage(const char* name) {
  if (!name) return nullptr;
  return SdlDecodeImage(OpenStreamRWops(OpenResource(name, "rb")));
}

int SaveBMP(DriverSurface* surface, const char* fileName) {
  if (!surface || !surface->native || !fileName) return 0;
  SDL_RWops* file = SDL_RWFromFile(fileName, "wb");
  if (!file) return 0;
  return SDL_SaveBMP_RW(surface->native, file, 1) == 0;
}

int LockSurface(DriverSurface* surface) {
  if (!surface || !surface->native) return 0;
  int done = SDL_LockSurface(surface->native) == 0;
  surface->locked = surface->native->locked;
  surface->pixels = surface->native->pixels;
  return done;
}

void UnlockSurface(DriverSurface* surface) {
  if (!surface || !surface->native) return;
  SDL_UnlockSurface(surface->native);
  surface->locked = surface->native->locked;
  surface->pixels = surface->native->pixels;
}

// Scaled or rotated copies whose size would pass the driver's bounds are
// refused before SDL_gfx allocates them.
bool TransformAllowed(const SDL_Surface* s, double angle, double zoomX, double zoomY) {
  if (!std::isfinite(angle) || !std::isfinite(zoomX) || !std::isfinite(zoomY)) return false;
  double w = std::fabs(zoomX) * s->w, h = std::fabs(zoomY) * s->h;
  if (angle != 0.0) w = h = w + h;  // the rotated bounding box fits in this square
  return w + 2 <= kMaxSurfaceSide && h + 2 <= kMaxSurfaceSide &&
         (w + 2) * (h + 2) <= double(kMaxSurfacePixels);
}

DriverSurface* RotateSurface(DriverSurface* surface, float angle, int smooth) {
  if (!surface || !surface->native || !TransformAllowed(surface->native, angle, 1.0, 1.0))
    return nullptr;
  return Adopt(rotozoomSurface(surface->native, angle, 1.0, smooth ? SMOOTHING_ON : SMOOTHING_OFF));
}

DriverSurface* ZoomSurface(DriverSurface* surface, float zoomX, float zoomY, int smooth) {
  if (!surface || !surface->native || !TransformAllowed(surface->native, 0.0, zoomX, zoomY))
    return nullptr;
  return Adopt(zoomSurface(surface->native, zoomX, zoomY, smooth ? SMOOTHING_ON : SMOOTHING_OFF));
}

DriverSurface* RotozoomSurface(DriverSurface* surface, float angle, float zoomX, float zoomY,
                               int smooth) {
  if (!surface || !surface->native || !TransformAllowed(surface->native, angle, zoomX, zoomY))
    return nullptr;
  return Adopt(rotozoomSurfaceXY(surface->native, angle, zoomX, zoomY,
                                 smooth ? SMOOTHING_ON : SMOOTHING_OFF));
}

}  // namespace

void SdlRefreshSurface(DriverSurface* d) {
  SDL_Surface* s = d->native;
  if (!s) return;
  d->flags = s->flags;
  d->offset = s->offset;
  const SDL_PixelFormat* f = s->format;
  if (f) {
    d->format.bitsPerPixel = f->BitsPerPixel;
    d->format.redMask = f->Rmask;
    d->format.greenMask = f->Gmask;
    d->format.blueMask = f->Bmask;
    d->format.alphaMask = f->Amask;
    d->format.redShift = f->Rshift;
    d->format.greenShift = f->Gshift;
    d->format.blueShift = f->Bshift;
    d->format.alphaShift = f->Ashift;
    d->format.redLoss = f->Rloss;
    d->format.greenLoss = f->Gloss;
    d->format.blueLoss = f->Bloss;
    d->format.alphaLoss = f->Aloss;
    d->alpha = f->alpha;
  }
  d->locked = s->locked;
  d->width = s->w;
  d->height = s->h;
  d->pitch = s->pitch;
  d->clip = ClipRect{float(s->clip_rect.x), float(s->clip_rect.y), float(s->clip_rect.w),
                     float(s->clip_rect.h)};
  d->pixels = s->pixels;
}

DriverSurface* SdlWrapSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  DriverSurface* d = new DriverSurface{};
  d->native = surface;
  d->references = 1;
  SdlRefreshSurface(d);
  return d;
}

namespace {

// Descriptors whose surface a mode set took away while others held them.
std::set<DriverSurface*> g_detached;

}  // namespace

void SdlReleaseDetached(DriverSurface* d) {
  if (!d) return;
  if (d->references <= 1) {
    SdlFreeSurface(d);
    return;
  }
  --d->references;
  SdlForgetDrawSurface(d);
  d->native = nullptr;
  d->pixels = nullptr;
  g_detached.insert(d);
}

void SdlFreeSurface(DriverSurface* d) {
  if (d && !d->native && g_detached.count(d)) {
    if (--d->references <= 0) {
      g_detached.erase(d);
      // A holder may have set it for drawing after it lost its surface.
      SdlForgetDrawSurface(d);
      delete d;
    }
    return;
  }
  if (!d || !d->native) return;
  if (d->references > 1) {
    --d->references;
    return;
  }
  SdlForgetDrawSurface(d);
  SDL_FreeSurface(d->native);
  delete d;
}

DriverSurface* SdlDecodeImage(SDL_RWops* source) {
  if (!source) return nullptr;
  const char* type = ImageType(source);
  if (!type) {
    SDL_RWclose(source);
    return nullptr;
  }
  // Its size was checked with its type.
  if (SDL_Surface* direct = SdlDecodeToDisplay(source, type)) {
    SDL_RWclose(source);
    return Adopt(direct);
  }
  SDL_Surface* image = IMG_LoadTyped_RW(source, 1, const_cast<char*>(type));  // closes source
  if (!image) return nullptr;
  if (!ImageSizeAllowed(image->w, image->h)) {
    SDL_FreeSurface(image);
    return nullptr;
  }
  // Converted once here so that every later blit is a plain copy.
  if (SDL_GetVideoSurface()) {
    bool alpha = image->format->Amask != 0 || (image->flags & SDL_SRCCOLORKEY);
    SDL_Surface* converted = SdlConvertToDisplay(image, alpha);
    if (!converted) converted = alpha ? SDL_DisplayFormatAlpha(image) : SDL_DisplayFormat(image);
    if (converted) {
      SDL_FreeSurface(image);
      image = converted;
    }
  }
  return Adopt(image);
}

void SdlLimitImagePixels(long long pixels) {
  g_imagePixelLimit = pixels < kMaxSurfacePixels ? pixels : kMaxSurfacePixels;
}

void SdlFillSurfaceSlots(PlatformDriverOps& ops) {
  ops.CreateSurface = CreateSurface;
  ops.CreateSurfaceFrom = CreateSurfaceFrom;
  ops.LoadImage = LoadImage;
  ops.SaveBMP = SaveBMP;
  ops.FreeSurface = SdlFreeSurface;
  ops.LockSurface = LockSurface;
  ops.UnlockSurface = UnlockSurface;
  ops.RotateSurface = RotateSurface;
  ops.ZoomSurface = ZoomSurface;
  ops.RotozoomSurface = RotozoomSurface;
  SdlFillDrawSlots(ops);
}
