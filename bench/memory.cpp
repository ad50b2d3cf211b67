// Resident memory after loading four copies of the screen document (as the
// game holds its environment, a menu and a scene at once), against the
// decoded pixels the textures hold; the process's own resident size before
// the driver starts is shown for scale.
#include <cstdio>

#include "bench/BenchSupport.h"

using namespace bench;

namespace {

uint64_t PixelBytes(Node* node) {
  uint64_t bytes = 0;
  if (node->IsA(kTypeTexture)) {
    DriverSurface* s = static_cast<Texture*>(node)->GetSurface();
    if (s) bytes += uint64_t(s->pitch) * uint64_t(s->height);
  }
  if (node->IsA(kTypeGroup)) {
    Group* g = static_cast<Group*>(node);
    for (int32_t i = 0; i < g->GetChildCount(); ++i)
      if (Node* child = g->GetChild(i)) bytes += PixelBytes(child);
  }
  return bytes;
}

double Mb(uint64_t bytes) { return bytes / (1024.0 * 1024.0); }

}  // namespace

int main() {
  uint64_t start = ResidentBytes();
  Fixture fixture = MakeFixture();
  UseFixtureFolder(fixture);
  Display* display = OpenScreen();
  uint64_t opened = ResidentBytes();
  Screen screen;
  screen.BindScreen();
  for (int i = 0; i < 4; ++i) {
    if (!screen.Load(fixture.document)) {
      std::fprintf(stderr, "the fixture document did not load\n");
      return 2;
    }
  }
  screen.root.InvalidateAll();
  screen.Frame(0.0f);
  uint64_t loaded = ResidentBytes();
  uint64_t pixels = PixelBytes(&screen.root);
  std::printf("memory (video driver %s, 800x600x%d)\n", VideoDriverName(),
              display->sdlScreen->format->BitsPerPixel);
  std::printf("  resident: %.1f MB at start, %.1f MB with the display, %.1f MB after loading\n",
              Mb(start), Mb(opened), Mb(loaded));
  std::printf("  decoded pixels held by the textures: %.1f MB; resident beyond them %.1f MB\n",
              Mb(pixels), Mb(loaded - std::min(loaded, pixels)));
  Goal("resident after loading at most decoded pixels + 30 MB", loaded <= pixels + (30ull << 20));
  RemoveFixture(fixture);
  return g_missed ? 1 : 0;
}
