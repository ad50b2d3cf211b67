/*
 * Wraps one driver surface and keeps its reference count right through loading, sharing, replacing
 * and resizing. References arrive in two ways: Hold adds one for a surface that another holder
 * keeps, while Load, SetSurface and Resize take over the one that comes with the surface. Copies
 * share the surface itself, so pixels and surface alpha are common to them until one of the
 * textures is given a different surface.
 */
#include "framework/render/Texture.h"

#include <cstring>
#include <string>

namespace {

const uint32_t kRedMask = 0x000000FF;
const uint32_t kGreenMask = 0x0000FF00;
const uint32_t kBlueMask = 0x00FF0000;
// Alpha in the top byte is also the mask that Font's word-wise column scan tests for.
const uint32_t kAlphaMask = 0xFF000000;

DriverSurface* NewRgbaSurface(int width, int height) {
  return PlatformDriver::CreateSurface(width, height, 32, kRedMask, kGreenMask, kBlueMask,
                                       kAlphaMask);
}

// The two images supplied as loose files beside the program.
bool IsLooseImage(const char* name) {
  return std::strcmp(name, "distributor.jpg") == 0 || std::strcmp(name, "distributormm.png") == 0;
}

}  // namespace

Texture::Texture(DriverSurface* surface) : Resource(kTypeTexture) { Hold(surface); }

// A literal 0 selects this overload, not the surface one; pass nullptr for an empty plain texture.
Texture::Texture(int typeCode) : Resource(static_cast<uint32_t>(typeCode)) {}

Texture::Texture(const Texture& other) : Resource(other) { Hold(other.surface_); }

Texture& Texture::operator=(const Texture& other) {
  if (this == &other) return *this;
  DriverSurface* previous = surface_;
  Hold(other.surface_);  // before the release, in case both share one surface
  PlatformDriver::FreeSurface(previous);
  return *this;
}

Texture::~Texture() { FreeSurface(); }

void Texture::Hold(DriverSurface* surface) {
  surface_ = surface;
  if (surface_) ++surface_->references;
}

bool Texture::Load(const char* name) {
  // Released before the name is checked, so a null name or a failed load leaves the texture empty,
  // not with its old image.
  FreeSurface();
  if (!name) return false;
  DriverSurface* surface = PlatformDriver::LoadImage(name);
  if (!surface && IsLooseImage(name)) {
    std::string loose = std::string("std:") + name;
    surface = PlatformDriver::LoadImage(loose.c_str());
  }
  surface_ = surface;
  return surface_ != nullptr;
}

void Texture::FreeSurface() {
  if (!surface_) return;
  DriverSurface* surface = surface_;
  // Cleared before the driver call, so the member never points at a surface already given up.
  surface_ = nullptr;
  PlatformDriver::FreeSurface(surface);
}

void Texture::SetSurface(DriverSurface* surface) {
  // Without this test the release could destroy the very surface about to be stored.
  if (surface == surface_) return;
  FreeSurface();
  surface_ = surface;
}

DriverSurface* Texture::DetachSurface() {
  DriverSurface* surface = surface_;
  surface_ = nullptr;
  return surface;
}

int Texture::GetWidth() const { return surface_ ? surface_->width : 0; }

int Texture::GetHeight() const { return surface_ ? surface_->height : 0; }

void Texture::Resize(int width, int height, int mode) {
  if (width < 1 || height < 1) return;
  if (!surface_) {
    surface_ = NewRgbaSurface(width, height);
    return;
  }
  // An equal size returns before the mode is looked at, so mode 0 does not blank the pixels here.
  if (surface_->width == width && surface_->height == height) return;
  if (mode == 1 && surface_->width > 0 && surface_->height > 0) {
    float zoomX = static_cast<float>(width) / static_cast<float>(surface_->width);
    float zoomY = static_cast<float>(height) / static_cast<float>(surface_->height);
    // The zoom reads the old surface, so it has to finish before SetSurface releases that one.
    // Going from 64 to 96 columns gives a zoomX of 1.5.
    DriverSurface* scaled = PlatformDriver::ZoomSurface(surface_, zoomX, zoomY, 1);
    SetSurface(scaled);  // a failed zoom leaves the texture empty
  } else if (mode == 0 || mode == 1) {
    // A surface without pixels cannot be scaled; it is re-created instead.
    SetSurface(NewRgbaSurface(width, height));
  }
}

uint8_t Texture::GetPixelComponent(int x, int y, int which) const {
  if (!surface_ || !surface_->pixels || which < 0 || which > 3) return 0;
  if (x < 0 || x >= surface_->width || y < 0 || y >= surface_->height) return 0;
  uint32_t bits = surface_->format.bitsPerPixel;
  uint32_t value = 0;  // any other depth reads as the value 0
  if (bits == 8 || bits == 16 || bits == 24 || bits == 32) {
    size_t bytes = bits / 8;
    // At x = 10 with 24 bits the offset is 30, and the pixel needs a pitch of at least 33.
    size_t offset = static_cast<size_t>(x) * bytes;
    // A pitch too short for its row is a damaged surface: nothing is read.
    if (offset + bytes > surface_->pitch) return 0;
    const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) +
                       static_cast<size_t>(y) * surface_->pitch + offset;
    switch (bits) {
      case 8: value = p[0]; break;
      // Copied with memcpy because the address need not be aligned for a wider read. This case and
      // the 32-bit one use the host's byte order, while the 24-bit case puts the first byte
      // lowest.
      case 16: { uint16_t word; std::memcpy(&word, p, 2); value = word; break; }
      case 24: value = p[0] | p[1] << 8 | static_cast<uint32_t>(p[2]) << 16; break;
      default: std::memcpy(&value, p, 4); break;
    }
  }
  const PixelFormat* format = &surface_->format;
  switch (which) {
    case 0: return GetPixelRed(format, value);
    case 1: return GetPixelGreen(format, value);
    case 2: return GetPixelBlue(format, value);
    default: return GetPixelAlpha(format, value);
  }
}

void Texture::SetAlpha(int value, int mode) {
  if (!surface_) return;
  if (mode == 1) {
    // 300 is stored as 255 and -5 as 0; the bare cast would keep the low byte and turn 300 into
    // 44.
    surface_->alpha = static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
  } else if (mode == 0) {
    surface_->alpha = 255;
  }
}

int Texture::GetAlpha() const { return surface_ ? surface_->alpha : 255; }
