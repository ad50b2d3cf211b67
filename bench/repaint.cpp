// Full repaint of a menu-like screen (background, 19 pictures, a button,
// 10 labels, a pointer) through the framework: document, invalidation and
// render walks, canvas, textures and the driver. The baseline replays the
// very same blits (same surfaces, same source rectangles, same places) as
// plain SDL_BlitSurface calls.
#include <cstdio>

#include "bench/BenchSupport.h"

using namespace bench;

int main() {
  Fixture fixture;
  Screen screen;
  Display* display = StartFixtureScreen("repaint", &fixture, &screen);
  if (!display) return 2;

  auto repaint = [&] {
    screen.root.InvalidateAll();
    screen.Frame(0.0f);
  };

  // One recorded repaint gives the blits the baseline replays.
  std::vector<Blit> blits;
  g_record = &blits;
  g_counter.Reset();
  repaint();
  g_record = nullptr;
  uint64_t drawn = g_counter.drawn;
  std::printf("  %zu blits, %llu pixels drawn per repaint (%.2f screens)\n", blits.size(),
              (unsigned long long)drawn, drawn / 480000.0);

  SDL_Surface* target = display->sdlScreen;
  auto raw = [&] {
    SDL_SetClipRect(target, nullptr);
    for (const Blit& b : blits) {
      SDL_Rect from = b.from;
      SDL_Rect to = {b.x, b.y, 0, 0};
      SDL_BlitSurface(b.source, &from, b.target, &to);
    }
  };

  Pair p = Compare(31, 10, repaint, raw);
  Report("full repaint, framework vs raw SDL blits", p, 1.2);
  std::printf("  (%.0f Mpixel/s through the framework)\n", drawn / p.subject / 1e6);

  // Presenting the whole screen once, for scale (nothing under the dummy driver).
  double present = Median([&] {
    std::vector<double> v;
    for (int i = 0; i < 31; ++i) v.push_back(TimeOnce(5, [&] { SDL_UpdateRect(target, 0, 0, 0, 0); }));
    return v;
  }());
  std::printf("  presenting the whole screen: %.1f us\n", present * 1e6);

  screen.root.ClearDirty();
  RemoveFixture(fixture);
  return g_missed ? 1 : 0;
}
