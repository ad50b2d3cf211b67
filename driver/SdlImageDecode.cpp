/*
 * Turns a whole PNG or JPEG stream held in memory into a surface of XRGB or ARGB words, with the
 * decoder library writing each row straight into the surface's pixels. SdlDecodeToDisplay picks
 * the decoder by type and ReadRest loads the bytes. Both decoders get their target from
 * NewWordSurface and give up with null when it has none to offer. Library errors come back by
 * longjmp to a setjmp in each decoder, which frees what was built so far.
 */
#include "driver/SdlImageDecode.h"

#include <SDL.h>
#include <png.h>
// clang-format off
#include <cstdio>  // jpeglib.h needs FILE
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <vector>

#include "driver/SdlImageConvert.h"

namespace {

// The display surface for a picture of the decoder's byte order (R, G, B
// and, with alpha, A), when its words are XRGB or ARGB.
SDL_Surface* NewWordSurface(int w, int h, bool alpha) {
  if (SDL_BYTEORDER != SDL_LIL_ENDIAN) return nullptr;
  SDL_Surface* like = alpha ? SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 32, 0x000000FFu,
                                                   0x0000FF00u, 0x00FF0000u, 0xFF000000u)
                            : SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 24, 0x0000FFu, 0x00FF00u,
                                                   0xFF0000u, 0);
  if (!like) return nullptr;
  SDL_Surface* out = SdlNewDisplaySurface(like, w, h, alpha);
  SDL_FreeSurface(like);
  if (!out) return nullptr;
  const SDL_PixelFormat* f = out->format;
  // The decoders store B, G, R and a fourth byte, which read as a little-endian word is
  // 0xAARRGGBB. Any other mask order would swap channels, so such a display is declined here.
  bool words = f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000u && f->Gmask == 0x0000FF00u &&
               f->Bmask == 0x000000FFu && f->Amask == (alpha ? 0xFF000000u : 0u) &&
               out->pitch == w * 4;
  if (!words) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}

uint8_t* Row(SDL_Surface* s, int y) {
  return static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch;
}

// ---- JPEG --------------------------------------------------------------------

struct JpegFailure {
  // Must stay the first member: JpegFail gets only a pointer to the manager and casts it to the
  // whole struct to reach the jump buffer.
  jpeg_error_mgr manager;
  jmp_buf jump;
};

void JpegFail(j_common_ptr info) { longjmp(reinterpret_cast<JpegFailure*>(info->err)->jump, 1); }
void JpegQuiet(j_common_ptr) {}

SDL_Surface* DecodeJpeg(const uint8_t* data, size_t size) {
  jpeg_decompress_struct info;
  JpegFailure failure;
  info.err = jpeg_std_error(&failure.manager);
  failure.manager.error_exit = JpegFail;
  failure.manager.output_message = JpegQuiet;
  // Volatile because it is assigned after setjmp and read after a longjmp; a plain local could
  // hold a stale value there and the surface would leak.
  SDL_Surface* volatile out = nullptr;
  if (setjmp(failure.jump)) {
    jpeg_destroy_decompress(&info);
    if (out) SDL_FreeSurface(out);
    return nullptr;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, const_cast<uint8_t*>(data), static_cast<unsigned long>(size));
  // Grey (one component) and CMYK (four) pictures are declined.
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.num_components != 3) {
    jpeg_destroy_decompress(&info);
    return nullptr;
  }
  info.out_color_space = JCS_EXT_BGRX;
  info.quantize_colors = FALSE;
  // Fills output_width and output_height before decompression starts, so the surface can be made
  // first.
  jpeg_calc_output_dimensions(&info);
  out = NewWordSurface(int(info.output_width), int(info.output_height), false);
  if (!out) {
    jpeg_destroy_decompress(&info);
    return nullptr;
  }
  jpeg_start_decompress(&info);
  SDL_Surface* done = out;
  const int width = done->w;
  while (info.output_scanline < info.output_height) {
    uint8_t* row = Row(done, int(info.output_scanline));
    JSAMPROW rows[1] = {row};
    // Leaving early makes jpeg_finish_decompress raise an error, so the partly written surface is
    // freed in the setjmp branch.
    if (jpeg_read_scanlines(&info, rows, 1) != 1) break;
    // The fourth byte comes filled with 255; XRGB words keep it 0.
    uint32_t* words = reinterpret_cast<uint32_t*>(row);
    // For example, bytes 10 20 30 FF (hex) read as 0xFF302010 and become 0x00302010.
    for (int x = 0; x < width; ++x) words[x] &= 0x00FFFFFFu;
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return done;
}

