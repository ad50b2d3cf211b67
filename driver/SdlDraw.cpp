#include <SDL.h>
#include <SDL_gfxPrimitives.h>
#include <SDL_rotozoom.h>

#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "driver/SdlSurfaces.h"

namespace {

// Drawing state. The target and texture are only referred to; their
// holders keep them alive while they are set.
DriverSurface* g_renderTarget = nullptr;
DriverSurface* g_boundTexture = nullptr;
uint32_t g_clearColour = 0;
uint32_t g_states = 0;
ClipRect g_lastClip = {0, 0, 0, 0};

// A coordinate: add 0.5 and truncate toward zero, kept to the 16-bit range
// SDL and SDL_gfx take (a NaN reads 0).
int16_t Coordinate(float value) {
  double v = double(value) + 0.5;
  if (!(v == v)) return 0;
  if (v < -32768.0) return -32768;
  if (v > 32767.0) return 32767;
  return int16_t(v);
}

uint16_t Extent(long long value) {
  return value <= 0 ? 0 : value > 65535 ? 65535 : uint16_t(value);
}

int16_t Offset(long long value) {
  return value < -32768 ? -32768 : value > 32767 ? 32767 : int16_t(value);
}

// The render target's surface, else the current display's screen.
SDL_Surface* Target() {
  if (g_renderTarget) return g_renderTarget->native;
  Display* display = PlatformDriver::GetCurrentDisplay();
  return display ? display->sdlScreen : nullptr;
}

DriverSurface* SetRenderTarget(DriverSurface* surface) {
  DriverSurface* previous = g_renderTarget;
  g_renderTarget = surface;
  return previous;
}

DriverSurface* GetRenderTarget() { return g_renderTarget; }

void SetClearColor(uint32_t colour) { g_clearColour = colour; }

void Clear() {
  SDL_Surface* target = Target();
  if (target) SDL_FillRect(target, &target->clip_rect, g_clearColour);
}

void SetClipRect(int x, int y, int w, int h) {
  long long cx = x, cy = y, cw = w, ch = h;
  if (cx < 0) {
    cw += cx;
    cx = 0;
  }
  if (cy < 0) {
    ch += cy;
    cy = 0;
  }
  g_lastClip = ClipRect{float(cx), float(cy), float(cw), float(ch)};
  SDL_Surface* target = Target();
  if (!target) return;
  if (cx + cw > target->w) cw = target->w;
  if (cy + ch > target->h) ch = target->h;
  SDL_Rect rect = {Offset(cx), Offset(cy), Extent(cw), Extent(ch)};
  SDL_SetClipRect(target, &rect);
  if (g_renderTarget && g_renderTarget->native == target) {
    const SDL_Rect& clip = target->clip_rect;  // what SDL kept, within the target
    g_renderTarget->clip = ClipRect{float(clip.x), float(clip.y), float(clip.w), float(clip.h)};
  }
}

void GetClipRect(ClipRect* out) {
  if (out) *out = g_lastClip;
}

void EnableStates(uint32_t bits) { g_states |= bits; }
void DisableStates(uint32_t bits) { g_states &= ~bits; }
void BindTexture(DriverSurface* surface) { g_boundTexture = surface; }

bool On(uint32_t bit) { return (g_states & bit) != 0; }

uint32_t Component(uint32_t pixel, uint32_t mask, uint8_t shift, uint8_t loss) {
  return ((pixel & mask) >> shift) << loss;
}

// The usual case: a source with its alpha in the top byte and its colours
// where the target, which has no alpha channel, keeps them, all 8 bits; or
// with red and blue the other way round (*swapped is then set).
bool PackedLayout(const SDL_PixelFormat* sf, const SDL_PixelFormat* tf, bool* swapped) {
  auto eightBits = [](const SDL_PixelFormat* f) {
    return f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0 && f->Rmask == 0xFFu << f->Rshift &&
           f->Gmask == 0xFFu << f->Gshift && f->Bmask == 0xFFu << f->Bshift;
  };
  const bool words = tf->Amask == 0 && sf->Amask == 0xFF000000u && sf->Aloss == 0 &&
                     eightBits(sf) && eightBits(tf) && sf->Gshift == 8 && tf->Gshift == 8 &&
                     (sf->Rshift == 0 || sf->Rshift == 16) && sf->Rshift + sf->Bshift == 16 &&
                     (tf->Rshift == 0 || tf->Rshift == 16) && tf->Rshift + tf->Bshift == 16;
  *swapped = sf->Rshift != tf->Rshift;
  return words;
}

// x / 255 for 0 <= x <= 255 * 255, in both 16-bit halves of the word at once.
inline uint32_t DivideBy255Pairs(uint32_t x) {
  return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// One pixel of the blend below for PackedLayout formats, with the same
// integer results: red and blue are weighed together in the two halves of
// one word.
inline void BlendPackedPixel(uint32_t s, uint32_t* out, uint32_t surfaceAlpha, bool swapped) {
  if (swapped) s = (s & 0xFF00FF00u) | ((s >> 16) & 0xFFu) | ((s & 0xFFu) << 16);
  const uint32_t a = (s >> 24) * surfaceAlpha / 255;
  if (a == 0) return;
  if (a == 255) {
    *out = s & 0x00FFFFFFu;
    return;
  }
  const uint32_t d = *out;
  const uint32_t rb = (s & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * (255 - a);
  const uint32_t g = ((s >> 8) & 0xFFu) * a + ((d >> 8) & 0xFFu) * (255 - a);
  *out = DivideBy255Pairs(rb) | (DivideBy255Pairs(g) << 8);
}

#ifdef __SSE2__
// x / 255 for 0 <= x <= 255 * 255 in each 16-bit lane, as DivideBy255Pairs.
inline __m128i DivideBy255Lanes(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)),
                        8);
}

