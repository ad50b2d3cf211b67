// The process-wide random generator of the game (the C library's, which
// images draw from too), seeded right before each shuffle, hint or random
// wait from the monotonic clock in milliseconds. Tests replace the seed
// source to get a fixed sequence.
#pragma once

#include <cstdint>

typedef uint32_t (*RandomSeedSource)();

// Seeds the generator from the current seed source.
void SeedGameRandom();
// The next number of the generator, 0 to 32767.
int GameRandom();
// Replaces the seed source; null restores the monotonic clock.
void SetRandomSeedSource(RandomSeedSource source);