// ---- PNG ---------------------------------------------------------------------

struct PngInput {
  const uint8_t* data;
  size_t size;
  size_t at;
};

void PngRead(png_structp png, png_bytep out, png_size_t count) {
  PngInput* in = static_cast<PngInput*>(png_get_io_ptr(png));
  // `at` never passes `size`, so the subtraction cannot wrap. png_error does not return: it ends
  // in PngFail's jump, and the copy is skipped.
  if (count > in->size - in->at) png_error(png, "short");
  std::memcpy(out, in->data + in->at, count);
  in->at += count;
}

void PngFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarn(png_structp, png_const_charp) {}

SDL_Surface* DecodePng(const uint8_t* data, size_t size) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFail, PngWarn);
  if (!png) return nullptr;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return nullptr;
  }
  PngInput input{data, size, 0};
  SDL_Surface* volatile out = nullptr;
  // Declared before setjmp so that a longjmp does not jump over its destructor.
  std::vector<png_bytep> rows;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    if (out) SDL_FreeSurface(out);
    return nullptr;
  }
  png_set_read_fn(png, &input, PngRead);
  png_read_info(png, info);
  png_uint_32 w = 0, h = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
  const bool alpha = colour == PNG_COLOR_TYPE_RGB_ALPHA;
  if (depth != 8 || (colour != PNG_COLOR_TYPE_RGB && !alpha) || interlace != PNG_INTERLACE_NONE ||
      png_get_valid(png, info, PNG_INFO_tRNS) || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) {
    png_destroy_read_struct(&png, &info, nullptr);
    return nullptr;
  }
  png_set_bgr(png);
  if (!alpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
  // Must follow the transformations above: only then does png_get_rowbytes count four bytes a
  // pixel instead of three for RGB.
  png_read_update_info(png, info);
  out = NewWordSurface(int(w), int(h), alpha);
  if (!out || png_get_rowbytes(png, info) != size_t(w) * 4) {
    png_destroy_read_struct(&png, &info, nullptr);
    if (out) SDL_FreeSurface(out);
    return nullptr;
  }
  rows.resize(h);
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = Row(out, int(y));
  png_read_image(png, rows.data());
  // Reads on to the closing chunk, so data that ends early after the pixels still fails the
  // picture.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return out;
}

// Measures the rest by seeking to the end and back, then reads until full, since one read may
// return less. An empty rest succeeds with no bytes.
bool ReadRest(SDL_RWops* source, std::vector<uint8_t>* bytes) {
  int start = SDL_RWseek(source, 0, RW_SEEK_CUR);
  int end = start < 0 ? -1 : SDL_RWseek(source, 0, RW_SEEK_END);
  if (start < 0 || end < start || SDL_RWseek(source, start, RW_SEEK_SET) != start) return false;
  bytes->resize(size_t(end - start));
  size_t got = 0;
  while (got < bytes->size()) {
    int n = SDL_RWread(source, bytes->data() + got, 1, int(bytes->size() - got));
    if (n <= 0) break;
    got += size_t(n);
  }
  return got == bytes->size();
}

}  // namespace

SDL_Surface* SdlDecodeToDisplay(SDL_RWops* source, const char* type) {
  if (!source || !type || !SDL_GetVideoSurface()) return nullptr;
  const bool png = std::strcmp(type, "PNG") == 0, jpeg = std::strcmp(type, "JPG") == 0;
  if (!png && !jpeg) return nullptr;
  int start = SDL_RWseek(source, 0, RW_SEEK_CUR);
  if (start < 0) return nullptr;
  std::vector<uint8_t> bytes;
  SDL_Surface* out = nullptr;
  if (ReadRest(source, &bytes) && !bytes.empty())
    out = png ? DecodePng(bytes.data(), bytes.size()) : DecodeJpeg(bytes.data(), bytes.size());
  // ReadRest has moved the stream, so a failed decode rewinds it for the next reader.
  if (!out && SDL_RWseek(source, start, RW_SEEK_SET) != start) return nullptr;
  return out;
}
