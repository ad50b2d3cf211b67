/*
 * Forwards the static PlatformDriver calls to function pointers in the table of whichever driver
 * g_platformDriver points at. Op looks the slot up afresh on every call, so pointing
 * g_platformDriver at another table takes effect from the next call, with nothing cached here. Two
 * local macros turn that lookup into a wrapper body, one for slots with a result and one for void
 * slots. The pixel component functions at the end need no driver: they work from the PixelFormat
 * passed in and share Expand to widen a channel to 8 bits.
 */
#include "driver/PlatformDriver.h"

#include <cstring>

// The address of a global is a constant, so this pointer is already set when constructors of other
// globals run.
PlatformDriver* g_platformDriver = &g_sdlDriver;

namespace {

// The slot when a driver is selected and fills it, else null.
template <typename Slot>
Slot Op(Slot PlatformDriverOps::*slot) {
  // The pointer to member picks the slot and also fixes its function type, so one template serves
  // slots of every signature.
  return g_platformDriver ? g_platformDriver->ops.*slot : nullptr;
}

}  // namespace

// Expands to a return from the enclosing function, so nothing placed after it in a wrapper would
// run. The fallback must convert to the wrapper's return type.
#define QV_CALL(slot, fallback, ...)                     \
  do {                                                   \
    auto fn = Op(&PlatformDriverOps::slot);              \
    return fn ? fn(__VA_ARGS__) : fallback;              \
  } while (0)

#define QV_CALL_VOID(slot, ...)                          \
  do {                                                   \
    auto fn = Op(&PlatformDriverOps::slot);              \
    if (fn) fn(__VA_ARGS__);                             \
  } while (0)

int PlatformDriver::Init(const char* name, const char* argument) {
  // Has to come before the driver's name is read below; the null check inside Op would be too late
  // for that.
  if (!g_platformDriver || !name) return 0;
  const char* own = g_platformDriver->name;
  // A driver may leave its name null. It then answers only to the two general names, and strcmp
  // never sees the null.
  bool selected = std::strcmp(name, "BESTPERF") == 0 || std::strcmp(name, "BESTCOMP") == 0 ||
                  (own && std::strcmp(name, own) == 0);
  if (!selected) return 0;
  // A 0 from here can be the slot's own answer or mean that the slot is empty; callers cannot tell
  // these from a refused name.
  QV_CALL(Init, 0, argument);
}

void PlatformDriver::Shutdown() { QV_CALL_VOID(Shutdown); }

Display* PlatformDriver::OpenDisplay(int width, int height, int bpp, uint32_t flags) {
  QV_CALL(OpenDisplay, nullptr, width, height, bpp, flags);
}

void PlatformDriver::SetDisplayMode(Display* display, int mode) {
  QV_CALL_VOID(SetDisplayMode, display, mode);
}

Display* PlatformDriver::GetCurrentDisplay() { QV_CALL(GetCurrentDisplay, nullptr); }

void PlatformDriver::UpdateRect(Display* display, int x, int y, int w, int h) {
  QV_CALL_VOID(UpdateRect, display, x, y, w, h);
}

void PlatformDriver::UpdateRects(Display* display, const ScreenRect* rects, int count) {
  QV_CALL_VOID(UpdateRects, display, rects, count);
}

void PlatformDriver::Flip(Display* display) { QV_CALL_VOID(Flip, display); }

void PlatformDriver::SetShowWindow(Display* display, int show) {
  QV_CALL_VOID(SetShowWindow, display, show);
}

void PlatformDriver::SetPlatformInfoCallback(PlatformInfoCallback callback, void* argument) {
  QV_CALL_VOID(SetPlatformInfoCallback, callback, argument);
}

void PlatformDriver::SetWindowParamsCallback(WindowParamsCallback callback, void* argument) {
  QV_CALL_VOID(SetWindowParamsCallback, callback, argument);
}

uintptr_t PlatformDriver::GetDisplayWindow(Display* display) {
  QV_CALL(GetDisplayWindow, 0, display);
}

DriverSurface* PlatformDriver::SetRenderTarget(DriverSurface* surface) {
  QV_CALL(SetRenderTarget, nullptr, surface);
}

DriverSurface* PlatformDriver::GetRenderTarget() { QV_CALL(GetRenderTarget, nullptr); }

void PlatformDriver::SetClipRect(int x, int y, int w, int h) {
  QV_CALL_VOID(SetClipRect, x, y, w, h);
}

void PlatformDriver::DrawPrimitive(const DrawCommand* command) {
  QV_CALL_VOID(DrawPrimitive, command);
}

void PlatformDriver::EnableStates(uint32_t bits) { QV_CALL_VOID(EnableStates, bits); }

void PlatformDriver::DisableStates(uint32_t bits) { QV_CALL_VOID(DisableStates, bits); }

void PlatformDriver::BindTexture(DriverSurface* surface) { QV_CALL_VOID(BindTexture, surface); }

// With no slot to call, x and y are left unwritten, so callers should set them beforehand.
uint8_t PlatformDriver::GetMouseState(int* x, int* y) { QV_CALL(GetMouseState, 0, x, y); }

void PlatformDriver::WarpMouse(uint16_t x, uint16_t y) { QV_CALL_VOID(WarpMouse, x, y); }

DriverCursor* PlatformDriver::CreateCursor(const uint8_t* data, const uint8_t* mask, int w,
                                           int h, int hotX, int hotY) {
  QV_CALL(CreateCursor, nullptr, data, mask, w, h, hotX, hotY);
}

