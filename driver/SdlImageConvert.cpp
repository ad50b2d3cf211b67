#include "driver/SdlImageConvert.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

namespace {

bool EightBitChannels(const SDL_PixelFormat* f) {
  return f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0 && (f->Amask == 0 || f->Aloss == 0);
}

// Channel positions, fixed at compile time for the common layouts (so the
// loop becomes a few constant shifts and masks) or read from the formats.
struct Shifts {
  unsigned sr, sg, sb, sa, dr, dg, db, da;
};

template <unsigned SR, unsigned SG, unsigned SB, unsigned SA, unsigned DR, unsigned DG,
          unsigned DB, unsigned DA>
struct FixedShifts {
  static Shifts Get(const Shifts&) { return Shifts{SR, SG, SB, SA, DR, DG, DB, DA}; }
};

struct FormatShifts {
  static Shifts Get(const Shifts& s) { return s; }
};

template <int kSourceBytes, bool kAlpha, class Layout>
void ConvertRows(const SDL_Surface* from, SDL_Surface* to, const Shifts& formats) {
  const Shifts k = Layout::Get(formats);
  for (int y = 0; y < from->h; ++y) {
    const uint8_t* in = static_cast<const uint8_t*>(from->pixels) + size_t(y) * from->pitch;
    uint32_t* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(to->pixels) +
                                                size_t(y) * to->pitch);
    for (int x = 0; x < from->w; ++x, in += kSourceBytes) {
      uint32_t p;
      if (kSourceBytes == 4) {
        std::memcpy(&p, in, 4);
      } else if (SDL_BYTEORDER == SDL_LIL_ENDIAN) {
        p = uint32_t(in[0]) | uint32_t(in[1]) << 8 | uint32_t(in[2]) << 16;
      } else {
        p = uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8 | uint32_t(in[2]);
      }
      uint32_t q = ((p >> k.sr) & 0xFF) << k.dr | ((p >> k.sg) & 0xFF) << k.dg |
                   ((p >> k.sb) & 0xFF) << k.db;
      if (kAlpha) q |= ((p >> k.sa) & 0xFF) << k.da;
      out[x] = q;
    }
  }
}

bool Is(const Shifts& s, const Shifts& t, bool alpha) {
  return s.sr == t.sr && s.sg == t.sg && s.sb == t.sb && s.dr == t.dr && s.dg == t.dg &&
         s.db == t.db && (!alpha || (s.sa == t.sa && s.da == t.da));
}

void Convert(const SDL_Surface* from, SDL_Surface* to, bool alpha) {
  const SDL_PixelFormat* sf = from->format;
  const SDL_PixelFormat* df = to->format;
  const Shifts s{sf->Rshift, sf->Gshift, sf->Bshift, sf->Ashift,
                 df->Rshift, df->Gshift, df->Bshift, df->Ashift};
  // Decoded PNG and JPEG pictures hold their bytes in R, G, B (, A) order;
  // the usual screen is XRGB or ARGB words.
  typedef FixedShifts<0, 8, 16, 24, 16, 8, 0, 24> BytesToWords;
  const Shifts common = BytesToWords::Get(s);
  if (sf->BytesPerPixel == 3) {
    if (Is(s, common, false))
      ConvertRows<3, false, BytesToWords>(from, to, s);
    else
      ConvertRows<3, false, FormatShifts>(from, to, s);
  } else if (alpha) {
    if (Is(s, common, true))
      ConvertRows<4, true, BytesToWords>(from, to, s);
    else
      ConvertRows<4, true, FormatShifts>(from, to, s);
  } else {
    if (Is(s, common, false))
      ConvertRows<4, false, BytesToWords>(from, to, s);
    else
      ConvertRows<4, false, FormatShifts>(from, to, s);
  }
}

// A 32-bit surface of the format whose pixels are left as they come (SDL
// clears new ones; the conversion writes every pixel anyway). The surface
// owns its pixels: SDL frees them with it once the caller's flags, which
// hold no SDL_PREALLOC, replace the ones made here.
SDL_Surface* NewUnclearedSurface(int w, int h, const SDL_PixelFormat* f) {
  const size_t pitch = size_t(w) * 4;
  if (w <= 0 || h <= 0 || pitch > 65535) return nullptr;
  void* pixels = SDL_malloc(pitch * size_t(h));
  if (!pixels) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceFrom(pixels, w, h, 32, int(pitch), f->Rmask, f->Gmask,
                                            f->Bmask, f->Amask);
  if (!s) SDL_free(pixels);
  return s;
}

}  // namespace

SDL_Surface* SdlNewDisplaySurface(const SDL_Surface* image, int w, int h, bool alpha) {
  SDL_Surface* screen = SDL_GetVideoSurface();
  if (!screen || !image) return nullptr;
  const SDL_PixelFormat* vf = screen->format;
  const SDL_PixelFormat* sf = image->format;
  if (vf->BytesPerPixel != 4 || !EightBitChannels(vf) || (screen->flags & SDL_HWSURFACE))
    return nullptr;
  if ((sf->BytesPerPixel != 3 && sf->BytesPerPixel != 4) || sf->palette || !EightBitChannels(sf) ||
      (image->flags & (SDL_SRCCOLORKEY | SDL_RLEACCEL | SDL_HWSURFACE)) || SDL_MUSTLOCK(image))
    return nullptr;
  // SDL's alpha conversion copies the alpha channel; without one there is
  // nothing to copy and SDL's own path decides.
  if (alpha != (sf->Amask != 0)) return nullptr;
  if (alpha && sf->alpha != SDL_ALPHA_OPAQUE) return nullptr;
  if (!alpha && (image->flags & SDL_SRCALPHA)) return nullptr;

  // SDL itself converts a one-pixel picture of the same format and flags:
  // the result's format, flags and per-surface alpha are the ones to make.
  SDL_Surface* probe = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, sf->BitsPerPixel, sf->Rmask,
                                            sf->Gmask, sf->Bmask, sf->Amask);
  if (!probe) return nullptr;
  SDL_Surface* shape = alpha ? SDL_DisplayFormatAlpha(probe) : SDL_DisplayFormat(probe);
  SDL_FreeSurface(probe);
  if (!shape) return nullptr;
  const SDL_PixelFormat* df = shape->format;
  // Same layout: SDL copies the bytes as they are, which is fast already.
  bool same = df->BitsPerPixel == sf->BitsPerPixel && df->Rmask == sf->Rmask &&
              df->Gmask == sf->Gmask && df->Bmask == sf->Bmask && df->Amask == sf->Amask;
  bool usable = !same && (alpha || df->Amask == 0) && df->BytesPerPixel == 4 && !df->palette && EightBitChannels(df) &&
                !(shape->flags & (SDL_RLEACCEL | SDL_HWSURFACE | SDL_SRCCOLORKEY));
  SDL_Surface* out = usable ? NewUnclearedSurface(w, h, df) : nullptr;
  if (out) {
    out->flags = shape->flags;
    out->format->alpha = df->alpha;
  }
  SDL_FreeSurface(shape);
  return out;
}

SDL_Surface* SdlConvertToDisplay(SDL_Surface* image, bool alpha) {
  if (!image || !image->pixels) return nullptr;
  SDL_Surface* out = SdlNewDisplaySurface(image, image->w, image->h, alpha);
  if (!out) return nullptr;
  Convert(image, out, alpha);
  return out;
}
