// Test sounds made in memory: plain WAV bytes, and any format libsndfile
// writes (FLAC, Ogg Vorbis) through its virtual I/O.
#pragma once

#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace audiotest {

typedef std::vector<unsigned char> Bytes;

// Low byte first, as WAV needs: 0x1234 becomes 34 12. Bits above the lowest 16 are dropped.
inline void Put16(Bytes& b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
inline void Put32(Bytes& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// 16-bit PCM WAV; value(frame, channel) in -1..1.
inline Bytes MakeWav(int rate, int channels, int frames,
                     const std::function<float(int, int)>& value) {
  Bytes b;
  // Two bytes per sample: 100 stereo frames take 400 bytes.
  uint32_t dataSize = static_cast<uint32_t>(frames * channels * 2);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
  // the data chunk's header, 36 in all, plus the samples.
  Put32(b, 36 + dataSize);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(b, 16);
  Put16(b, 1);
  Put16(b, channels);
  Put32(b, rate);
  // Bytes per second, then bytes per frame: 176400 and 4 for stereo at 44100.
  Put32(b, rate * channels * 2);
  Put16(b, channels * 2);
  Put16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  Put32(b, dataSize);
  for (int f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c) {
      float v = value(f, c);
      // 1.0 becomes 32767 and -1.0 becomes -32767. Values must stay in that range, since the
      // narrowing to 16 bits does not clamp: 1.5 would come out negative.
      int s = static_cast<int>(std::lrint(v * 32767.0f));
      Put16(b, static_cast<uint32_t>(static_cast<int16_t>(s)) & 0xFFFF);
    }
  return b;
}

// A constant level: after decoding and mixing it reads back as that level.
inline Bytes MakeLevelWav(int rate, int channels, int frames, float level) {
  return MakeWav(rate, channels, frames, [level](int, int) { return level; });
}

// The user data behind the five callbacks below; reads and writes share one position.
struct MemoryFile {
  Bytes data;
  sf_count_t position = 0;
};

inline sf_count_t MemLength(void* u) { return static_cast<MemoryFile*>(u)->data.size(); }
// The position is not clamped. Past the end, MemRead returns 0 and MemWrite grows the data.
inline sf_count_t MemSeek(sf_count_t offset, int whence, void* u) {
  auto* m = static_cast<MemoryFile*>(u);
  sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->position : m->data.size();
  m->position = base + offset;
  return m->position;
}
inline sf_count_t MemRead(void* p, sf_count_t n, void* u) {
  auto* m = static_cast<MemoryFile*>(u);
  sf_count_t left = static_cast<sf_count_t>(m->data.size()) - m->position;
  if (n > left) n = left;
  if (n <= 0) return 0;
  std::memcpy(p, m->data.data() + m->position, n);
  m->position += n;
  return n;
}
inline sf_count_t MemWrite(const void* p, sf_count_t n, void* u) {
  auto* m = static_cast<MemoryFile*>(u);
  // Grows only when the write passes the end, so going back to rewrite a header keeps the bytes
  // after it.
  if (m->position + n > static_cast<sf_count_t>(m->data.size())) m->data.resize(m->position + n);
  std::memcpy(m->data.data() + m->position, p, n);
  m->position += n;
  return n;
}
inline sf_count_t MemTell(void* u) { return static_cast<MemoryFile*>(u)->position; }

// Encodes a sine tone with libsndfile; empty on failure.
inline Bytes Encode(int format, int rate, int channels, int frames, float amplitude = 0.5f,
                    float hz = 440.0f) {
  MemoryFile file;
  // The order is fixed by SF_VIRTUAL_IO: length, seek, read, write, tell.
  SF_VIRTUAL_IO io = {MemLength, MemSeek, MemRead, MemWrite, MemTell};
  SF_INFO info;
  std::memset(&info, 0, sizeof info);
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* sf = sf_open_virtual(&io, SFM_WRITE, &info, &file);
  if (!sf) return Bytes();
  // Samples are interleaved by frame, and all channels carry the same tone.
  std::vector<float> pcm(static_cast<size_t>(frames) * channels);
  for (int f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c)
      pcm[f * channels + c] = amplitude * std::sin(6.2831853f * hz * f / rate);
  sf_writef_float(sf, pcm.data(), frames);
  // Closing writes out what the encoder still holds and completes the header, so data may be taken
  // only afterwards.
  sf_close(sf);
  return file.data;
}

}  // namespace audiotest
