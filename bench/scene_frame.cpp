// Frames of a demo scene in play, reached through the game's own flow (a
// new player, the map, the cafe scene): each round shows a hint, finds one
// listed picture (it pulses and rises, its points float up from the
// pointer) and moves the pointer across the scene every frame. A frame is
// the pointer's event and the game's frame (update walk, invalidation,
// render of the dirty part), then the present of the painted rectangles.
// The baseline replays every drawing command of the same frame as plain
// SDL calls (blits with the same surfaces, places, clips and surface
// alphas; fills; scaled copies through SDL_gfx), after making again the
// scaled and turned copies the frame made to draw (the pulsing picture's),
// and presents the same rectangles.
#include <cstdio>
#include <cstring>

#include "bench/BenchSupport.h"
#include "bench/SceneSupport.h"
#include "game/elements/GameRandom.h"

using namespace bench;

namespace {

void Present(Display* display, const FramePaint& painted) {
  if (painted.whole) {
    SDL_UpdateRect(display->sdlScreen, 0, 0, 0, 0);
    return;
  }
  std::vector<SDL_Rect> rects;
  for (Rect r : painted.rects) {
    r.Intersect(Rect(0, 0, 800, 600));
    if (!r.IsEmpty())
      rects.push_back(SDL_Rect{int16_t(r.x), int16_t(r.y), uint16_t(r.width), uint16_t(r.height)});
  }
  if (!rects.empty()) SDL_UpdateRects(display->sdlScreen, int(rects.size()), rects.data());
}

// Evicts what the last steps left in the processor's caches, so that the
// game's frame and its replay both start cold, as a frame 33 ms after the
// last one does.
void EvictCaches() {
  static std::vector<uint8_t> block(64u << 20);
  static uint8_t round = 0;
  std::memset(block.data(), ++round, block.size());
}

}  // namespace

int main() {
  // The same hints and pictures every run, so that runs compare.
  SetRandomSeedSource([]() -> uint32_t { return 1; });
  PrivateSaveFolder save;
  UseDemoFolder();
  Display* display = OpenScreen();
  InstallRecorder();
  AudioDevice::StartWithoutOutput(44100, false);
  std::printf("scene frame (video driver %s, 800x600x%d)\n", VideoDriverName(),
              display->sdlScreen->format->BitsPerPixel);
  DemoGame demo;
  demo.Start();
  if (!demo.ReachScene("cafe")) return 2;
  EyeSpyArea* area = demo.Area();

  // QV_BENCH_LONG set: ten times the rounds, each finding any picture (for
  // a profiler).
  const bool longRun = getenv("QV_BENCH_LONG") != nullptr;
  const int rounds = longRun ? 70 : 7, framesPerRound = 45;
  std::vector<double> game, raw, gameShown, rawShown, ratios, shownRatios;
  uint64_t draws = 0, dirty = 0, skipped = 0, frames = 0, found = 0;
  std::vector<DrawRecord> record;
  std::vector<CopyRecord> copies;
  for (int round = 0; round < rounds; ++round) {
    int fx = 0, fy = 0;
    if (!demo.UnfoundPicture(&fx, &fy, longRun ? -1000 : 0)) break;
    area->ShowHint();
    double sumGame = 0, sumRaw = 0, sumPresent = 0;
    for (int i = 0; i < framesPerRound; ++i) {
      // The pointer sweeps the scene; on frame 5 it clicks the picture.
      int x = 170 + (i * 37 + round * 53) % 600, y = 40 + (i * 23 + round * 31) % 520;
      if (i == 5) x = fx, y = fy;
      record.clear();
      copies.clear();
      g_draws = &record;
      g_copies = &copies;
      FramePaint painted;
      demo.PlacePointer(x, y);
      EvictCaches();
      double t0 = Now();
      demo.SendMotion(x, y);
      if (i == 5) demo.Click(x, y);
      demo.Frame(&painted);
      double t1 = Now();
      Present(display, painted);
      double t2 = Now();
      double presented = t2 - t1;
      g_draws = nullptr;
      g_copies = nullptr;
      EvictCaches();
      t2 = Now();
      skipped += Replay(copies, record);
      double t3 = Now();
      Present(display, painted);
      double t4 = Now();
      sumGame += t1 - t0;
      sumRaw += t3 - t2;
      sumPresent += (presented + t4 - t3) / 2;
      game.push_back(t1 - t0);
      raw.push_back(t3 - t2);
      draws += record.size();
      for (const Rect& r : painted.rects) dirty += uint64_t(r.width) * uint64_t(r.height);
      if (painted.whole) dirty += 480000;
      ++frames;
    }
    ++found;
    ratios.push_back(sumRaw > 0 ? sumGame / sumRaw : 0);
    shownRatios.push_back((sumGame + sumPresent) / (sumRaw + sumPresent));
    gameShown.push_back((sumGame + sumPresent) / framesPerRound);
    rawShown.push_back((sumRaw + sumPresent) / framesPerRound);
  }
  if (found == 0) {
    std::fprintf(stderr, "the scene has no picture left to find\n");
    return 2;
  }
  std::printf("  %llu rounds of %d frames: %.1f drawing commands and %.0f dirty pixels a frame\n",
              (unsigned long long)found, framesPerRound, double(draws) / frames,
              double(dirty) / frames);
  Goal("every drawing command replayed", skipped == 0);
  Report("scene frame vs raw SDL (drawing)", Pair{Median(game), Median(raw), Median(ratios)},
         1.2);
  Report("scene frame vs raw SDL (with the present)",
         Pair{Median(gameShown), Median(rawShown), Median(shownRatios)}, 1.2);

  demo.Stop();
  AudioDevice::Stop();
  return g_missed ? 1 : 0;
}
