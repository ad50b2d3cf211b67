// The software mixer behind all sound: decoded samples with several
// playbacks each, streams decoded ahead in chunks, per-channel volume and
// pan, volume slides timed in mixed frames, and callbacks at slide ends and
// playback ends. Mix() is the only thing the output device calls; tests and
// benchmarks call it directly.
//
// Every operation locks the mixer (a recursive lock, so callbacks may call
// back in). A handle names one object of one mixer; once the object is gone
// every call with the handle fails harmlessly (false, 0, -1).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

typedef uint32_t AudioHandle;  // 0 = none

enum SampleFlags : uint32_t {
  kSampleLoops = 1,      // playbacks start over at the end
  kSampleTakesOver = 2,  // with every playback busy, a new one replaces the oldest
};

enum class ChannelState { Stopped = 0, Playing = 1, Paused = 3 };

enum class SyncKind {
  SlideEnd,     // once, when a volume slide arrives; removed before it is called
  PlaybackEnd,  // at every end of a pass, each loop included (sample playbacks only)
};

// Runs on the mixing thread with the mixer locked; may call the mixer.
typedef void (*SyncProc)(AudioHandle sync, AudioHandle channel, void* user);

class Mixer {
 public:
  explicit Mixer(int rate);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  int GetRate() const { return rate_; }

  // Mixes `frames` interleaved stereo 16-bit frames into out, then runs the
  // callbacks whose events happened in them. Allocates nothing.
  void Mix(int16_t* out, int frames);
  // Frames mixed since construction: the clock slides are measured on.
  uint64_t GetFramesMixed();

  // Decodes the next chunk of every stream that has room; answers whether any
  // did. The decoder thread calls it; without that thread, callers do.
  bool ServiceStreams();
  void StartDecoderThread();
  void StopDecoderThread();  // joins it; nothing when not running

  // The mixer's lock, for callers that must keep state consistent with the
  // callbacks (they run holding it).
  std::recursive_mutex& GetLock() { return lock_; }

  // Decodes a whole sound into memory; 0 when the data cannot be read or is
  // longer than two minutes. maxPlaybacks (1 or more) is how many may sound
  // at once; flags are SampleFlags. The data is not kept.
  AudioHandle LoadSample(const void* data, size_t size, int maxPlaybacks, uint32_t flags);
  // Stops its playbacks and frees it.
  bool FreeSample(AudioHandle sample);
  // SampleFlags of the sample, for playbacks made after the change; 0 on failure.
  uint32_t GetSampleFlags(AudioHandle sample);
  bool SetSampleFlags(AudioHandle sample, uint32_t flags);
  // A new stopped playback of the sample; 0 when every playback is busy and
  // the sample does not take over. A playback ends (its handle with it) when
  // it stops.
  AudioHandle GetSampleChannel(AudioHandle sample);
  // Stops every playback of the sample.
  bool StopSample(AudioHandle sample);

  // A stream over encoded data in memory, decoded progressively; the data
  // must stay valid until FreeStream. 0 when it cannot be decoded.
  AudioHandle CreateStream(const void* data, size_t size, bool loop);
  // Frees the stream; its callbacks are removed at once and never run.
  bool FreeStream(AudioHandle stream);

  // Channels are sample playbacks and streams.
  // restart: from the beginning; otherwise a paused or stopped channel goes
  // on where it was (from the beginning once it has played to its end).
  bool Play(AudioHandle channel, bool restart);
  bool Pause(AudioHandle channel);  // false unless it was playing
  // A stream keeps its position; a sample playback ends.
  bool Stop(AudioHandle channel);
  ChannelState GetState(AudioHandle channel);  // Stopped for a bad handle
  // Frames at the mixer's rate played since the last restart; -1 on failure.
  int64_t GetPosition(AudioHandle channel);

  // 0..1 (clamped); ends a running volume slide without its callback.
  bool SetVolume(AudioHandle channel, float volume);
  float GetVolume(AudioHandle channel);  // -1 on failure
  // -1 (left) .. 1 (right), clamped.
  bool SetPan(AudioHandle channel, float pan);
  // Slides the volume linearly to `volume` over ms milliseconds of mixed
  // frames, whether or not the channel plays; 0 ms arrives at the next mix.
  // stopAtEnd: the target is silence and the channel stops on arrival. A new
  // slide replaces a running one. A sample handle slides all its playbacks.
  bool SlideVolume(AudioHandle target, float volume, bool stopAtEnd, uint32_t ms);
  bool IsSliding(AudioHandle channel);

  // 0 on failure.
  AudioHandle SetSync(AudioHandle channel, SyncKind kind, SyncProc proc, void* user);
  bool RemoveSync(AudioHandle sync);

  // Global volumes, 0..100 (clamped), applied on top of each channel's.
  void SetSampleVolume(int percent);
  void SetStreamVolume(int percent);
  int GetSampleVolume();
  int GetStreamVolume();

 private:
  struct Sample;
  struct Stream;
  struct Channel;
  struct Sync;

  Channel* FindChannel(AudioHandle h);
  Sample* FindSample(AudioHandle h);
  Sync* FindSync(AudioHandle h);
  int AllocChannel();
  void ReleaseChannel(int index);
  void RemoveSyncsOf(AudioHandle channel);
  void DestroyStream(Stream* stream);
  void StartSlide(Channel& c, float volume, bool stopAtEnd, uint32_t ms);
  void MixBlock(float* acc, int frames);
  void MixChannel(Channel& c, float* acc, int frames);
  void RunEvents();
  void DecoderLoop();

  const int rate_;
  std::recursive_mutex lock_;
  std::vector<Channel> channels_;
  std::vector<Sample> samples_;
  std::vector<Sync> syncs_;
  std::vector<float> accumulator_;
  std::vector<float> envelope_;
  uint64_t framesMixed_ = 0;
  uint64_t playOrder_ = 0;
  uint64_t syncSerial_ = 0;
  uint32_t generation_;
  float sampleVolume_ = 1.0f;
  float streamVolume_ = 1.0f;
  int sampleVolumePercent_ = 100;
  int streamVolumePercent_ = 100;

  std::thread decoder_;
  std::mutex wakeLock_;
  std::condition_variable wake_;
  bool wakeFlag_ = false;
  bool quit_ = false;
};
