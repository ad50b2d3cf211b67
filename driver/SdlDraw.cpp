#include "driver/SdlSurfaces.h"

#include <SDL/SDL.h>

namespace {

DriverSurface* g_renderTarget = nullptr;
DriverSurface* g_boundTexture = nullptr;

}  // namespace

void SdlForgetDrawSurface(DriverSurface* surface) {
  if (g_renderTarget == surface) g_renderTarget = nullptr;
  if (g_boundTexture == surface) g_boundTexture = nullptr;
}
