/*
 * Stands in for the platform driver in tests: it fills a driver table with functions that record
 * their arguments and hand out plain heap surfaces and cursors. The constructor installs the table
 * in g_platformDriver and the destructor puts the previous one back. The table's functions keep
 * their state in the current recorder, where tests read the lists and counters or set switches
 * that make calls fail.
 */
#include "RecordingDriver.h"

#include <cstring>

// The table holds plain functions with no context argument, so they reach their recorder through
// this pointer. It is null outside a recorder's lifetime, and calling one of them then would
// dereference null.
RecordingDriver* RecordingDriver::current = nullptr;

namespace {

RecordingDriver& R() { return *RecordingDriver::current; }

DriverSurface* SetTarget(DriverSurface* surface) {
  DriverSurface* previous = R().target;
  R().target = surface;
  return previous;
}
DriverSurface* GetTarget() { return R().target; }
void SetClip(int x, int y, int w, int h) { R().clips.push_back({R().target, x, y, w, h}); }
void Draw(const DrawCommand* command) {
  // Target, texture, states and command are copied as they are now, so later changes do not alter
  // an earlier record.
  R().draws.push_back({R().target, R().bound, R().states, *command});
}
void Enable(uint32_t bits) { R().states |= bits; }
void Disable(uint32_t bits) { R().states &= ~bits; }
void Bind(DriverSurface* surface) { R().bound = surface; }

DriverSurface* Create(int w, int h, int bpp, uint32_t, uint32_t, uint32_t, uint32_t alpha) {
  return R().NewSurface(w, h, bpp, alpha);
}

void Free(DriverSurface* surface) {
  if (!surface) return;
  // Counts every call with a surface, while liveSurfaces falls only when the last reference goes.
  ++R().freeCalls;
  if (--surface->references > 0) return;
  std::free(surface->pixels);
  delete surface;
  --R().liveSurfaces;
}

DriverSurface* Zoom(DriverSurface* surface, float zoomX, float zoomY, int) {
  ++R().zoomCalls;
  if (!surface || R().zoomFails) return nullptr;
  // Adding 0.5 before the cast rounds to the nearest pixel: 5 * 1.5 = 7.5 gives 8. The pixels are
  // not scaled; the new surface starts zeroed.
  return R().NewSurface(static_cast<int>(surface->width * zoomX + 0.5f),
                        static_cast<int>(surface->height * zoomY + 0.5f));
}

DriverSurface* Rotate(DriverSurface* surface, float, int) {
  if (!surface) return nullptr;
  // The angle is ignored: every rotation swaps width and height, as a quarter turn would.
  return R().NewSurface(surface->height, surface->width);
}

DriverSurface* Load(const char* name) {
  // Recorded before the lookup, so names that fail to load are listed too.
  R().loaded.push_back(name);
  auto found = R().images.find(name);
  if (found == R().images.end()) return nullptr;
  return R().NewSurface(found->second.first, found->second.second);
}

DriverCursor* MakeCursor(const uint8_t* data, const uint8_t* mask, int w, int h, int hotX,
                         int hotY) {
  if (R().cursorFails) return nullptr;
  RecordedCursor record{};
  record.cursor = new DriverCursor{};
  // Copies the full size of the record's array whatever w and h say, so the caller's buffers must
  // be at least that long.
  std::memcpy(record.data, data, sizeof record.data);
  std::memcpy(record.mask, mask, sizeof record.mask);
  record.w = w;
  record.h = h;
  record.hotX = hotX;
  record.hotY = hotY;
  R().cursors.push_back(record);
  ++R().liveCursors;
  return record.cursor;
}

void FreeCursor(DriverCursor* cursor) {
  if (!cursor) return;
  // The entry in cursors stays, so its pointer may afterwards be compared but not followed.
  delete cursor;
  --R().liveCursors;
}

void ShowCursor(DriverCursor* cursor) { R().shown.push_back(cursor); }

uint8_t Mouse(int* x, int* y) {
  if (x) *x = R().mouseX;
  if (y) *y = R().mouseY;
  return 0;
}

}  // namespace

// The previous table is saved before the last line of the body replaces it.
RecordingDriver::RecordingDriver() : saved_(g_platformDriver) {
  current = this;
  table_.name = "recording";
  table_.ops.SetRenderTarget = SetTarget;
  table_.ops.GetRenderTarget = GetTarget;
  table_.ops.SetClipRect = SetClip;
  table_.ops.DrawPrimitive = Draw;
  table_.ops.EnableStates = Enable;
  table_.ops.DisableStates = Disable;
  table_.ops.BindTexture = Bind;
  table_.ops.CreateSurface = Create;
  table_.ops.FreeSurface = Free;
  table_.ops.ZoomSurface = Zoom;
  table_.ops.RotateSurface = Rotate;
  table_.ops.LoadImage = Load;
  table_.ops.CreateCursor = MakeCursor;
  table_.ops.FreeCursor = FreeCursor;
  table_.ops.SetCursor = ShowCursor;
  table_.ops.GetMouseState = Mouse;
  g_platformDriver = &table_;
}

RecordingDriver::~RecordingDriver() {
  g_platformDriver = saved_;
  current = nullptr;
}

DriverSurface* RecordingDriver::NewSurface(int w, int h, int bpp, uint32_t alphaMask) {
  DriverSurface* s = new DriverSurface{};
  s->references = 1;
  s->width = w;
  s->height = h;
  s->alpha = 255;
  s->format.bitsPerPixel = static_cast<uint32_t>(bpp);
  if (bpp == 32) {
    s->format.redMask = 0x000000FF;
    s->format.greenMask = 0x0000FF00;
    s->format.blueMask = 0x00FF0000;
    s->format.greenShift = 8;
    s->format.blueShift = 16;
  }
  s->format.alphaMask = alphaMask;
  s->format.alphaShift = alphaMask == 0xFF000000 ? 24 : 0;
  // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes and get a pitch of
  // 16.
  s->pitch = static_cast<uint32_t>((w * bpp / 8 + 3) / 4 * 4);
  // Zeroed memory makes a new 32-bit surface fully transparent, which the glyph strips rely on. A
  // height of 0 or less still allocates one row. Free releases this with std::free, so it has to
  // come from the C allocator.
  s->pixels = std::calloc(static_cast<size_t>(s->pitch) * (h > 0 ? h : 1), 1);
  ++liveSurfaces;
  return s;
}
