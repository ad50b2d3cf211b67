// Plays a sound through a real SDL audio device (the disk driver, which
// writes the device's stream to a file) and finds it in what was written.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/audio/AudioDevice.h"
#include "tests/audio/AudioTestData.h"

namespace {

long FileSize(const char* path) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return 0;
  std::fseek(f, 0, SEEK_END);
  long size = std::ftell(f);
  std::fclose(f);
  return size;
}

}  // namespace

TEST(DiskOutput, APlayedSoundReachesTheDevice) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", QV_DISK_AUDIO_FILE, 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  std::remove(QV_DISK_AUDIO_FILE);
  ASSERT_TRUE(AudioDevice::Start(44100));
  Mixer* mixer = AudioDevice::GetMixer();
  ASSERT_NE(mixer, nullptr);
  // 0.2 s at a level of 0.25, at another rate than the device's.
  audiotest::Bytes wav = audiotest::MakeLevelWav(22050, 1, 4410, 0.25f);
  AudioHandle sample = mixer->LoadSample(wav.data(), wav.size(), 1, 0);
  ASSERT_NE(sample, 0u);
  AudioHandle voice = mixer->GetSampleChannel(sample);
  ASSERT_TRUE(mixer->Play(voice, true));
  // Generous bound: the device writes as fast as the driver lets it.
  for (int i = 0; i < 2000 && FileSize(QV_DISK_AUDIO_FILE) < 44100 * 4; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  AudioDevice::Stop();

  FILE* f = std::fopen(QV_DISK_AUDIO_FILE, "rb");
  ASSERT_NE(f, nullptr);
  std::vector<int16_t> pcm(static_cast<size_t>(FileSize(QV_DISK_AUDIO_FILE)) / 2);
  size_t got = std::fread(pcm.data(), 2, pcm.size(), f);
  std::fclose(f);
  ASSERT_EQ(got, pcm.size());
  // The longest run of stereo frames at the sound's level.
  int run = 0, longest = 0;
  for (size_t i = 0; i + 1 < pcm.size(); i += 2) {
    bool at = std::abs(pcm[i] - 8192) < 40 && std::abs(pcm[i + 1] - 8192) < 40;
    run = at ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  EXPECT_GT(longest, 8000);  // most of the 8820 frames, short of the resampler's edges
  EXPECT_LE(longest, 8820 + 10);
}
