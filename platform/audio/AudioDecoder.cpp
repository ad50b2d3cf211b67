/*
 * Decodes a sound held in memory into float frames at a requested rate. Open connects libsndfile
 * to the block and adds a libsamplerate converter only when the rates differ. Read then pulls
 * blocks through Refill, which reduces them to one or two clamped channels, and copies or
 * resamples them into the caller's buffer. Once finished, a decoder yields nothing until Rewind
 * succeeds. DecodeWholeSound runs the same path to the end and delivers 16-bit samples.
 */
#include "platform/audio/AudioDecoder.h"

#include <samplerate.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace {

const int kReadFrames = 2048;

}  // namespace

// libsndfile reads the block through these; every answer stays inside it.
struct AudioDecoderIo {
  static sf_count_t Length(void* user) {
    return static_cast<AudioDecoder::Memory*>(user)->size;
  }
  static sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* m = static_cast<AudioDecoder::Memory*>(user);
    // Any whence other than SEEK_SET and SEEK_CUR counts from the end.
    sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->position : m->size;
    // Tested before the addition, because signed overflow is undefined. A negative offset cannot
    // overflow, as base is not negative.
    if ((offset > 0 && base > INT64_MAX - offset)) return -1;
    sf_count_t target = base + offset;
    // A target equal to the size is allowed: it is the end position, where Read returns 0.
    if (target < 0 || target > m->size) return -1;
    m->position = target;
    return target;
  }
  static sf_count_t Read(void* ptr, sf_count_t count, void* user) {
    auto* m = static_cast<AudioDecoder::Memory*>(user);
    if (count <= 0) return 0;
    // Near the end the request is cut short: with 100 bytes left, a request for 4096 copies 100.
    sf_count_t n = std::min<sf_count_t>(count, m->size - m->position);
    if (n <= 0) return 0;
    std::memcpy(ptr, m->data + m->position, static_cast<size_t>(n));
    m->position += n;
    return n;
  }
  static sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
  static sf_count_t Tell(void* user) { return static_cast<AudioDecoder::Memory*>(user)->position; }
};

AudioDecoder* AudioDecoder::Open(const void* data, size_t size, int outputRate, bool keepMono) {
  if (!data || size == 0 || outputRate <= 0 || size > static_cast<size_t>(INT64_MAX)) return nullptr;
  AudioDecoder* d = new AudioDecoder;
  // The block is borrowed, not copied, so it must stay valid as long as the decoder. libsndfile
  // keeps the address of memory_, which is why that is a member and not a local.
  d->memory_ = Memory{static_cast<const unsigned char*>(data), static_cast<int64_t>(size), 0};
  SF_VIRTUAL_IO io = {&AudioDecoderIo::Length, &AudioDecoderIo::Seek, &AudioDecoderIo::Read,
                      &AudioDecoderIo::Write, &AudioDecoderIo::Tell};
  SF_INFO info;
  std::memset(&info, 0, sizeof info);
  d->file_ = sf_open_virtual(&io, SFM_READ, &info, &d->memory_);
  // Channel counts past a handful are damaged headers, not sound.
  if (!d->file_ || info.channels < 1 || info.channels > 64 || info.samplerate < 1 ||
      info.samplerate > 1000000) {
    delete d;
    return nullptr;
  }
  d->sourceChannels_ = info.channels;
  // Anything but a kept mono source comes out as stereo.
  d->channels_ = (keepMono && info.channels == 1) ? 1 : 2;
  // raw_ holds the source's channels and input_ the output's: six channels need 12,288 floats
  // here, but only 4,096 in input_.
  d->raw_.resize(static_cast<size_t>(kReadFrames) * info.channels);
  d->input_.resize(static_cast<size_t>(kReadFrames) * d->channels_);
  if (info.samplerate != outputRate) {
    int error = 0;
    d->resampler_ = src_new(SRC_SINC_FASTEST, d->channels_, &error);
    if (!d->resampler_) {
      delete d;
      return nullptr;
    }
    // Output frames per source frame: 22,050 Hz played at 44,100 Hz gives 2.0.
    d->ratio_ = static_cast<double>(outputRate) / info.samplerate;
  }
  return d;
}

AudioDecoder::~AudioDecoder() {
  if (file_) sf_close(file_);
  if (resampler_) src_delete(resampler_);
}

bool AudioDecoder::Rewind() {
  if (!file_ || sf_seek(file_, 0, SEEK_SET) != 0) {
    finished_ = true;
    return false;
  }
  // Clears the converter's history, so the end of the last pass does not sound into the new start.
  if (resampler_) src_reset(resampler_);
  inputFrames_ = inputPos_ = 0;
  sourceEnded_ = finished_ = readSinceRewind_ = false;
  return true;
}

// The negated comparison is also true for NaN, which becomes 0; a plain v < -1.0f would let it
// through.
static float Clean(float v) {
  // Float files may hold anything; NaN and huge values must not reach the mix.
  if (!(v >= -1.0f)) return v != v ? 0.0f : -1.0f;
  return v > 1.0f ? 1.0f : v;
}

