// Decoding of sound data from memory: the whole-sample path, the streaming
// decoder with looping, and a stream mixed through the mixer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioDecoder.h"
#include "platform/audio/Mixer.h"

// libsndfile leaks its Vorbis header state when an Ogg file is cut inside
// its headers; that is the library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:vorbis_info_init\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<int16_t> pcm;
  int channels = 0;
  DecodeWholeSound(data, size, 44100, 44100 * 10, pcm, channels);

  if (AudioDecoder* decoder = AudioDecoder::Open(data, size, 48000, false)) {
    std::vector<float> out(4096 * 2);
    for (int i = 0; i < 16 && decoder->Read(out.data(), 4096, true) > 0; ++i) {
    }
    decoder->Rewind();
    decoder->Read(out.data(), 1000, false);
    delete decoder;
  }

  static Mixer mixer(44100);
  AudioHandle stream = mixer.CreateStream(data, size, false);
  if (stream) {
    mixer.Play(stream, true);
    std::vector<int16_t> out(2048 * 2);
    for (int i = 0; i < 8; ++i) {
      mixer.ServiceStreams();
      mixer.Mix(out.data(), 2048);
    }
    mixer.FreeStream(stream);
  }
  return 0;
}
