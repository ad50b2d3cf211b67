/*
 * Owns the single Mixer behind g_mixer and ties its life to SDL's audio device. SDL runs FillAudio
 * from its own thread with the mixer as user data, so mixing doesn't go through g_mixer, which
 * serves the other callers and AudioLock. Start and Stop also work on plain flags, so they must
 * not run at the same time as each other.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <atomic>

namespace {

std::atomic<Mixer*> g_mixer{nullptr};
bool g_deviceOpen = false;
bool g_startedAudioSubsystem = false;
// Kept across starts: volumes set before the device starts apply once it does.
std::atomic<int> g_sampleVolume{100};
std::atomic<int> g_streamVolume{100};

Mixer* MakeMixer(int frequency) {
  Mixer* mixer = new Mixer(frequency);
  mixer->SetSampleVolume(g_sampleVolume.load());
  mixer->SetStreamVolume(g_streamVolume.load());
  return mixer;
}

void FillAudio(void* user, Uint8* stream, int length) {
  // A stereo 16-bit frame takes 4 bytes, so a 4096-byte buffer asks for 1024 frames.
  static_cast<Mixer*>(user)->Mix(reinterpret_cast<int16_t*>(stream), length / 4);
}

}  // namespace

bool AudioDevice::Start(int frequency) {
  if (g_mixer.load()) return true;
  if (frequency <= 0) return false;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Remembered so that Stop shuts the subsystem down only when Start brought it up, not when it
    // was already running.
    g_startedAudioSubsystem = true;
  }
  Mixer* mixer = MakeMixer(frequency);
  SDL_AudioSpec wanted;
  SDL_memset(&wanted, 0, sizeof wanted);
  wanted.freq = frequency;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = &FillAudio;
  wanted.userdata = mixer;
  // No obtained spec: SDL converts to the device's format itself.
  if (SDL_OpenAudio(&wanted, nullptr) != 0) {
    delete mixer;
    if (g_startedAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_startedAudioSubsystem = false;
    return false;
  }
  g_deviceOpen = true;
  mixer->StartDecoderThread();
  g_mixer.store(mixer);
  // SDL opens the device paused; the callback begins to pull frames only now, with the decoder
  // thread running.
  SDL_PauseAudio(0);
  return true;
}

bool AudioDevice::StartWithoutOutput(int frequency, bool decodeInBackground) {
  if (g_mixer.load()) return false;
  if (frequency <= 0) return false;
  Mixer* mixer = MakeMixer(frequency);
  if (decodeInBackground) mixer->StartDecoderThread();
  g_mixer.store(mixer);
  return true;
}

void AudioDevice::Stop() {
  Mixer* mixer = g_mixer.exchange(nullptr);
  if (!mixer) return;
  // The callback takes the mixer's lock, so the device closes without it.
  if (g_deviceOpen) {
    SDL_CloseAudio();
    g_deviceOpen = false;
  }
  if (g_startedAudioSubsystem) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_startedAudioSubsystem = false;
  }
  delete mixer;
}

Mixer* AudioDevice::GetMixer() { return g_mixer.load(); }

void AudioDevice::SetSampleVolume(int percent) {
  g_sampleVolume.store(percent < 0 ? 0 : (percent > 100 ? 100 : percent));
  if (Mixer* m = g_mixer.load()) m->SetSampleVolume(percent);
}

void AudioDevice::SetStreamVolume(int percent) {
  g_streamVolume.store(percent < 0 ? 0 : (percent > 100 ? 100 : percent));
  if (Mixer* m = g_mixer.load()) m->SetStreamVolume(percent);
}

AudioLock::AudioLock() : mixer_(g_mixer.load()) {
  // The destructor uses this same pointer: reading g_mixer again could unlock a mutex never
  // locked, if Start ran in between.
  if (mixer_) mixer_->GetLock().lock();
}

AudioLock::~AudioLock() {
  if (mixer_) mixer_->GetLock().unlock();
}
