// Adding many small rectangles to a region in one frame: scattered dots, a
// dense grid of tiles and a control moving along a row.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "framework/core/Document.h"
#include "framework/core/Region.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

unsigned next = 1;
int Random(int range) {
  next = next * 1103515245u + 12345u;
  return int((next >> 16) % unsigned(range));
}

}  // namespace

int main(int argc, char** argv) {
  int n = argc > 1 ? std::atoi(argv[1]) : 4000;
  for (int size : {n / 4, n / 2, n}) {
    next = 1;
    auto start = std::chrono::steady_clock::now();
    Document scattered;
    for (int i = 0; i < size; ++i) scattered.InvalidateRect(Rect(Random(800), Random(600), 1 + Random(12), 1 + Random(12)));
    double t1 = Seconds(start);

    start = std::chrono::steady_clock::now();
    Document grid;
    for (int i = 0; i < size; ++i) grid.InvalidateRect(Rect((i * 13) % 800, ((i * 13) / 800 * 11) % 600, 10, 10));
    double t2 = Seconds(start);

    start = std::chrono::steady_clock::now();
    Region trail;
    for (int i = 0; i < size; ++i) trail.AddRect(Rect(i % 780, 100 + (i / 780) * 3, 20, 20));
    double t3 = Seconds(start);

    std::printf("n=%6d scattered %8.4fs (%5d rects)  grid %8.4fs (%5d rects)  trail %8.4fs (%5d rects)\n",
                size, t1, scattered.DirtyRegion().GetCount(), t2, grid.DirtyRegion().GetCount(), t3,
                trail.GetCount());
  }
  return 0;
}
