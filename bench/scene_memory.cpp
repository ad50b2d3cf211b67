// Resident memory of the demo game with a scene running (reached through
// the game's own flow, with a hint, a found picture and its points moving),
// against the pixel bytes of every driver surface alive at that moment
// (pictures, fonts, the capture and element layers, scaled copies) plus the
// screen. The process's resident size before the driver starts is shown for
// scale; sound samples, code and heap come out of the 30 MB allowance.
#include <cstdio>

#include "bench/BenchSupport.h"
#include "bench/SceneSupport.h"

using namespace bench;

namespace {

double Mb(uint64_t bytes) { return bytes / (1024.0 * 1024.0); }

}  // namespace

int main() {
  uint64_t start = ResidentBytes();
  PrivateSaveFolder save;
  UseDemoFolder();
  Display* display = OpenScreen();
  uint64_t opened = ResidentBytes();
  InstallSurfaceTracker();
  AudioDevice::StartWithoutOutput(44100, false);
  std::printf("scene memory (video driver %s, 800x600x%d)\n", VideoDriverName(),
              display->sdlScreen->format->BitsPerPixel);
  DemoGame demo;
  demo.Start();
  if (!demo.ReachScene("cafe")) return 2;
  EyeSpyArea* area = demo.Area();
  for (int round = 0; round < 3; ++round) {
    int x = 0, y = 0;
    if (!demo.UnfoundPicture(&x, &y)) break;
    area->ShowHint();
    for (int i = 0; i < 20; ++i) {
      demo.MoveTo(200 + i * 20, 100 + i * 15);
      demo.Frame();
    }
    demo.MoveTo(x, y);
    demo.Click(x, y);
    for (int i = 0; i < 10; ++i) demo.Frame();
  }
  uint64_t running = ResidentBytes();
  const SDL_Surface* screen = display->sdlScreen;
  uint64_t pixels = LiveSurfaceBytes() + uint64_t(screen->pitch) * uint64_t(screen->h);
  std::printf("  resident: %.1f MB at start, %.1f MB with the display, %.1f MB with the scene running\n",
              Mb(start), Mb(opened), Mb(running));
  std::printf("  pixels of %zu live surfaces and the screen: %.1f MB; resident beyond them %.1f MB\n",
              g_liveSurfaces.size(), Mb(pixels), Mb(running - std::min(running, pixels)));
  Goal("resident with the scene at most its pixels + 30 MB", running <= pixels + (30ull << 20));

  demo.Stop();
  AudioDevice::Stop();
  return g_missed ? 1 : 0;
}