// Four pixels of BlendPackedPixel at once, with the same results: a pixel
// whose weight is 0 keeps the target word whole, the others get the
// channel blends with a zero top byte.
inline void BlendPackedFour(const uint32_t* in, uint32_t* out, __m128i surfaceAlpha,
                            bool swapped) {
  __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
  if (swapped) {
    const __m128i keep = _mm_and_si128(s, _mm_set1_epi32(int(0xFF00FF00u)));
    const __m128i low = _mm_and_si128(_mm_srli_epi32(s, 16), _mm_set1_epi32(0xFF));
    const __m128i high = _mm_slli_epi32(_mm_and_si128(s, _mm_set1_epi32(0xFF)), 16);
    s = _mm_or_si128(keep, _mm_or_si128(low, high));
  }
  // Each weight in the low half of its pixel's word (the high half is 0).
  const __m128i a = DivideBy255Lanes(_mm_mullo_epi16(_mm_srli_epi32(s, 24), surfaceAlpha));
  const __m128i zero = _mm_setzero_si128();
  const __m128i none = _mm_cmpeq_epi32(a, zero);
  if (_mm_movemask_epi8(none) == 0xFFFF) return;
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
  // The weight of each pixel in all four of its channel lanes.
  const __m128i both = _mm_or_si128(a, _mm_slli_epi32(a, 16));
  const __m128i aLow = _mm_unpacklo_epi32(both, both), aHigh = _mm_unpackhi_epi32(both, both);
  const __m128i full = _mm_set1_epi16(255);
  const __m128i low = DivideBy255Lanes(
      _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), aLow),
                    _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, aLow))));
  const __m128i high = DivideBy255Lanes(
      _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), aHigh),
                    _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, aHigh))));
  const __m128i blended =
      _mm_and_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(0x00FFFFFF));
  const __m128i result = _mm_or_si128(_mm_and_si128(none, d), _mm_andnot_si128(none, blended));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), result);
}
#endif

