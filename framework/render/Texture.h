// The framework's image: a resource holding one reference-counted driver
// surface. Every holder releases its reference exactly once through
// PlatformDriver::FreeSurface, so a shared surface lives while any texture
// holds it and is freed by the last one.
#pragma once

#include <cstdint>

#include "driver/PlatformDriver.h"
#include "framework/core/Resource.h"

class Texture : public Resource {
 public:

  // Holds the surface as a further holder: adds one reference when it is not
  // null (the caller keeps its own). For a fresh surface from the driver
  // that the texture should own, construct on null and use SetSurface.
  explicit Texture(DriverSurface* surface = nullptr);
  // A texture with another type code and no surface, for derived classes.
  explicit Texture(int typeCode);
  // Shares the other's surface (one more reference).
  Texture(const Texture& other);
  // Shares the other's surface and releases the one held before.
  Texture& operator=(const Texture& other);
  ~Texture() override;

  // Loads an image through the driver (the name may carry a source prefix).
  // "distributor.jpg" and "distributormm.png" are retried from "std:".
  // Any surface held before is released. True when a surface is now held.
  bool Load(const char* name);
  // Releases the held surface (if any); the texture is then empty.
  void FreeSurface();
  // Releases the held surface and adopts the given one, taking over the
  // caller's reference. Passing the surface already held changes nothing.
  void SetSurface(DriverSurface* surface);
  // Hands the held surface and its reference to the caller and empties the
  // texture. Null when none is held.
  DriverSurface* DetachSurface();
  DriverSurface* GetSurface() const { return surface_; }

  // Size in pixels; 0 without a surface.
  int GetWidth() const;
  int GetHeight() const;

  // Width or height below 1: nothing. Without a surface: a new 32-bit RGBA
  // surface (red lowest byte, alpha highest). With a surface of another
  // size: mode 1 scales a copy (none when the zoom fails), mode 0 makes a
  // fresh surface; other modes change nothing.
  void Resize(int width, int height, int mode);

  // One 8-bit component of a pixel (0 red, 1 green, 2 blue, 3 alpha) read
  // through the surface's format; 0 outside the texture, without a
  // surface or for an unknown component. A depth other than 8, 16, 24 or
  // 32 bits reads the pixel value 0. Alpha is 255 when the format has none.
  uint8_t GetPixelComponent(int x, int y, int which) const;

  // Mode 1 stores the value clamped to 0..255 as the surface alpha, mode 0
  // stores 255; other modes, or no surface, change nothing.
  void SetAlpha(int value, int mode);
  // The surface alpha; 255 without a surface.
  int GetAlpha() const;

 private:
  void Hold(DriverSurface* surface);

  DriverSurface* surface_ = nullptr;
};