// Reads the next block of source frames into input_; false at the end.
bool AudioDecoder::Refill(bool loop) {
  // The second attempt serves the loop: the first meets the end and seeks to the start, the second
  // reads from there. The converter is not reset, so the seam is resampled like continuous sound.
  for (int attempt = 0; attempt < 2; ++attempt) {
    sf_count_t n = sf_readf_float(file_, raw_.data(), kReadFrames);
    if (n > 0) {
      readSinceRewind_ = true;
      const float* src = raw_.data();
      float* dst = input_.data();
      // Steps by whole source frames, so channels after the second are dropped; a mono source
      // fills both sides of a stereo frame.
      for (sf_count_t i = 0; i < n; ++i, src += sourceChannels_) {
        if (channels_ == 1) {
          *dst++ = Clean(src[0]);
        } else {
          *dst++ = Clean(src[0]);
          *dst++ = Clean(sourceChannels_ > 1 ? src[1] : src[0]);
        }
      }
      inputFrames_ = static_cast<int>(n);
      inputPos_ = 0;
      return true;
    }
    // A source that yields nothing right after a rewind would loop forever.
    if (!loop || !readSinceRewind_ || sf_seek(file_, 0, SEEK_SET) != 0) break;
    readSinceRewind_ = false;
  }
  return false;
}

// out needs room for frames times the channel count. A result below frames means that the sound
// ended or the converter could not go on.
int AudioDecoder::Read(float* out, int frames, bool loop) {
  int produced = 0;
  while (produced < frames && !finished_) {
    if (inputFrames_ == inputPos_ && !sourceEnded_ && !Refill(loop)) sourceEnded_ = true;
    int available = inputFrames_ - inputPos_;
    if (!resampler_) {
      // The rest of a block waits for the next call: of 3,000 frames, 2,048 come from one full
      // block and 952 from the next, which keeps 1,096.
      int n = std::min(available, frames - produced);
      std::memcpy(out + static_cast<size_t>(produced) * channels_,
                  input_.data() + static_cast<size_t>(inputPos_) * channels_,
                  sizeof(float) * n * channels_);
      inputPos_ += n;
      produced += n;
      if (sourceEnded_ && inputPos_ == inputFrames_) finished_ = true;
      continue;
    }
    SRC_DATA job;
    std::memset(&job, 0, sizeof job);
    job.data_in = input_.data() + static_cast<size_t>(inputPos_) * channels_;
    job.input_frames = available;
    job.data_out = out + static_cast<size_t>(produced) * channels_;
    job.output_frames = frames - produced;
    job.src_ratio = ratio_;
    // After the source ends, the converter still holds delayed frames. This flag, with no input
    // left, makes it give them out over the following rounds.
    job.end_of_input = sourceEnded_ ? 1 : 0;
    if (src_process(resampler_, &job) != 0) {
      finished_ = true;
      break;
    }
    inputPos_ += static_cast<int>(job.input_frames_used);
    produced += static_cast<int>(job.output_frames_gen);
    // No output after the end means the converter is drained. No output and no input used before
    // the end means no progress, so leaving the loop prevents endless spinning.
    if (job.output_frames_gen == 0 && (sourceEnded_ || job.input_frames_used == 0)) {
      if (sourceEnded_) finished_ = true;
      else break;
    }
  }
  return produced;
}

bool DecodeWholeSound(const void* data, size_t size, int rate, int64_t maxFrames,
                      std::vector<int16_t>& pcm, int& channels) {
  pcm.clear();
  AudioDecoder* decoder = AudioDecoder::Open(data, size, rate, true);
  if (!decoder) return false;
  channels = decoder->GetChannels();
  std::vector<float> block(static_cast<size_t>(4096) * channels);
  int64_t total = 0;
  bool ok = true;
  for (;;) {
    int n = decoder->Read(block.data(), 4096, false);
    if (n <= 0) break;
    total += n;
    // A sound over the limit is refused, not cut. The test precedes the append, so pcm does not
    // grow past maxFrames.
    if (total > maxFrames) {
      ok = false;
      break;
    }
    for (int i = 0; i < n * channels; ++i) {
      float v = block[i] * 32767.0f;
      // Resampling can overshoot 1.0 even with clamped input, and converting a float outside the
      // int16_t range is undefined. The cast drops the fraction: 0.5 becomes 16,383.
      v = v > 32767.0f ? 32767.0f : (v < -32768.0f ? -32768.0f : v);
      pcm.push_back(static_cast<int16_t>(v));
    }
  }
  delete decoder;
  if (!ok || total == 0) {
    pcm.clear();
    // clear alone keeps the capacity, so this asks for the memory of a refused sound to be
    // released.
    pcm.shrink_to_fit();
    return false;
  }
  return true;
}