// The blends below ask for their source and target rows this many rows
// ahead: each row of a picture is a short run of its own, too short for
// the processor to fetch ahead of by itself, so a picture out of the cache
// would otherwise wait for memory on every row.
constexpr int kRowsAhead = 2;

// Asks for the cache lines of `bytes` bytes at each pointer, to be read at
// `in` and written at `out`. These two are always inlined: otherwise GCC
// finds that a function which only prefetches has no effect, and drops its
// calls.
__attribute__((always_inline)) inline void PrefetchRow(const uint8_t* in, uint8_t* out,
                                                       int bytes) {
  for (int b = 0; b < bytes; b += 64) {
    __builtin_prefetch(in + b);
    __builtin_prefetch(out + b, 1);
  }
  __builtin_prefetch(in + bytes - 1);
  __builtin_prefetch(out + bytes - 1, 1);
}

// Row j + kRowsAhead of a blend of w 32-bit pixels, when there is one.
__attribute__((always_inline)) inline void PrefetchRowAhead(const uint8_t* in, int inPitch,
                                                            uint8_t* out, int outPitch, int j,
                                                            int w, int h) {
  if (j + kRowsAhead < h)
    PrefetchRow(in + kRowsAhead * inPitch, out + kRowsAhead * outPitch, w * 4);
}

// The blend below for PackedLayout formats, four pixels at a time where
// the processor allows.
void BlendPackedRows(SDL_Surface* source, int sx, int sy, int w, int h, SDL_Surface* target,
                     int x, int y, uint32_t surfaceAlpha, bool swapped) {
#ifdef __SSE2__
  const __m128i alpha = _mm_set1_epi32(int(surfaceAlpha));
#endif
  for (int j = 0; j < h; ++j) {
    const uint32_t* in = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(source->pixels) + (sy + j) * source->pitch) + sx;
    uint32_t* out = reinterpret_cast<uint32_t*>(
        static_cast<uint8_t*>(target->pixels) + (y + j) * target->pitch) + x;
    PrefetchRowAhead(reinterpret_cast<const uint8_t*>(in), source->pitch,
                     reinterpret_cast<uint8_t*>(out), target->pitch, j, w, h);
    int i = 0;
#ifdef __SSE2__
    for (; i + 4 <= w; i += 4) BlendPackedFour(in + i, out + i, alpha, swapped);
#endif
    for (; i < w; ++i) BlendPackedPixel(in[i], out + i, surfaceAlpha, swapped);
  }
}

// The blend of BlendOver below for any 32-bit formats, one channel at a time.
__attribute__((noinline)) void BlendComponents(SDL_Surface* source, int sx, int sy, int w, int h,
                                               SDL_Surface* target, int x, int y,
                                               uint32_t surfaceAlpha) {
  const SDL_PixelFormat* sf = source->format;
  const SDL_PixelFormat* tf = target->format;
  const bool sourceAlpha = sf->Amask != 0, targetAlpha = tf->Amask != 0;
  for (int j = 0; j < h; ++j) {
    const uint32_t* in = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(source->pixels) + (sy + j) * source->pitch) + sx;
    uint32_t* out = reinterpret_cast<uint32_t*>(
        static_cast<uint8_t*>(target->pixels) + (y + j) * target->pitch) + x;
    PrefetchRowAhead(reinterpret_cast<const uint8_t*>(in), source->pitch,
                     reinterpret_cast<uint8_t*>(out), target->pitch, j, w, h);
    for (int i = 0; i < w; ++i) {
      const uint32_t s = in[i];
      uint32_t a = sourceAlpha ? Component(s, sf->Amask, sf->Ashift, sf->Aloss) : 255;
      a = a * surfaceAlpha / 255;
      if (a == 0) continue;
      const uint32_t sr = Component(s, sf->Rmask, sf->Rshift, sf->Rloss);
      const uint32_t sg = Component(s, sf->Gmask, sf->Gshift, sf->Gloss);
      const uint32_t sb = Component(s, sf->Bmask, sf->Bshift, sf->Bloss);
      const uint32_t d = out[i];
      const uint32_t dr = Component(d, tf->Rmask, tf->Rshift, tf->Rloss);
      const uint32_t dg = Component(d, tf->Gmask, tf->Gshift, tf->Gloss);
      const uint32_t db = Component(d, tf->Bmask, tf->Bshift, tf->Bloss);
      uint32_t r, g, b, oa = 255;
      if (targetAlpha) {
        const uint32_t da = Component(d, tf->Amask, tf->Ashift, tf->Aloss);
        const uint32_t rest = da * (255 - a) / 255;  // what the target keeps
        oa = a + rest;
        r = (sr * a + dr * rest) / oa;
        g = (sg * a + dg * rest) / oa;
        b = (sb * a + db * rest) / oa;
      } else {
        r = (sr * a + dr * (255 - a)) / 255;
        g = (sg * a + dg * (255 - a)) / 255;
        b = (sb * a + db * (255 - a)) / 255;
      }
      uint32_t pixel = (r >> tf->Rloss) << tf->Rshift | (g >> tf->Gloss) << tf->Gshift |
                       (b >> tf->Bloss) << tf->Bshift;
      if (targetAlpha) pixel |= (oa >> tf->Aloss) << tf->Ashift;
      out[i] = pixel;
    }
  }
}

