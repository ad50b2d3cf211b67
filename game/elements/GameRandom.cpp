/*
 * Wraps the C library's generator behind a replaceable seed function.
 */
#include "game/elements/GameRandom.h"

#include <cstdlib>
#include <ctime>

namespace {

uint32_t MonotonicMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // The cast keeps the low 32 bits, so seeds wrap after about 49.7 days.
  return static_cast<uint32_t>(uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u);
}

RandomSeedSource g_seedSource = MonotonicMilliseconds;

}  // namespace

void SeedGameRandom() { std::srand(g_seedSource()); }

int GameRandom() { return std::rand() & 0x7FFF; }

void SetRandomSeedSource(RandomSeedSource source) {
  g_seedSource = source ? source : MonotonicMilliseconds;
}
