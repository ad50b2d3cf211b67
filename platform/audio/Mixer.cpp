/*
 * Mixes up to 512 channels into 16-bit stereo: voices, which play fully decoded samples, and
 * streams, which play from a ring that ServiceStreams fills ahead. Mix works block by block:
 * MixBlock adds up the playing channels and notes what ended, then RunEvents calls the syncs and
 * releases finished voices. Callers hold handles, and lock_ guards the shared tables; it is
 * recursive, so callbacks can call back into the mixer. Decoding runs outside lock_, with a busy
 * flag and an epoch per stream to settle frees and restarts that happen meanwhile.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioDecoder.h"

namespace {

// Handles have 12 bits for the index, so none of the three table sizes may exceed 4096.
const int kMaxChannels = 512;
const int kMaxSamples = 2048;
const int kMaxSyncs = 1024;
const int kBlockFrames = 2048;       // the mix works in blocks of at most this
const int kRingFrames = 32768;       // decoded-ahead audio per stream (~0.75 s)
const int kChunkFrames = 4096;       // one decoding step
const int kPrimeFrames = 8192;       // decoded at creation, so playback starts at once
const int kMaxSampleSeconds = 120;

enum HandleKind : uint32_t { kKindSample = 1, kKindChannel = 2, kKindSync = 3 };
const uint32_t kGenerationMask = 0x3FFFF;

// Packs the kind in the top 2 bits, the index in the next 12 and the generation in the low 18:
// kind 2, index 5, generation 7 gives 0x80140007. Kinds start at 1, so no handle is 0 and 0 can
// stand for failure.
AudioHandle MakeHandle(uint32_t kind, int index, uint32_t generation) {
  return (kind << 30) | (static_cast<uint32_t>(index) << 18) | (generation & kGenerationMask);
}
uint32_t KindOf(AudioHandle h) { return h >> 30; }
int IndexOf(AudioHandle h) { return static_cast<int>((h >> 18) & 0xFFF); }

// Mixers made one after the other do not reuse each other's handles.
std::atomic<uint32_t> g_generationSeed{1};

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

struct Mixer::Sample {
  uint32_t generation = 0;
  bool used = false;
  std::vector<int16_t> pcm;
  int channels = 1;
  // Must be above 0: a looping voice of an empty sample would never advance in MixChannel.
  // LoadSample refuses such sounds.
  int64_t frames = 0;
  int maxPlaybacks = 1;
  uint32_t flags = 0;
};

struct Mixer::Stream {
  AudioDecoder* decoder = nullptr;
  bool loop = false;
  std::vector<float> ring;  // stereo, kRingFrames
  // Both counts only grow between flushes; their difference is what is buffered, 0 to kRingFrames,
  // and each modulo kRingFrames is a ring position. With 20000 read and 34000 written, 14000
  // frames wait and the next goes to position 1232.
  int64_t readCount = 0;    // frames taken by the mix since the last flush
  int64_t writeCount = 0;   // frames put in by the decoder since the last flush
  uint32_t epoch = 0;       // bumped by every flush; a chunk of an older epoch is dropped
  bool ended = false;       // the decoder has put in the last frame of this epoch
  bool busy = false;        // the decoder works on it outside the lock
  bool orphaned = false;    // freed while busy: the decoder deletes it
  // Owned by whoever set busy:
  uint32_t decoderEpoch = 0;
  std::vector<float> scratch;
};

struct Mixer::Channel {
  uint32_t generation = 0;
  enum Kind : uint8_t { kFree, kVoice, kStream } kind = kFree;
  int sample = -1;            // kVoice: index into samples_
  Stream* stream = nullptr;   // kStream
  ChannelState state = ChannelState::Stopped;
  bool loop = false;
  bool atEnd = false;         // stopped by reaching its end
  int64_t cursor = 0;         // kVoice: next source frame
  int64_t position = 0;       // frames played since restart
  uint64_t order = 0;         // when it started, for take-over
  float volume = 1.0f;
  float pan = 0.0f;
  bool sliding = false;
  bool slideStops = false;
  float slideFrom = 0.0f, slideTo = 0.0f;
  int64_t slideTotal = 0, slideDone = 0;
  // Events of the current block, handled after mixing:
  bool slideArrived = false;
  int ends = 0;
  // Asks RunEvents to free the voice, which waits until then so that callbacks still see a valid
  // handle.
  bool release = false;
};

struct Mixer::Sync {
  uint32_t generation = 0;
  bool used = false;
  AudioHandle channel = 0;
  SyncKind kind = SyncKind::SlideEnd;
  SyncProc proc = nullptr;
  void* user = nullptr;
  uint64_t serial = 0;
};

Mixer::Mixer(int rate)
    : rate_(rate > 0 ? rate : 44100),
      channels_(kMaxChannels),
      samples_(kMaxSamples),
      syncs_(kMaxSyncs),
      accumulator_(static_cast<size_t>(kBlockFrames) * 2),
      envelope_(kBlockFrames),
      generation_(g_generationSeed.fetch_add(4099) & kGenerationMask) {}

Mixer::~Mixer() {
  // Joined before lock_ is taken: the thread needs lock_ to finish its pass, so joining with it
  // held would deadlock. Once it has ended, it holds no stream busy and DestroyStream can delete
  // them at once.
  StopDecoderThread();
  std::lock_guard<std::recursive_mutex> guard(lock_);
  for (Channel& c : channels_)
    if (c.kind == Channel::kStream) DestroyStream(c.stream);
}

// ---- handles ----

Mixer::Channel* Mixer::FindChannel(AudioHandle h) {
  if (KindOf(h) != kKindChannel) return nullptr;
  int i = IndexOf(h);
  if (i >= kMaxChannels) return nullptr;
  Channel& c = channels_[i];
  // The generation changes with each allocation of the slot, so a handle kept after a release
  // fails here instead of reaching the slot's next owner, until the 18-bit counter wraps.
  if (c.kind == Channel::kFree || MakeHandle(kKindChannel, i, c.generation) != h) return nullptr;
  return &c;
}

Mixer::Sample* Mixer::FindSample(AudioHandle h) {
  if (KindOf(h) != kKindSample) return nullptr;
  int i = IndexOf(h);
  if (i >= kMaxSamples) return nullptr;
  Sample& s = samples_[i];
  if (!s.used || MakeHandle(kKindSample, i, s.generation) != h) return nullptr;
  return &s;
}

Mixer::Sync* Mixer::FindSync(AudioHandle h) {
  if (KindOf(h) != kKindSync) return nullptr;
  int i = IndexOf(h);
  if (i >= kMaxSyncs) return nullptr;
  Sync& s = syncs_[i];
  if (!s.used || MakeHandle(kKindSync, i, s.generation) != h) return nullptr;
  return &s;
}

static uint32_t NextGeneration(uint32_t& counter) {
  counter = (counter + 1) & kGenerationMask;
  if (counter == 0) counter = 1;
  return counter;
}

int Mixer::AllocChannel() {
  for (int i = 0; i < kMaxChannels; ++i) {
    if (channels_[i].kind != Channel::kFree) continue;
    channels_[i] = Channel();
    channels_[i].generation = NextGeneration(generation_);
    return i;
  }
  return -1;
}

void Mixer::RemoveSyncsOf(AudioHandle channel) {
  for (Sync& s : syncs_)
    if (s.used && s.channel == channel) s.used = false;
}

// The channel's callbacks go with it, so none can run on a freed owner.
void Mixer::ReleaseChannel(int index) {
  Channel& c = channels_[index];
  RemoveSyncsOf(MakeHandle(kKindChannel, index, c.generation));
  c.kind = Channel::kFree;
  // Only the link is dropped: the caller deletes the stream with DestroyStream and must take the
  // pointer first, as FreeStream does.
  c.stream = nullptr;
  c.state = ChannelState::Stopped;
}

void Mixer::DestroyStream(Stream* stream) {
  if (!stream) return;
  // ServiceStreams is using the decoder without lock_, so deletion is left to it: it sees orphaned
  // when it takes the lock again.
  if (stream->busy) {
    stream->orphaned = true;
    return;
  }
  delete stream->decoder;
  delete stream;
}

// ---- samples ----

AudioHandle Mixer::LoadSample(const void* data, size_t size, int maxPlaybacks, uint32_t flags) {
  if (maxPlaybacks < 1) return 0;
  std::vector<int16_t> pcm;
  int channels = 0;
  // Decodes before taking lock_, so a long sound doesn't hold up Mix. The limit is 120 seconds,
  // 5292000 frames at 44100 Hz; a longer sound fails rather than being cut.
  if (!DecodeWholeSound(data, size, rate_, static_cast<int64_t>(rate_) * kMaxSampleSeconds, pcm,
                        channels))
    return 0;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  for (int i = 0; i < kMaxSamples; ++i) {
    Sample& s = samples_[i];
    if (s.used) continue;
    s.used = true;
    s.generation = NextGeneration(generation_);
    s.channels = channels;
    s.frames = static_cast<int64_t>(pcm.size()) / channels;
    s.pcm.swap(pcm);
    s.maxPlaybacks = maxPlaybacks;
    s.flags = flags;
    return MakeHandle(kKindSample, i, s.generation);
  }
  return 0;
}

bool Mixer::FreeSample(AudioHandle sample) {
  std::vector<int16_t> pcm;  // released after unlocking
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    Sample* s = FindSample(sample);
    if (!s) return false;
    int index = IndexOf(sample);
    // Voices go first, since MixChannel reads samples_ by their index without checking that the
    // sample is still used.
    for (int i = 0; i < kMaxChannels; ++i)
      if (channels_[i].kind == Channel::kVoice && channels_[i].sample == index) ReleaseChannel(i);
    s->used = false;
    pcm.swap(s->pcm);
  }
  return true;
}

uint32_t Mixer::GetSampleFlags(AudioHandle sample) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Sample* s = FindSample(sample);
  return s ? s->flags : 0;
}

bool Mixer::SetSampleFlags(AudioHandle sample, uint32_t flags) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Sample* s = FindSample(sample);
  if (!s) return false;
  s->flags = flags;
  return true;
}

// Picks a voice in this order: a new one while fewer than maxPlaybacks exist, then a stopped one,
// then, with kSampleTakesOver, the one started longest ago, paused ones included. With a limit of
// 2 and voices of order 5 and 9 playing, a third request ends 5. Otherwise, or when a new one is
// due but no channel is free, the answer is 0. The voice comes back stopped; Play starts it.
AudioHandle Mixer::GetSampleChannel(AudioHandle sample) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Sample* s = FindSample(sample);
  if (!s) return 0;
  int index = IndexOf(sample);
  int count = 0, idle = -1, oldest = -1;
  for (int i = 0; i < kMaxChannels; ++i) {
    Channel& c = channels_[i];
    if (c.kind != Channel::kVoice || c.sample != index) continue;
    ++count;
    if (c.state == ChannelState::Stopped) {
      if (idle < 0) idle = i;
    } else if (oldest < 0 || c.order < channels_[oldest].order) {
      oldest = i;
    }
  }
  int slot = -1;
  if (count < s->maxPlaybacks) {
    slot = AllocChannel();
  } else if (idle >= 0) {
    ReleaseChannel(idle);
    slot = AllocChannel();
  } else if ((s->flags & kSampleTakesOver) && oldest >= 0) {
    ReleaseChannel(oldest);
    slot = AllocChannel();
  }
  if (slot < 0) return 0;
  Channel& c = channels_[slot];
  c.kind = Channel::kVoice;
  c.sample = index;
  c.loop = (s->flags & kSampleLoops) != 0;
  return MakeHandle(kKindChannel, slot, c.generation);
}

bool Mixer::StopSample(AudioHandle sample) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!FindSample(sample)) return false;
  int index = IndexOf(sample);
  for (int i = 0; i < kMaxChannels; ++i)
    if (channels_[i].kind == Channel::kVoice && channels_[i].sample == index) ReleaseChannel(i);
  return true;
}

// ---- streams ----

AudioHandle Mixer::CreateStream(const void* data, size_t size, bool loop) {
  // With keepMono false the decoder gives two channels even for mono sources, which the ring and
  // scratch buffers rely on.
  AudioDecoder* decoder = AudioDecoder::Open(data, size, rate_, false);
  if (!decoder) return 0;
  Stream* stream = new Stream;
  stream->decoder = decoder;
  stream->loop = loop;
  stream->ring.assign(static_cast<size_t>(kRingFrames) * 2, 0.0f);
  stream->scratch.assign(static_cast<size_t>(kChunkFrames) * 2, 0.0f);
  int primed = decoder->Read(stream->ring.data(), kPrimeFrames, loop);
  if (primed <= 0) {
    delete decoder;
    delete stream;
    return 0;
  }
  stream->writeCount = primed;
  stream->ended = primed < kPrimeFrames;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  int slot = AllocChannel();
  if (slot < 0) {
    DestroyStream(stream);
    return 0;
  }
  Channel& c = channels_[slot];
  c.kind = Channel::kStream;
  c.stream = stream;
  c.loop = loop;
  return MakeHandle(kKindChannel, slot, c.generation);
}

bool Mixer::FreeStream(AudioHandle handle) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Channel* c = FindChannel(handle);
  if (!c || c->kind != Channel::kStream) return false;
  Stream* stream = c->stream;
  ReleaseChannel(IndexOf(handle));
  DestroyStream(stream);
  return true;
}

// Gives each stream at most one chunk per pass, so a stream with much room can't starve the
// others, and answers whether frames were added. The lock is taken twice per stream: to choose and
// mark the work, then to store the result.
bool Mixer::ServiceStreams() {
  bool worked = false;
  for (int i = 0; i < kMaxChannels; ++i) {
    Stream* stream = nullptr;
    uint32_t epoch = 0;
    int want = 0;
    {
      std::lock_guard<std::recursive_mutex> guard(lock_);
      Channel& c = channels_[i];
      if (c.kind != Channel::kStream || c.stream->busy) continue;
      stream = c.stream;
      bool flushed = stream->decoderEpoch != stream->epoch;
      int room = kRingFrames - static_cast<int>(stream->writeCount - stream->readCount);
      if ((!flushed && stream->ended) || room < kChunkFrames / 2) continue;
      want = std::min(room, kChunkFrames);
      epoch = stream->epoch;
      stream->busy = true;
    }
    // Decoding runs unlocked; the busy flag keeps the stream alive.
    if (stream->decoderEpoch != epoch) {
      // Play only bumps the epoch; the rewind happens here because only the holder of busy may
      // touch the decoder.
      stream->decoder->Rewind();
      stream->decoderEpoch = epoch;
    }
    int got = stream->decoder->Read(stream->scratch.data(), want, stream->loop);
    std::lock_guard<std::recursive_mutex> guard(lock_);
    // Cleared before the orphan check: DestroyStream would otherwise take the stream for busy, and
    // nobody would delete it.
    stream->busy = false;
    if (stream->orphaned) {
      DestroyStream(stream);
      continue;
    }
    if (stream->epoch != epoch) continue;  // flushed meanwhile: decode again from the start
    const float* src = stream->scratch.data();
    // The ring can't overflow: the mix can only have made more room since want was chosen, and a
    // flush was ruled out above. A chunk that crosses the ring's end goes in two pieces: 4096
    // frames at position 30720 become 2048 there and 2048 at 0.
    for (int n = 0; n < got;) {
      int at = static_cast<int>(stream->writeCount % kRingFrames);
      int run = std::min(got - n, kRingFrames - at);
      std::memcpy(stream->ring.data() + static_cast<size_t>(at) * 2, src + static_cast<size_t>(n) * 2,
                  sizeof(float) * 2 * run);
      n += run;
      stream->writeCount += run;
    }
    if (got < want) stream->ended = true;
    worked = worked || got > 0;
  }
  return worked;
}

void Mixer::StartDecoderThread() {
  if (decoder_.joinable()) return;
  {
    std::lock_guard<std::mutex> guard(wakeLock_);
    quit_ = false;
  }
  decoder_ = std::thread(&Mixer::DecoderLoop, this);
}

void Mixer::StopDecoderThread() {
  if (!decoder_.joinable()) return;
  {
    std::lock_guard<std::mutex> guard(wakeLock_);
    quit_ = true;
  }
  wake_.notify_one();
  decoder_.join();
}

// wakeLock_ isn't held while ServiceStreams takes lock_. Play nests them the other way round,
// wakeLock_ inside lock_, so holding it here could deadlock.
void Mixer::DecoderLoop() {
  for (;;) {
    while (ServiceStreams()) {
      std::lock_guard<std::mutex> guard(wakeLock_);
      if (quit_) return;
    }
    std::unique_lock<std::mutex> guard(wakeLock_);
    // The mix doesn't signal when it drains a ring, so the 10 ms timeout finds that out; a full
    // ring of 32768 frames lasts about 743 ms at 44100 Hz. Play's flush sets wakeFlag_ to skip the
    // wait.
    wake_.wait_for(guard, std::chrono::milliseconds(10), [this] { return quit_ || wakeFlag_; });
    if (quit_) return;
    wakeFlag_ = false;
  }
}

// ---- channels ----

bool Mixer::Play(AudioHandle channel, bool restart) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Channel* c = FindChannel(channel);
  if (!c) return false;
  if (c->atEnd) restart = true;
  if (restart) {
    c->cursor = 0;
    c->position = 0;
    // With nothing taken yet the ring still holds the start, so it is kept. Otherwise the counts
    // are zeroed and the new epoch makes ServiceStreams rewind and drop any chunk in progress;
    // until it delivers, the stream plays silence.
    if (c->kind == Channel::kStream && c->stream->readCount > 0) {
      Stream* s = c->stream;
      ++s->epoch;
      s->readCount = s->writeCount = 0;
      // Must be cleared with the counts: an empty ring with ended set would make MixChannel stop
      // the stream at once.
      s->ended = false;
      {
        std::lock_guard<std::mutex> wake(wakeLock_);
        wakeFlag_ = true;
      }
      wake_.notify_one();
    }
  }
  // Resuming from a pause keeps the old order, so the voice keeps its age for take-over.
  if (restart || c->state == ChannelState::Stopped) c->order = ++playOrder_;
  c->atEnd = false;
  c->state = ChannelState::Playing;
  return true;
}

bool Mixer::Pause(AudioHandle channel) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Channel* c = FindChannel(channel);
  if (!c || c->state != ChannelState::Playing) return false;
  c->state = ChannelState::Paused;
  return true;
}

bool Mixer::Stop(AudioHandle channel) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Channel* c = FindChannel(channel);
  if (!c) return false;
  // A stopped voice is freed and its handle becomes invalid; a stream keeps its handle and ring,
  // and a later Play without restart goes on from there.
  if (c->kind == Channel::kVoice) ReleaseChannel(IndexOf(channel));
  else c->state = ChannelState::Stopped;
  return true;
}

ChannelState Mixer::GetState(AudioHandle channel) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Channel* c = FindChannel(channel);
  return c ? c->state : ChannelState::Stopped;
}

int64_t Mixer::GetPosition(AudioHandle channel) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Channel* c = FindChannel(channel);
  return c ? c->position : -1;
}

bool Mixer::SetVolume(AudioHandle channel, float volume) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Channel* c = FindChannel(channel);
  if (!c) return false;
  c->volume = Clamp(volume, 0.0f, 1.0f);
  // Cancels a slide without setting slideArrived, so a SlideEnd sync stays waiting for a later
  // slide.
  c->sliding = false;
  return true;
}

float Mixer::GetVolume(AudioHandle channel) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Channel* c = FindChannel(channel);
  return c ? c->volume : -1.0f;
}

bool Mixer::SetPan(AudioHandle channel, float pan) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Channel* c = FindChannel(channel);
  if (!c) return false;
  c->pan = Clamp(pan, -1.0f, 1.0f);
  return true;
}

void Mixer::StartSlide(Channel& c, float volume, bool stopAtEnd, uint32_t ms) {
  c.sliding = true;
  c.slideStops = stopAtEnd;
  c.slideFrom = c.volume;
  c.slideTo = stopAtEnd ? 0.0f : Clamp(volume, 0.0f, 1.0f);
  // Counted in frames at the mixer's rate: 500 ms at 44100 Hz is 22050. Widened first because
  // 100000 ms times 44100 doesn't fit in 32 bits. With 0 ms the slide arrives in the next block.
  c.slideTotal = static_cast<int64_t>(ms) * rate_ / 1000;
  c.slideDone = 0;
}

bool Mixer::SlideVolume(AudioHandle target, float volume, bool stopAtEnd, uint32_t ms) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (Channel* c = FindChannel(target)) {
    StartSlide(*c, volume, stopAtEnd, ms);
    return true;
  }
  if (!FindSample(target)) return false;
  int index = IndexOf(target);
  for (Channel& c : channels_)
    if (c.kind == Channel::kVoice && c.sample == index) StartSlide(c, volume, stopAtEnd, ms);
  return true;
}

bool Mixer::IsSliding(AudioHandle channel) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Channel* c = FindChannel(channel);
  return c && c->sliding;
}

AudioHandle Mixer::SetSync(AudioHandle channel, SyncKind kind, SyncProc proc, void* user) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Channel* c = FindChannel(channel);
  // Streams are refused for PlaybackEnd, since MixChannel counts ends for voices only.
  if (!c || !proc || (kind == SyncKind::PlaybackEnd && c->kind != Channel::kVoice)) return 0;
  for (int i = 0; i < kMaxSyncs; ++i) {
    Sync& s = syncs_[i];
    if (s.used) continue;
    s.used = true;
    s.generation = NextGeneration(generation_);
    s.channel = channel;
    s.kind = kind;
    s.proc = proc;
    s.user = user;
    s.serial = ++syncSerial_;
    return MakeHandle(kKindSync, i, s.generation);
  }
  return 0;
}

bool Mixer::RemoveSync(AudioHandle sync) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Sync* s = FindSync(sync);
  if (!s) return false;
  s->used = false;
  return true;
}

void Mixer::SetSampleVolume(int percent) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  sampleVolumePercent_ = std::clamp(percent, 0, 100);
  sampleVolume_ = sampleVolumePercent_ / 100.0f;
}

void Mixer::SetStreamVolume(int percent) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  streamVolumePercent_ = std::clamp(percent, 0, 100);
  streamVolume_ = streamVolumePercent_ / 100.0f;
}

int Mixer::GetSampleVolume() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return sampleVolumePercent_;
}

int Mixer::GetStreamVolume() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return streamVolumePercent_;
}

uint64_t Mixer::GetFramesMixed() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return framesMixed_;
}

// ---- mixing ----

void Mixer::Mix(int16_t* out, int frames) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  while (frames > 0) {
    int n = std::min(frames, kBlockFrames);
    float* acc = accumulator_.data();
    MixBlock(acc, n);
    for (int i = 0; i < n * 2; ++i) {
      // Channels add up without a limit, so the sum is clamped: 1.5 becomes 32767 instead of
      // overflowing the cast.
      float v = acc[i] * 32767.0f;
      v = v > 32767.0f ? 32767.0f : (v < -32768.0f ? -32768.0f : v);
      out[i] = static_cast<int16_t>(std::lrintf(v));
    }
    out += n * 2;
    frames -= n;
    framesMixed_ += n;
    RunEvents();
  }
}

void Mixer::MixBlock(float* acc, int frames) {
  std::fill(acc, acc + frames * 2, 0.0f);
  for (Channel& c : channels_) {
    if (c.kind == Channel::kFree) continue;
    if (c.state == ChannelState::Playing) {
      // A fade to a stop ends exactly where the slide arrives.
      int64_t run = frames;
      // With 3000 frames of slide, the first 2048-frame block plays whole, the second plays only
      // 952 and then stays silent.
      if (c.sliding && c.slideStops) run = std::min<int64_t>(frames, c.slideTotal - c.slideDone);
      if (run > 0) MixChannel(c, acc, static_cast<int>(run));
    }
    if (!c.sliding) continue;
    // Slides also advance for paused and stopped channels, and by the whole block even if the
    // channel ended early in it.
    c.slideDone += frames;
    if (c.slideDone >= c.slideTotal) {
      c.sliding = false;
      c.volume = c.slideTo;
      c.slideArrived = true;
      if (c.slideStops && c.state != ChannelState::Stopped) {
        c.state = ChannelState::Stopped;
        if (c.kind == Channel::kVoice) c.release = true;
      }
    } else {
      c.volume = c.slideFrom + (c.slideTo - c.slideFrom) * (static_cast<float>(c.slideDone) / c.slideTotal);
    }
  }
}

void Mixer::MixChannel(Channel& c, float* acc, int frames) {
  float global = c.kind == Channel::kVoice ? sampleVolume_ : streamVolume_;
  // Pan only lowers the opposite side: 0.5 gives left 0.5 and right 1, and the centre leaves both
  // full.
  float left = global * (c.pan > 0.0f ? 1.0f - c.pan : 1.0f);
  float right = global * (c.pan < 0.0f ? 1.0f + c.pan : 1.0f);
  // The volume over this block: constant, or the slide's ramp until it arrives.
  const float* env = nullptr;
  if (c.sliding) {
    float* e = envelope_.data();
    float step = c.slideTotal > 0 ? (c.slideTo - c.slideFrom) / c.slideTotal : 0.0f;
    for (int i = 0; i < frames; ++i) {
      int64_t t = c.slideDone + i;
      e[i] = t >= c.slideTotal ? c.slideTo : c.slideFrom + step * static_cast<float>(t);
    }
    env = e;
  }
  const float scale = 1.0f / 32768.0f;
  int done = 0;
  if (c.kind == Channel::kVoice) {
    const Sample& s = samples_[c.sample];
    // Goes round once for each stretch up to the sample's end: a looping 500-frame sample in a
    // 2048-frame block ends 4 times and leaves the cursor at 48, while position grows by 2048.
    while (done < frames) {
      int64_t available = s.frames - c.cursor;
      int run = static_cast<int>(std::min<int64_t>(available, frames - done));
      const int16_t* src = s.pcm.data() + c.cursor * s.channels;
      float* dst = acc + done * 2;
      const float* g = env ? env + done : nullptr;
      if (s.channels == 1) {
        for (int i = 0; i < run; ++i) {
          float v = src[i] * scale * (g ? g[i] : c.volume);
          dst[2 * i] += v * left;
          dst[2 * i + 1] += v * right;
        }
      } else {
        for (int i = 0; i < run; ++i) {
          float gain = g ? g[i] : c.volume;
          dst[2 * i] += src[2 * i] * scale * gain * left;
          dst[2 * i + 1] += src[2 * i + 1] * scale * gain * right;
        }
      }
      done += run;
      c.cursor += run;
      c.position += run;
      if (c.cursor >= s.frames) {
        ++c.ends;
        c.cursor = 0;
        if (!c.loop) {
          c.state = ChannelState::Stopped;
          c.atEnd = true;
          c.release = true;
          return;
        }
      }
    }
    return;
  }
  Stream& s = *c.stream;
  int available = static_cast<int>(s.writeCount - s.readCount);
  int take = std::min(available, frames);
  while (done < take) {
    int at = static_cast<int>(s.readCount % kRingFrames);
    int run = std::min(take - done, kRingFrames - at);
    const float* src = s.ring.data() + static_cast<size_t>(at) * 2;
    float* dst = acc + done * 2;
    const float* g = env ? env + done : nullptr;
    for (int i = 0; i < run; ++i) {
      float gain = g ? g[i] : c.volume;
      dst[2 * i] += src[2 * i] * gain * left;
      dst[2 * i + 1] += src[2 * i + 1] * gain * right;
    }
    done += run;
    s.readCount += run;
  }
  c.position += take;
  // Short of data: the end when the decoder is done, else an underrun (silence).
  if (take < frames && s.ended && s.writeCount == s.readCount) {
    // If the last frames fill a block exactly, the stop comes in the next one. The stream isn't
    // released, so its handle still works for Play, which starts it over, and for FreeStream.
    c.state = ChannelState::Stopped;
    c.atEnd = true;
  }
}

// Runs the callbacks of the block just mixed. Events are taken before any
// callback runs, and a sync set by a callback waits for a later event.
void Mixer::RunEvents() {
  // Syncs with a serial below this existed before the callbacks: with syncSerial_ at 7 the bound
  // is 8, and a sync set by a callback gets 8 or more and is skipped.
  uint64_t before = syncSerial_ + 1;
  for (int i = 0; i < kMaxChannels; ++i) {
    Channel& c = channels_[i];
    if (c.kind == Channel::kFree || !(c.slideArrived || c.ends || c.release)) continue;
    AudioHandle handle = MakeHandle(kKindChannel, i, c.generation);
    bool arrived = c.slideArrived;
    int ends = c.ends;
    c.slideArrived = false;
    c.ends = 0;
    for (int k = 0; k < kMaxSyncs && (arrived || ends); ++k) {
      Sync& s = syncs_[k];
      if (!s.used || s.channel != handle || s.serial >= before) continue;
      AudioHandle sync = MakeHandle(kKindSync, k, s.generation);
      SyncProc proc = s.proc;
      void* user = s.user;
      if (s.kind == SyncKind::SlideEnd && arrived) {
        s.used = false;  // one-time: cleared before it runs
        proc(sync, handle, user);
      } else if (s.kind == SyncKind::PlaybackEnd) {
        // One call for each end in the block; FindSync stops the series when a callback removes
        // the sync. The sync itself stays for later ends.
        for (int e = 0; e < ends && FindSync(sync); ++e) proc(sync, handle, user);
      }
      // Its syncs went with it, and c may already belong to a new channel.
      if (!FindChannel(handle)) break;  // the callback freed the channel
    }
    // A playback that ended goes, unless a callback started it again.
    if (FindChannel(handle) && c.release) {
      // A callback that called Play has set the state to Playing, so the voice survives with a
      // valid handle.
      c.release = false;
      if (c.kind == Channel::kVoice && c.state == ChannelState::Stopped) ReleaseChannel(i);
    }
  }
}