// The part of a blit from `from` to (x, y) that lands: the source
// rectangle clipped to the source, then its place to the target's clip.
struct BlitArea {
  int sx, sy, w, h, x, y;
  bool IsEmpty() const { return w <= 0 || h <= 0; }
};

BlitArea ClipBlit(const SDL_Surface* source, const SDL_Rect& from, const SDL_Surface* target,
                  int x, int y) {
  int sx = from.x, sy = from.y, w = from.w, h = from.h;
  if (sx < 0) { x -= sx; w += sx; sx = 0; }
  if (sy < 0) { y -= sy; h += sy; sy = 0; }
  if (sx + w > source->w) w = source->w - sx;
  if (sy + h > source->h) h = source->h - sy;
  const SDL_Rect& clip = target->clip_rect;
  if (x < clip.x) { sx += clip.x - x; w -= clip.x - x; x = clip.x; }
  if (y < clip.y) { sy += clip.y - y; h -= clip.y - y; y = clip.y; }
  if (x + w > clip.x + clip.w) w = clip.x + clip.w - x;
  if (y + h > clip.y + clip.h) h = clip.y + clip.h - y;
  return BlitArea{sx, sy, w, h, x, y};
}

// SDL 1.2 leaves a target's alpha channel untouched when it blends onto it,
// and ignores the surface alpha of a source with an alpha channel; both are
// wanted here (a transparent layer drawn on, a picture fading in). Blends
// 32-bit pixels "over" the target, with the target's own alpha composited
// when it has one. False when a surface is not 32-bit: SDL then blits.
bool BlendOver(SDL_Surface* source, const SDL_Rect& from, SDL_Surface* target, int placeX,
               int placeY) {
  const SDL_PixelFormat* sf = source->format;
  const SDL_PixelFormat* tf = target->format;
  if (sf->BytesPerPixel != 4 || tf->BytesPerPixel != 4) return false;
  const BlitArea area = ClipBlit(source, from, target, placeX, placeY);
  if (area.IsEmpty()) return true;
  const int sx = area.sx, sy = area.sy, w = area.w, h = area.h, x = area.x, y = area.y;
  const uint32_t surfaceAlpha = sf->alpha;
  if (SDL_MUSTLOCK(source) && SDL_LockSurface(source) != 0) return true;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) {
    if (SDL_MUSTLOCK(source)) SDL_UnlockSurface(source);
    return true;
  }
  bool swapped = false;
  if (PackedLayout(sf, tf, &swapped)) {
    BlendPackedRows(source, sx, sy, w, h, target, x, y, surfaceAlpha, swapped);
  } else {
    BlendComponents(source, sx, sy, w, h, target, x, y, surfaceAlpha);
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (SDL_MUSTLOCK(source)) SDL_UnlockSurface(source);
  return true;
}

