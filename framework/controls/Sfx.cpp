#include "framework/controls/Sfx.h"

#include "driver/ResourceSource.h"
#include "driver/ResourceStream.h"
#include "platform/audio/AudioDevice.h"

namespace {

// Seconds to whole milliseconds, truncated; nothing negative or NaN.
uint32_t ToMillis(float seconds) {
  if (!(seconds > 0.0f)) return 0;
  if (seconds >= 4294967.0f) return 4294967000u;
  return static_cast<uint32_t>(seconds * 1000.0f);
}

}  // namespace

Sfx::Sfx() : Resource(kTypeSfx) {}

Sfx::Sfx(const Sfx& other)
    : Resource(kTypeSfx),
      sample_(other.sample_),
      channel_(other.channel_),
      loop_(other.loop_),
      repeat_(other.repeat_) {}

Sfx& Sfx::operator=(const Sfx& other) {
  if (this == &other) return *this;
  // The sample held until now would play on with no owner, its repeat sync
  // calling back into this object after it is gone.
  if (sample_ != other.sample_) Free();
  sample_ = other.sample_;
  channel_ = other.channel_;
  loop_ = other.loop_;
  repeat_ = other.repeat_;
  return *this;
}

Sfx::~Sfx() { Free(); }

bool Sfx::Load(const char* uri) {
  ResourceStream* file = OpenResource(uri, "rb");
  if (!file) return false;
  Free();  // a second load replaces the first sample instead of leaking it
  const void* data = ResourceStream::GetData(file);
  int32_t size = ResourceStream::GetSize(file);
  Mixer* mixer = AudioDevice::GetMixer();
  if (mixer && data && size >= 1)
    sample_ = mixer->LoadSample(data, static_cast<size_t>(size), 1,
                                kSampleTakesOver | (loop_ ? static_cast<uint32_t>(kSampleLoops) : 0u));
  ResourceStream::Close(file);
  return sample_ != 0;
}

void Sfx::Free() {
  if (!sample_) return;
  if (Mixer* mixer = AudioDevice::GetMixer()) mixer->FreeSample(sample_);
  sample_ = 0;
  channel_ = 0;
}

void Sfx::Play() {
  Mixer* mixer = AudioDevice::GetMixer();
  if (!sample_ || !mixer) return;
  AudioLock lock;
  channel_ = mixer->GetSampleChannel(sample_);
  mixer->Play(channel_, true);
}

void Sfx::Stop() {
  Mixer* mixer = AudioDevice::GetMixer();
  if (sample_ && mixer) mixer->StopSample(sample_);
}

void Sfx::Pause() {
  Mixer* mixer = AudioDevice::GetMixer();
  if (sample_ && mixer) mixer->Pause(channel_);
}

void Sfx::Resume() {
  Mixer* mixer = AudioDevice::GetMixer();
  if (sample_ && mixer) mixer->Play(channel_, false);
}

bool Sfx::IsPlaying() const {
  Mixer* mixer = AudioDevice::GetMixer();
  return sample_ && mixer && mixer->GetState(channel_) == ChannelState::Playing;
}

bool Sfx::IsPaused() const {
  Mixer* mixer = AudioDevice::GetMixer();
  return sample_ && mixer && mixer->GetState(channel_) == ChannelState::Paused;
}

void Sfx::FadeOut(float seconds) {
  Mixer* mixer = AudioDevice::GetMixer();
  if (sample_ && mixer) mixer->SlideVolume(sample_, 0.0f, true, ToMillis(seconds));
}

void Sfx::SetRepeat(int n) {
  Mixer* mixer = AudioDevice::GetMixer();
  if (!sample_ || !mixer) return;
  AudioLock lock;
  mixer->SetSampleFlags(sample_, kSampleTakesOver | kSampleLoops);
  repeat_ = n;
  mixer->SetSync(channel_, SyncKind::PlaybackEnd, &Sfx::OnRepeatEnd, this);
}

int Sfx::GetRepeat() const {
  AudioLock lock;
  return repeat_;
}

// The sync goes with the playback, and the playback with the sample, so the
// sound is alive whenever this runs.
void Sfx::OnRepeatEnd(AudioHandle, AudioHandle, void* user) {
  Sfx* sound = static_cast<Sfx*>(user);
  if (--sound->repeat_ == 0) sound->Stop();
}
