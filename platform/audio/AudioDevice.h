// The sound output: one mixer, fed to SDL's audio device from its callback.
// Until Start succeeds (and after Stop) there is no mixer, and everything
// that plays sound through GetMixer quietly does nothing.
#pragma once

#include "platform/audio/Mixer.h"

class AudioDevice {
 public:
  // Opens the default output at `frequency` Hz, stereo, 16-bit, and starts
  // mixing and decoding. False when no device opens; sound stays off.
  static bool Start(int frequency);
  // A mixer with no output, for tests and benchmarks: frames are pulled with
  // Mixer::Mix. decodeInBackground starts the stream decoder thread;
  // otherwise callers run Mixer::ServiceStreams themselves.
  static bool StartWithoutOutput(int frequency, bool decodeInBackground);
  // Closes the device and frees the mixer with every sample and stream in it.
  static void Stop();
  // The running mixer, or null when sound is off. Safe from any thread.
  static Mixer* GetMixer();

  // Global volumes, 0..100 (clamped): every sample playback and every stream
  // follows its own. Kept while sound is off and applied when it starts.
  static void SetSampleVolume(int percent);
  static void SetStreamVolume(int percent);
};

// Holds the running mixer's lock for a scope (nothing when sound is off), so
// state shared with the mixer's callbacks stays consistent. Recursive.
class AudioLock {
 public:
  AudioLock();
  ~AudioLock();
  AudioLock(const AudioLock&) = delete;
  AudioLock& operator=(const AudioLock&) = delete;

 private:
  Mixer* mixer_;
};
