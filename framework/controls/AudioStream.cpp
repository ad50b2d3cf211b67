/*
 * Drives one mixer stream by its handle and holds at most one callback for the end of a volume
 * slide. The mixer's sync carries the object's address, so a callback that is no longer wanted has
 * to be withdrawn before the object goes. AudioLock guards the state shared with the mixing
 * thread; methods that hold it call others that take it again, so it must be re-entrant. A
 * registry under its own mutex lets an owner cancel by argument across all live objects, and where
 * both locks are held AudioLock is taken first.
 */
#include "framework/controls/AudioStream.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "driver/ResourceSource.h"
#include "driver/ResourceStream.h"
#include "framework/controls/MusicTrack.h"
#include "platform/audio/AudioDevice.h"

namespace {

// Every live stream, so an owner of callbacks can withdraw them.
std::mutex g_registryLock;
// The pointers are not owned: both constructors add the object and the destructor takes it out.
std::vector<AudioStream*> g_streams;

void Enlist(AudioStream* s) {
  std::lock_guard<std::mutex> guard(g_registryLock);
  g_streams.push_back(s);
}

void Delist(AudioStream* s) {
  std::lock_guard<std::mutex> guard(g_registryLock);
  g_streams.erase(std::remove(g_streams.begin(), g_streams.end(), s), g_streams.end());
}

// 0..1 to whole percent, truncated toward zero and clamped.
int ToPercent(float v) {
  // Written as a negated comparison so that NaN gives 0 as well.
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 100;
  // 0.999 becomes 99 and 0.005 becomes 0, so a very low volume is silence.
  return static_cast<int>(v * 100.0f);
}

uint32_t ToMillis(float seconds) {
  if (!(seconds > 0.0f)) return 0;
  // 4294967 is the last whole second whose milliseconds fit in 32 bits; converting a larger
  // product would be undefined. In the normal range 1.5 becomes 1500.
  if (seconds >= 4294967.0f) return 4294967000u;
  return static_cast<uint32_t>(seconds * 1000.0f);
}

}  // namespace

AudioStream::AudioStream() : Resource(kTypeAudioStream) { Enlist(this); }

// pendingSync_ stays 0 in the copy, because the sync calls back into the other object and is not
// this one's to remove. The copy is enlisted too, so CancelCallbacksFor finds the callback it
// carries.
AudioStream::AudioStream(const AudioStream& other)
    : Resource(kTypeAudioStream),
      stream_(other.stream_),
      paused_(other.paused_),
      pendingCallback_(other.pendingCallback_),
      pendingArgument_(other.pendingArgument_) {
  Enlist(this);
}

AudioStream& AudioStream::operator=(const AudioStream& other) {
  AudioLock lock;
  if (this == &other) return *this;
  // The stream held until now would play on with no owner, its slide sync
  // calling back into this object after it is gone. The other's pending
  // callback stays tied to the other's sync.
  if (stream_ != other.stream_) Free();
  else ClearPending();
  // When both already shared a handle only the callback was dropped, since Free would have
  // destroyed the very stream taken over here.
  stream_ = other.stream_;
  paused_ = other.paused_;
  pendingCallback_ = other.pendingCallback_;
  pendingArgument_ = other.pendingArgument_;
  return *this;
}

AudioStream::~AudioStream() {
  AudioLock lock;
  Free();
  MusicTrack::ForgetStream(this);
  Delist(this);
}

// A file that cannot be opened leaves the present stream alone. Once it opens, the old stream goes
// even if the new data turns out to be unusable.
bool AudioStream::Load(const char* uri) {
  ResourceStream* file = OpenResource(uri, "rb");
  if (!file) return false;
  Free();  // a second load replaces the first stream instead of leaking it
  const void* data = ResourceStream::GetData(file);
  int32_t size = ResourceStream::GetSize(file);
  Mixer* mixer = AudioDevice::GetMixer();
  if (mixer && data && size >= 1) stream_ = mixer->CreateStream(data, static_cast<size_t>(size), true);
  ResourceStream::Close(file);
  return stream_ != 0;
}

void AudioStream::Free() {
  AudioLock lock;
  if (Mixer* mixer = AudioDevice::GetMixer()) mixer->FreeStream(stream_);
  stream_ = 0;
  pendingCallback_ = nullptr;  // its sync went with the stream
  pendingArgument_ = nullptr;
  pendingSync_ = 0;
}

void AudioStream::Play() {
  Mixer* mixer = AudioDevice::GetMixer();
  if (!stream_ || !mixer) return;
  AudioLock lock;
  // The pause is used up here: after Pause, the first Play resumes and a second one starts over.
  if (paused_) {
    paused_ = false;
    mixer->Play(stream_, false);
  } else {
    mixer->Play(stream_, true);
  }
}

void AudioStream::Pause() {
  Mixer* mixer = AudioDevice::GetMixer();
  if (!stream_ || !mixer) return;
  AudioLock lock;
  paused_ = true;
  mixer->Pause(stream_);
}

