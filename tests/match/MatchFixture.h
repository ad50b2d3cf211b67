// Shared pieces of the match-game and jigsaw tests: textures made in
// memory, the drawing states the program sets, a fixed random seed, events
// and walks over a document.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "driver/PlatformDriver.h"
#include "framework/core/Document.h"
#include "framework/core/Event.h"
#include "framework/core/EventTraverser.h"
#include "framework/core/UpdateTraverser.h"
#include "framework/render/Texture.h"
#include "game/elements/GameRandom.h"
#include "tests/support/PointerEvents.h"

namespace match_test {

const uint32_t kSeed = 4242;

inline uint32_t FixedSeed() { return kSeed; }

// The numbers the generator gives after the fixed seed.
inline std::vector<int> FixedSequence(int count) {
  std::srand(kSeed);
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(std::rand() & 0x7FFF);
  return values;
}

// Seeds from the fixed value while it lives.
class FixedRandom {
 public:
  FixedRandom() { SetRandomSeedSource(FixedSeed); }
  ~FixedRandom() { SetRandomSeedSource(nullptr); }
};

// Owns textures made in memory: w x h, opaque, with a fully transparent
// square of `corner` pixels at the top left.
class Textures {
 public:
  Textures() { PlatformDriver::EnableStates(kStateTextured | kStateUnscaled); }

  Texture* Make(int w, int h, int corner = 0, uint32_t colour = 0xFF3080C0u) {
    DriverSurface* s = PlatformDriver::CreateSurface(w, h, 32, 0x00FF0000, 0x0000FF00, 0x000000FF,
                                                     0xFF000000);
    EXPECT_NE(s, nullptr);
    if (!s) return nullptr;
    auto* pixels = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        pixels[y * (s->pitch / 4) + x] = x < corner && y < corner ? 0x00000000u : colour;
    textures_.emplace_back(new Texture());
    textures_.back()->SetSurface(s);
    return textures_.back().get();
  }

 private:
  std::vector<std::unique_ptr<Texture>> textures_;
};

// Event and update walks over a document, as a frame runs them.
inline void Send(Document* document, const Event& event) {
  EventTraverser walk(event);
  walk.Traverse(document);
}

inline void Tick(Document* document, float seconds = 0.033f, int count = 1) {
  for (int i = 0; i < count; ++i) {
    UpdateTraverser walk(seconds);
    walk.Traverse(document);
  }
}

}  // namespace match_test