void PlatformDriver::FreeCursor(DriverCursor* cursor) { QV_CALL_VOID(FreeCursor, cursor); }

void PlatformDriver::SetCursor(DriverCursor* cursor) { QV_CALL_VOID(SetCursor, cursor); }

int PlatformDriver::ShowCursor(int toggle) { QV_CALL(ShowCursor, 0, toggle); }

int PlatformDriver::PeepEvents(DriverEvent* events, int maximum, int action, uint32_t mask) {
  QV_CALL(PeepEvents, 0, events, maximum, action, mask);
}

// Without a slot this returns 0 at once instead of waiting, and the event is left untouched.
int PlatformDriver::WaitEvent(DriverEvent* event) { QV_CALL(WaitEvent, 0, event); }

int PlatformDriver::PushEvent(const DriverEvent* event) { QV_CALL(PushEvent, 0, event); }

DriverSurface* PlatformDriver::CreateSurface(int w, int h, int bpp, uint32_t red,
                                             uint32_t green, uint32_t blue, uint32_t alpha) {
  QV_CALL(CreateSurface, nullptr, w, h, bpp, red, green, blue, alpha);
}

DriverSurface* PlatformDriver::LoadImage(const char* name) { QV_CALL(LoadImage, nullptr, name); }

void PlatformDriver::FreeSurface(DriverSurface* surface) { QV_CALL_VOID(FreeSurface, surface); }

DriverSurface* PlatformDriver::RotateSurface(DriverSurface* surface, float angle, int smooth) {
  QV_CALL(RotateSurface, nullptr, surface, angle, smooth);
}

DriverSurface* PlatformDriver::ZoomSurface(DriverSurface* surface, float zoomX, float zoomY,
                                           int smooth) {
  QV_CALL(ZoomSurface, nullptr, surface, zoomX, zoomY, smooth);
}

DriverSurface* PlatformDriver::RotozoomSurface(DriverSurface* surface, float angle,
                                               float zoomX, float zoomY, int smooth) {
  QV_CALL(RotozoomSurface, nullptr, surface, angle, zoomX, zoomY, smooth);
}

// The fallback is a constant 0, so a loop that waits for the tick count to advance would not end
// without a driver.
uint32_t PlatformDriver::GetTicks() { QV_CALL(GetTicks, 0); }

int PlatformDriver::AddTimer(uint32_t interval, TimerCallback callback, void* argument,
                             uint32_t flags) {
  QV_CALL(AddTimer, 0, interval, callback, argument, flags);
}

int PlatformDriver::RemoveTimer(int id) { QV_CALL(RemoveTimer, 0, id); }

#undef QV_CALL
#undef QV_CALL_VOID

// ---- pixel components ------------------------------------------------------

namespace {

// Expands a channel of (8 - loss) bits to 8 bits. Losses up to 4 use the
// usual shift-and-or; wider losses repeat the bits across the byte, since the
// shift-and-or would shift by a negative count there.
uint8_t Expand(uint32_t pixel, uint32_t mask, uint8_t shift, uint8_t loss) {
  // A shift of 32 or more on a 32-bit value is undefined, so such a format yields 0.
  if (mask == 0 || shift > 31) return 0;
  uint32_t v = (pixel & mask) >> shift;
  // The second term copies the channel's top bits into the low bits the left shift leaves empty,
  // so full scale reaches 255. With 5 bits (loss 3), 31 gives 248 + 7 = 255; with 6 bits (loss 2),
  // 32 gives 128 + 2 = 130.
  if (loss <= 4) return static_cast<uint8_t>(((v & 255u) << loss) + (v >> (8 - 2 * loss)));
  // No bits remain at a loss of 8, and the loop below would then step by 0 and never finish.
  if (loss >= 8) return 0;
  const int bits = 8 - loss;
  // Drops bits beyond the channel's width, which would otherwise spill into the neighbouring
  // copies.
  v &= (1u << bits) - 1;
  uint32_t out = 0;
  // Places copies from the top bit downwards; the last may be cut off at the low end, hence the
  // right shift for a negative position. With 3 bits (loss 5) and v = 5, the positions are 5, 2
  // and -1, giving 160 | 20 | 2 = 182.
  for (int at = 8 - bits; at > -bits; at -= bits)
    out |= at >= 0 ? v << at : v >> -at;
  return static_cast<uint8_t>(out);
}

}  // namespace

uint8_t GetPixelRed(const PixelFormat* f, uint32_t pixel) {
  return f ? Expand(pixel, f->redMask, f->redShift, f->redLoss) : 0;
}

uint8_t GetPixelGreen(const PixelFormat* f, uint32_t pixel) {
  return f ? Expand(pixel, f->greenMask, f->greenShift, f->greenLoss) : 0;
}

uint8_t GetPixelBlue(const PixelFormat* f, uint32_t pixel) {
  return f ? Expand(pixel, f->blueMask, f->blueShift, f->blueLoss) : 0;
}

uint8_t GetPixelAlpha(const PixelFormat* f, uint32_t pixel) {
  // Expand would return 0 for an empty mask, which would make pixels without an alpha channel read
  // as fully transparent.
  if (!f || f->alphaMask == 0) return 255;
  return Expand(pixel, f->alphaMask, f->alphaShift, f->alphaLoss);
}
