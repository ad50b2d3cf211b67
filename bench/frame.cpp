// Frames of the live screen after its first paint:
//  - idle frames (nothing changes): update and invalidation walks and the
//    present, which must copy no pixel;
//  - typical frames (a hover change on the button, a pointer picture that
//    moves every frame, a score label rewritten every frame): pixels drawn
//    and presented against the dirty area;
//  - dirty squares of growing size: the frame's cost follows the dirty
//    area, not the screen (a fixed part per frame, mostly the window
//    system's round trip, plus a part per dirty pixel).
// Baselines: the full repaint of the same screen, and the dirty area itself.
#include <cstdio>

#include "bench/BenchSupport.h"
#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/core/Event.h"
#include "framework/core/EventTraverser.h"

using namespace bench;

namespace {

uint64_t Area(const std::vector<Rect>& rects) {
  uint64_t a = 0;
  for (const Rect& r : rects) a += uint64_t(r.width) * uint64_t(r.height);
  return a;
}

void MouseTo(Document* root, int x, int y) {
  DriverEvent e{};
  e.type = kEventMouseMotion;
  e.motion.x = uint16_t(x);
  e.motion.y = uint16_t(y);
  Event event(e);
  EventTraverser walk(event);
  walk.Traverse(root);
}

}  // namespace

int main() {
  Fixture fixture;
  Screen screen;
  Display* display = StartFixtureScreen("frame", &fixture, &screen);
  if (!display) return 2;
  Image* pointer = screen.Find<Image>("pointer");
  Label* score = screen.Find<Label>("label0");
  if (!pointer || !score) {
    std::fprintf(stderr, "the fixture lacks its pointer or score label\n");
    return 2;
  }

  auto frame = [&] {
    std::vector<Rect> painted;
    screen.Frame(0.033f, &painted);
    Screen::Present(display, painted);
  };
  auto full = [&] {
    screen.root.InvalidateAll();
    frame();
  };
  full();

  // Idle frames.
  g_counter.Reset();
  for (int i = 0; i < 1000; ++i) frame();
  uint64_t idleCopied = g_counter.drawn + g_counter.presented;
  Pair idle = Compare(31, 200, frame, full);
  std::printf("  idle frame                                   %10.2f us   full repaint %10.1f us   ratio %.4f\n",
              idle.subject * 1e6, idle.baseline * 1e6, idle.ratio);
  Goal("idle frame under 50 us", idle.subject < 50e-6);
  std::printf("  pixels copied in 1000 idle frames: %llu\n", (unsigned long long)idleCopied);
  Goal("idle frames copy nothing", idleCopied == 0);

  // Typical frames.
  const int frames = 600;
  uint64_t dirty = 0;
  g_counter.Reset();
  double start = Now();
  for (int i = 0; i < frames; ++i) {
    if (i % 30 == 0) MouseTo(&screen.root, 400, 554);  // onto the button
    if (i % 30 == 15) MouseTo(&screen.root, 100, 554);  // off it
    pointer->SetPosition(40 + (i * 3) % 700, 80 + (i * 2) % 450);
    score->SetCaption("Score: " + std::to_string(12450 + i * 10));
    std::vector<Rect> painted;
    screen.Frame(0.033f, &painted);
    Screen::Present(display, painted);
    dirty += Area(painted);
  }
  double typical = (Now() - start) / frames;
  std::printf("  typical frame: %.1f us; per frame: dirty %llu px, drawn %llu px, presented %llu px\n",
              typical * 1e6, (unsigned long long)(dirty / frames),
              (unsigned long long)(g_counter.drawn / frames),
              (unsigned long long)(g_counter.presented / frames));
  std::printf("    drawn / dirty %.2f (overdraw of the stacked controls), presented / dirty %.2f, "
              "dirty / screen %.3f\n",
              double(g_counter.drawn) / double(dirty), double(g_counter.presented) / double(dirty),
              double(dirty) / frames / 480000.0);
  Goal("typical frames present exactly the dirty area", g_counter.presented == dirty);
  Goal("typical frame under a quarter of the full repaint", typical < idle.baseline / 4);

  // Dirty squares of growing size in the middle of the screen.
  std::printf("  %6s %10s %10s %10s %10s %12s\n", "side", "dirty px", "drawn px", "presented",
              "us/frame", "ns/dirty px");
  std::vector<double> areas, times;
  for (int side : {25, 50, 100, 200, 400, 600}) {
    Rect square(400 - side / 2, 300 - side / 2, side, side);
    auto dirtyFrame = [&] {
      screen.root.InvalidateRect(square);
      frame();
    };
    g_counter.Reset();
    dirtyFrame();
    uint64_t drawn = g_counter.drawn, presented = g_counter.presented;
    std::vector<double> t;
    for (int r = 0; r < 21; ++r) t.push_back(TimeOnce(20, dirtyFrame));
    double us = Median(t) * 1e6;
    double perPixel = us * 1e3 / (double(side) * side);
    areas.push_back(double(side) * side);
    times.push_back(us);
    std::printf("  %6d %10d %10llu %10llu %10.1f %12.2f\n", side, side * side,
                (unsigned long long)drawn, (unsigned long long)presented, us, perPixel);
  }
  // Least squares: time = fixed + per pixel x dirty area.
  double n = double(areas.size()), sa = 0, st = 0, saa = 0, sat = 0;
  for (size_t i = 0; i < areas.size(); ++i) {
    sa += areas[i];
    st += times[i];
    saa += areas[i] * areas[i];
    sat += areas[i] * times[i];
  }
  double perPixel = (n * sat - sa * st) / (n * saa - sa * sa);
  double fixed = (st - perPixel * sa) / n;
  std::printf("  fit: %.1f us per frame + %.2f ns per dirty pixel (a whole screen: %.1f us)\n", fixed,
              perPixel * 1e3, fixed + perPixel * 480000);
  Goal("fixed cost of a frame under 10% of a whole-screen frame",
       fixed < 0.1 * (fixed + perPixel * 480000));
  RemoveFixture(fixture);
  return g_missed ? 1 : 0;
}
