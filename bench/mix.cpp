// Mixing 16 playing channels (12 sample playbacks with their own volumes
// and pans, two of them sliding, and 4 looping streams decoded ahead) for
// one second of 44.1 kHz stereo, pulled from the mixer in the output
// device's blocks of 1024 frames; against the second of real time it
// stands for.
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/BenchSupport.h"
#include "platform/audio/Mixer.h"

using namespace bench;

namespace {

const int kRate = 44100;

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void PutLE32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A 16-bit stereo WAV file in memory: a tone with a slow tremolo.
std::vector<uint8_t> Wave(double seconds, double hertz) {
  int frames = int(seconds * kRate);
  std::vector<uint8_t> w;
  w.insert(w.end(), {'R', 'I', 'F', 'F'});
  PutLE32(w, uint32_t(36 + frames * 4));
  w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLE32(w, 16);
  Put16(w, 1);
  Put16(w, 2);
  PutLE32(w, kRate);
  PutLE32(w, kRate * 4);
  Put16(w, 4);
  Put16(w, 16);
  w.insert(w.end(), {'d', 'a', 't', 'a'});
  PutLE32(w, uint32_t(frames * 4));
  for (int i = 0; i < frames; ++i) {
    double t = double(i) / kRate;
    double v = std::sin(2 * M_PI * hertz * t) * (0.6 + 0.3 * std::sin(2 * M_PI * 3 * t));
    int16_t s = int16_t(v * 20000);
    Put16(w, uint16_t(s));
    Put16(w, uint16_t(s));
  }
  return w;
}

}  // namespace

int main() {
  std::printf("mix (16 channels, 44.1 kHz stereo)\n");
  Mixer mixer(kRate);
  std::vector<std::vector<uint8_t>> waves;
  for (int i = 0; i < 16; ++i) waves.push_back(Wave(i < 12 ? 1.5 : 4.0, 220.0 + 55.0 * i));

  std::vector<AudioHandle> channels;
  for (int i = 0; i < 12; ++i) {
    AudioHandle sample = mixer.LoadSample(waves[i].data(), waves[i].size(), 1,
                                          kSampleLoops | kSampleTakesOver);
    AudioHandle channel = sample ? mixer.GetSampleChannel(sample) : 0;
    if (!channel) {
      std::fprintf(stderr, "sample %d did not load\n", i);
      return 2;
    }
    mixer.SetVolume(channel, 0.3f + 0.05f * i);
    mixer.SetPan(channel, -1.0f + i / 6.0f);
    channels.push_back(channel);
  }
  for (int i = 12; i < 16; ++i) {
    AudioHandle stream = mixer.CreateStream(waves[i].data(), waves[i].size(), true);
    if (!stream) {
      std::fprintf(stderr, "stream %d did not open\n", i);
      return 2;
    }
    mixer.SetVolume(stream, 0.5f);
    channels.push_back(stream);
  }
  while (mixer.ServiceStreams()) {
  }
  for (AudioHandle c : channels) mixer.Play(c, true);
  mixer.SlideVolume(channels[0], 0.0f, false, 1000);
  mixer.SlideVolume(channels[1], 1.0f, false, 1000);

  std::vector<int16_t> out(1024 * 2);
  auto second = [&] {
    for (int done = 0; done < kRate; done += 1024) {
      mixer.Mix(out.data(), 1024);
      mixer.ServiceStreams();  // the decoder thread's share, done here
    }
  };
  int playing = 0;
  for (AudioHandle c : channels) playing += mixer.GetState(c) == ChannelState::Playing;

  std::vector<double> t;
  second();
  for (int i = 0; i < 15; ++i) t.push_back(TimeOnce(1, second));
  double cost = Median(t);
  Pair p{cost, 1.0, cost / 1.0};
  std::printf("  %d channels playing\n", playing);
  Report("one second mixed (and streams decoded)", p, 0.02, "ms", 1e3);
  return g_missed || playing != 16 ? 1 : 0;
}
