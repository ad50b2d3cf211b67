// Decodes audio held in memory (WAV, Ogg Vorbis, FLAC, MP3 and whatever else
// libsndfile reads) into float frames at the mixer's rate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct sf_private_tag;
struct SRC_STATE_tag;

class AudioDecoder {
 public:
  // Opens a block of encoded audio; null when libsndfile cannot read it or it
  // holds no channels. The block is not copied and must outlive the decoder.
  // keepMono: a mono source stays one channel; otherwise output is stereo.
  static AudioDecoder* Open(const void* data, size_t size, int outputRate, bool keepMono);
  ~AudioDecoder();

  AudioDecoder(const AudioDecoder&) = delete;
  AudioDecoder& operator=(const AudioDecoder&) = delete;

  // Output channels (1 or 2).
  int GetChannels() const { return channels_; }

  // Writes up to `frames` interleaved frames; answers how many. Fewer than
  // asked means the end (loop off) or unreadable data; with loop on the
  // source starts over at its end.
  int Read(float* out, int frames, bool loop);

  // Back to the first frame; false when the data cannot seek.
  bool Rewind();

 private:
  AudioDecoder() = default;
  bool Refill(bool loop);

  struct Memory {
    const unsigned char* data;
    int64_t size;
    int64_t position;
  };

  Memory memory_{nullptr, 0, 0};
  sf_private_tag* file_ = nullptr;
  SRC_STATE_tag* resampler_ = nullptr;
  double ratio_ = 1.0;
  int sourceChannels_ = 0;
  int channels_ = 0;
  std::vector<float> raw_;    // one read in the source's channel layout
  std::vector<float> input_;  // the same frames in the output layout
  int inputFrames_ = 0;
  int inputPos_ = 0;
  bool sourceEnded_ = false;
  bool finished_ = false;
  bool readSinceRewind_ = false;

  friend struct AudioDecoderIo;
};

// Decodes a whole block to interleaved 16-bit frames at `rate`; false when it
// cannot be read, holds no frame, or exceeds maxFrames output frames.
bool DecodeWholeSound(const void* data, size_t size, int rate, int64_t maxFrames,
                      std::vector<int16_t>& pcm, int& channels);
