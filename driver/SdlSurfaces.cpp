#include "driver/SdlSurfaces.h"

#include <SDL/SDL.h>

#include "driver/SdlDriverSlots.h"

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

void SdlFreeSurface(DriverSurface* d) {
  if (!d || !d->native) return;
  if (d->references > 1) {
    --d->references;
    return;
  }
  SdlForgetDrawSurface(d);
  SDL_FreeSurface(d->native);
  delete d;
}

void SdlFillSurfaceSlots(PlatformDriverOps& ops) { ops.FreeSurface = SdlFreeSurface; }
