// Native cursors: SDL cursors made from a data and a mask bitmap (SDL's
// convention: data 1 mask 1 black, data 0 mask 1 white, mask 0 clear),
// wrapped in the caller-owned DriverCursor.
#include <SDL.h>

#include <set>

#include "driver/SdlEvents.h"

namespace {

// Live cursors. When SDL's video stops, their SDL side is released while
// SDL can still do it properly; the records stay until FreeCursor.
std::set<DriverCursor*> g_cursors;

bool VideoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

DriverCursor* CreateCursor(const uint8_t* data, const uint8_t* mask, int w, int h, int hotX,
                           int hotY) {
  // SDL reads (w rounded up to 8) / 8 * h bytes of each bitmap and needs a
  // video device.
  if (!data || !mask || w <= 0 || h <= 0 || !VideoRunning()) return nullptr;
  SDL_Cursor* native = SDL_CreateCursor(const_cast<Uint8*>(data), const_cast<Uint8*>(mask), w, h,
                                        hotX, hotY);
  if (!native) return nullptr;
  DriverCursor* cursor = new DriverCursor{};
  cursor->x = native->area.x;
  cursor->y = native->area.y;
  cursor->width = native->area.w;
  cursor->height = native->area.h;
  cursor->hotX = uint16_t(native->hot_x);
  cursor->hotY = uint16_t(native->hot_y);
  cursor->data = native->data;
  cursor->mask = native->mask;
  cursor->save[0] = native->save[0];
  cursor->save[1] = native->save[1];
  cursor->windowSystemCursor = native->wm_cursor;
  cursor->native = native;
  g_cursors.insert(cursor);
  return cursor;
}

void FreeCursor(DriverCursor* cursor) {
  auto found = g_cursors.find(cursor);
  if (found == g_cursors.end()) return;  // null or not ours
  if (cursor->native) SDL_FreeCursor(cursor->native);
  g_cursors.erase(found);
  delete cursor;
}

void SetCursor(DriverCursor* cursor) {
  if (!VideoRunning()) return;
  if (!cursor) {
    SDL_SetCursor(nullptr);
    return;
  }
  // Setting the cursor SDL already shows would only show it again: a round
  // trip to the X server, or a software cursor drawn anew.
  if (g_cursors.count(cursor) && cursor->native && SDL_GetCursor() != cursor->native)
    SDL_SetCursor(cursor->native);
}

int ShowCursor(int toggle) { return SDL_ShowCursor(toggle); }

}  // namespace

void SdlReleaseCursors() {
  for (DriverCursor* cursor : g_cursors) {
    if (cursor->native) SDL_FreeCursor(cursor->native);
    *cursor = DriverCursor{};
  }
}

void SdlFillCursorSlots(PlatformDriverOps& ops) {
  ops.CreateCursor = CreateCursor;
  ops.FreeCursor = FreeCursor;
  ops.SetCursor = SetCursor;
  ops.ShowCursor = ShowCursor;
}