void AudioStream::Stop() {
  Mixer* mixer = AudioDevice::GetMixer();
  if (!stream_ || !mixer) return;
  AudioLock lock;
  // Without this, Play after a pause and a stop would ask to resume instead of starting over.
  paused_ = false;
  mixer->Stop(stream_);
}

bool AudioStream::IsPaused() const {
  AudioLock lock;
  return paused_;
}

void AudioStream::SetVolume(float v) {
  Mixer* mixer = AudioDevice::GetMixer();
  if (stream_ && mixer) mixer->SetVolume(stream_, ToPercent(v) / 100.0f);
}

float AudioStream::GetVolume() const {
  Mixer* mixer = AudioDevice::GetMixer();
  if (!stream_ || !mixer) return 0.0f;
  float v = mixer->GetVolume(stream_);
  return v < 0.0f ? 0.0f : std::min(v, 1.0f);
}

// Callers hold AudioLock, because the sync exists before the fields that OnSlideDone reads are
// filled in. A refused sync leaves nothing pending, and the callback is then not run.
void AudioStream::Register(AudioStreamCallback callback, void* argument) {
  Mixer* mixer = AudioDevice::GetMixer();
  if (!callback || pendingCallback_ || !mixer) return;
  AudioHandle sync = mixer->SetSync(stream_, SyncKind::SlideEnd, &AudioStream::OnSlideDone, this);
  if (!sync) return;
  pendingCallback_ = callback;
  pendingArgument_ = argument;
  pendingSync_ = sync;
}

// A sync left behind would fire at the next slide end and run whatever
// callback is pending by then, before its own slide has ended.
void AudioStream::ClearPending() {
  if (pendingSync_) {
    if (Mixer* mixer = AudioDevice::GetMixer()) mixer->RemoveSync(pendingSync_);
  }
  pendingCallback_ = nullptr;
  pendingArgument_ = nullptr;
  pendingSync_ = 0;
}

void AudioStream::SlideVolume(float target, float seconds, AudioStreamCallback callback,
                              void* argument) {
  Mixer* mixer = AudioDevice::GetMixer();
  if (!stream_ || !mixer) return;
  AudioLock lock;
  // Registered before the slide begins, so even a slide of 0 ms cannot end before its sync is in
  // place.
  Register(callback, argument);
  mixer->SlideVolume(stream_, ToPercent(target) / 100.0f, false, ToMillis(seconds));
}

void AudioStream::PlayWithFade(float from, float to, float seconds) {
  if (!stream_) return;
  AudioLock lock;
  // Volume, slide, then playback: the slide starts out from the new volume, and the first sound is
  // not heard at the old one.
  SetVolume(from);
  SlideVolume(to, seconds, nullptr, nullptr);
  Play();
}

void AudioStream::PlayWithFadeCallback(float from, float to, float seconds,
                                       AudioStreamCallback callback, void* argument) {
  if (!stream_) return;
  AudioLock lock;
  SetVolume(from);
  Register(callback, argument);
  // The callback is registered already, so null is passed and the inner Register returns at once.
  SlideVolume(to, seconds, nullptr, nullptr);
  Play();
}

void AudioStream::FadeOutAndStop(float seconds) {
  Mixer* mixer = AudioDevice::GetMixer();
  if (!stream_ || !mixer) return;
  AudioLock lock;
  // The stream will have stopped by the next Play, which should start over, not resume.
  paused_ = false;
  mixer->SlideVolume(stream_, 0.0f, true, ToMillis(seconds));
}

void AudioStream::FadeOutAndStopCallback(float seconds, AudioStreamCallback callback,
                                         void* argument) {
  if (!stream_) return;
  AudioLock lock;
  Register(callback, argument);
  FadeOutAndStop(seconds);
}

bool AudioStream::HasPendingCallback() const {
  AudioLock lock;
  return pendingCallback_ != nullptr;
}

void AudioStream::CancelCallback(AudioStreamCallback callback, void* argument) {
  AudioLock lock;
  // Both must match, so the same function registered for another argument stays pending.
  if (pendingCallback_ == callback && pendingArgument_ == argument) ClearPending();
}

// The pending callback is cleared before it runs, so it may register the next.
void AudioStream::OnSlideDone(AudioHandle, AudioHandle, void* user) {
  AudioStream* stream = static_cast<AudioStream*>(user);
  AudioStreamCallback callback = stream->pendingCallback_;
  void* argument = stream->pendingArgument_;
  if (!callback) return;
  stream->pendingCallback_ = nullptr;
  stream->pendingArgument_ = nullptr;
  stream->pendingSync_ = 0;  // one-time: the mixer has dropped it
  callback(argument, stream);
}

void AudioStream::CancelCallbacksFor(void* argument) {
  // AudioLock before the registry, as in the destructor; the opposite order in one of them could
  // deadlock. ClearPending does not touch the registry, whose mutex is not recursive and must not
  // be locked again in the loop.
  AudioLock lock;
  std::lock_guard<std::mutex> guard(g_registryLock);
  for (AudioStream* s : g_streams) {
    if (s->pendingCallback_ && s->pendingArgument_ == argument) s->ClearPending();
  }
}