// A blended blit SDL 1.2 would get wrong: onto a target with an alpha
// channel, or from a source with one at a surface alpha below opaque.
bool NeedsOwnBlend(const SDL_Surface* source, const SDL_Surface* target) {
  if (!(source->flags & SDL_SRCALPHA)) return false;
  return target->format->Amask != 0 || (source->format->Amask != 0 && source->format->alpha < 255);
}

// The most lines of the source PrefetchBlit asks for in one blit, so that
// a large one does not flood the memory queue.
constexpr int kBlitPrefetchLines = 128;

// SDL blits row by row, and each row of a picture is a short run of its
// own: a blit out of the cache would wait for memory on every row. Asks
// for its first rows at once, source and target, up to kBlitPrefetchLines
// lines of the source; a glyph or a small picture comes whole. Always
// inlined, as PrefetchRow is.
__attribute__((always_inline)) inline void PrefetchBlit(const SDL_Surface* source,
                                                        const SDL_Rect& from, SDL_Surface* target,
                                                        int x, int y) {
  if (source->format->BytesPerPixel != 4 || target->format->BytesPerPixel != 4) return;
  // Pixels that need a lock may not be there before it.
  if (SDL_MUSTLOCK(source) || SDL_MUSTLOCK(target)) return;
  const BlitArea area = ClipBlit(source, from, target, x, y);
  if (area.IsEmpty()) return;
  const int bytes = area.w * 4;
  // A row spans at most bytes / 64 + 2 lines.
  const int rows = std::min(area.h, std::max(1, kBlitPrefetchLines / (bytes / 64 + 2)));
  const uint8_t* in = static_cast<const uint8_t*>(source->pixels) + area.sy * source->pitch +
                      area.sx * 4;
  uint8_t* out = static_cast<uint8_t*>(target->pixels) + area.y * target->pitch + area.x * 4;
  for (int j = 0; j < rows; ++j)
    PrefetchRow(in + j * source->pitch, out + j * target->pitch, bytes);
}

void Blit(SDL_Surface* source, SDL_Rect* from, SDL_Surface* target, SDL_Rect* place) {
  if (NeedsOwnBlend(source, target) && BlendOver(source, *from, target, place->x, place->y)) return;
  PrefetchBlit(source, *from, target, place->x, place->y);
  SDL_BlitSurface(source, from, target, place);
}

// The texture scaled to the source rectangle's size, then blitted.
__attribute__((noinline)) void BlitScaled(SDL_Surface* texture, long long sw, long long sh,
                                          SDL_Rect* source, SDL_Surface* target, SDL_Rect* place) {
  // The copy is source-sized; a runaway source rectangle makes none.
  if (sw <= 0 || sh <= 0 || texture->w <= 0 || texture->h <= 0 || sw > kMaxSurfaceSide ||
      sh > kMaxSurfaceSide || sw * sh > kMaxSurfacePixels)
    return;
  SDL_Surface* copy = zoomSurface(texture, double(sw) / texture->w, double(sh) / texture->h,
                                  SMOOTHING_ON);
  if (!copy) return;
  SDL_SetAlpha(copy, texture->flags & SDL_SRCALPHA, texture->format->alpha);
  Blit(copy, source, target, place);
  SDL_FreeSurface(copy);
}

void BlitTexture(SDL_Surface* target, const DrawCommand& c, int16_t x0, int16_t y0) {
  SDL_Surface* texture = g_boundTexture->native;
  int16_t u0 = Coordinate(c.vertex[0].u), v0 = Coordinate(c.vertex[0].v);
  long long sw = Coordinate(c.vertex[1].u) - u0, sh = Coordinate(c.vertex[1].v) - v0;
  if (On(kStateFilled)) return;
  if (On(kStateTextureAlpha)) SDL_SetAlpha(texture, SDL_SRCALPHA, g_boundTexture->alpha);
  SDL_Rect source = {u0, v0, Extent(sw), Extent(sh)};
  SDL_Rect place = {x0, y0, 0, 0};
  if (On(kStateUnscaled)) {
    // SDL cannot blit a surface onto itself.
    if (texture != target) Blit(texture, &source, target, &place);
    return;
  }
  BlitScaled(texture, sw, sh, &source, target, &place);
}

