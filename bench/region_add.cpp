// Adding many small rectangles to a document's dirty region in one frame
// (scattered dots, a dense grid of tiles, a control moving along a row),
// against appending the same rectangles to a plain vector. The cost per
// rectangle must not grow with the count (no quadratic blow-up).
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/BenchSupport.h"
#include "framework/core/Document.h"
#include "framework/core/Region.h"

using namespace bench;

namespace {

std::vector<Rect> Pattern(int kind, int n) {
  std::vector<Rect> rects;
  g_seed = 1;
  for (int i = 0; i < n; ++i) {
    if (kind == 0)
      rects.push_back(Rect(Random(800), Random(600), 1 + Random(12), 1 + Random(12)));
    else if (kind == 1)
      rects.push_back(Rect((i * 13) % 800, ((i * 13) / 800 * 11) % 600, 10, 10));
    else
      rects.push_back(Rect(i % 780, 100 + (i / 780) * 3, 20, 20));
  }
  return rects;
}

const char* kNames[] = {"scattered", "grid", "trail"};

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes = {1000, 5000};
  if (argc > 1) sizes = {std::atoi(argv[1]) / 5, std::atoi(argv[1])};
  std::printf("region (rectangles added to a document in one frame)\n");
  for (int kind = 0; kind < 3; ++kind) {
    double perRect[2] = {0, 0};
    for (int s = 0; s < 2; ++s) {
      int n = sizes[s];
      std::vector<Rect> rects = Pattern(kind, n);
      int count = 0;
      auto region = [&] {
        Document doc;
        for (const Rect& r : rects) doc.InvalidateRect(r);
        count = doc.DirtyRegion().GetCount();
      };
      size_t kept = 0;
      auto append = [&] {
        std::vector<Rect> v;
        for (const Rect& r : rects) v.push_back(r);
        kept = v.size();
      };
      Pair p = Compare(9, 3, region, append);
      perRect[s] = p.subject / n;
      char what[64];
      std::snprintf(what, sizeof what, "%s n=%d (%d rects kept)", kNames[kind], n, count);
      std::printf("  %-44s %10.1f us   vector append %8.1f us   ratio %8.1f\n", what,
                  p.subject * 1e6, p.baseline * 1e6, p.ratio);
      (void)kept;
    }
    double growth = perRect[1] / perRect[0];
    char what[80];
    std::snprintf(what, sizeof what, "%s: cost per rectangle x%.2f for 5x the count", kNames[kind],
                  growth);
    Goal(what, growth < 2.5);
  }
  return g_missed ? 1 : 0;
}
