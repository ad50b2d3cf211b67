// A mixer without output and the fixture library of data/ as source "res".
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/ResourceSource.h"
#include "platform/audio/AudioDevice.h"

// Each test starts its own mixer in SetUp, and mixed frames come only from the test's own pulls,
// so timing is counted in frames rather than by a clock.
class SoundFixture : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(AudioDevice::StartWithoutOutput(44100, false));
    ASSERT_EQ(AddLibrarySource("res", QV_TEST_BINARY_DIR "/audio.dll"), 1);
    mixer = AudioDevice::GetMixer();
  }
  // Runs after the test body's local sounds are destroyed, so they let go while the mixer is still
  // there.
  void TearDown() override {
    AudioDevice::Stop();
    RemoveSource("res");
  }

  // Left channel of `frames` mixed frames, streams decoded between chunks.
  std::vector<float> Pull(int frames, int chunk = 441) {
    std::vector<float> left;
    // Interleaved stereo: two samples per frame, the left one first.
    std::vector<int16_t> buffer(static_cast<size_t>(chunk) * 2);
    while (frames > 0) {
      // The last chunk may be shorter: 1000 frames in chunks of 441 give 441, 441 and 118.
      int n = std::min(frames, chunk);
      mixer->ServiceStreams();
      mixer->Mix(buffer.data(), n);
      for (int i = 0; i < n; ++i) left.push_back(buffer[i * 2] / 32767.0f);
      frames -= n;
    }
    return left;
  }
  // The range excludes `to` and is cut at the end of v; an empty range gives 0.
  static float Peak(const std::vector<float>& v, size_t from = 0, size_t to = SIZE_MAX) {
    float peak = 0.0f;
    for (size_t i = from; i < v.size() && i < to; ++i) peak = std::max(peak, std::abs(v[i]));
    return peak;
  }

  Mixer* mixer = nullptr;
};