void DrawRectangle(SDL_Surface* target, const DrawCommand& c) {
  int16_t x0 = Coordinate(c.vertex[0].x), y0 = Coordinate(c.vertex[0].y);
  int16_t x1 = Coordinate(c.vertex[1].x), y1 = Coordinate(c.vertex[1].y);
  uint32_t colour = c.vertex[0].colour;
  if (On(kStateTextured) && g_boundTexture && g_boundTexture->native) {
    BlitTexture(target, c, x0, y0);
  } else if (On(kStateFilled)) {
    SDL_Rect rect = {x0, y0, Extent(x1 - x0), Extent(y1 - y0)};
    if (rect.w > 0 && rect.h > 0) SDL_FillRect(target, &rect, colour);
  } else if (On(kStateBox)) {
    boxColor(target, x0, y0, x1, y1, colour);
  }
}

// The kinds other than rectangles, apart from the rectangles' blits.
__attribute__((noinline)) void DrawShape(SDL_Surface* target, const DrawCommand& c) {
  const DrawVertex* v = c.vertex;
  uint32_t colour = v[0].colour;
  bool solid = !On(kStateTextured) && On(kStateFilled);
  switch (c.kind) {
    case kDrawPoint:
      pixelColor(target, Coordinate(v[0].x), Coordinate(v[0].y), colour);
      break;
    case kDrawLine:
      lineColor(target, Coordinate(v[0].x), Coordinate(v[0].y), Coordinate(v[1].x),
                Coordinate(v[1].y), colour);
      break;
    case kDrawTriangle:
      if (solid)
        filledTrigonColor(target, Coordinate(v[0].x), Coordinate(v[0].y), Coordinate(v[1].x),
                          Coordinate(v[1].y), Coordinate(v[2].x), Coordinate(v[2].y), colour);
      break;
    case kDrawQuad:
      if (solid) {
        Sint16 xs[4], ys[4];
        for (int i = 0; i < 4; ++i) {
          xs[i] = Coordinate(v[i].x);
          ys[i] = Coordinate(v[i].y);
        }
        filledPolygonColor(target, xs, ys, 4, colour);
      }
      break;
    default:
      break;
  }
}

void DrawPrimitive(const DrawCommand* command) {
  SDL_Surface* target = Target();
  if (!command || !target) return;
  if (command->kind == kDrawRectangle) {
    DrawRectangle(target, *command);
  } else {
    DrawShape(target, *command);
  }
}

void DrawPrimitives(const DrawCommand* const* commands, int count) {
  if (!commands) return;
  for (int i = 0; i < count; ++i)
    if (commands[i]) DrawPrimitive(commands[i]);
}

}  // namespace

void SdlForgetDrawSurface(DriverSurface* surface) {
  if (g_renderTarget == surface) g_renderTarget = nullptr;
  if (g_boundTexture == surface) g_boundTexture = nullptr;
}

void SdlFillDrawSlots(PlatformDriverOps& ops) {
  ops.SetRenderTarget = SetRenderTarget;
  ops.GetRenderTarget = GetRenderTarget;
  ops.SetClearColor = SetClearColor;
  ops.Clear = Clear;
  ops.SetClipRect = SetClipRect;
  ops.GetClipRect = GetClipRect;
  ops.DrawPrimitive = DrawPrimitive;
  ops.DrawPrimitives = DrawPrimitives;
  ops.EnableStates = EnableStates;
  ops.DisableStates = DisableStates;
  ops.BindTexture = BindTexture;
}
