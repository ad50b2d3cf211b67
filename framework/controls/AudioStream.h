// AudioStream: a piece of music played as a looping stream decoded from the
// resource library's memory (XUI tag "audiostream"), with volume, volume
// slides and one pending callback at the end of a slide. Without a stream (or
// with sound off) every operation does nothing and answers 0.
#pragma once

#include <cstdint>

#include "framework/core/Resource.h"
#include "platform/audio/Mixer.h"

class AudioStream;

// Called on the mixing thread with the mixer locked, once, when a slide ends.
typedef void (*AudioStreamCallback)(void* argument, AudioStream* stream);

class AudioStream : public Resource {
 public:
  AudioStream();
  // A copy shares the stream and the pending callback (whichever is freed
  // first frees the stream for both); a fresh node of type 19. Assignment
  // frees the stream held before.
  AudioStream(const AudioStream& other);
  AudioStream& operator=(const AudioStream& other);
  ~AudioStream() override;

  // Opens the file as a looping stream over the library's memory, which must
  // stay loaded while the stream lives. False for loose files and data that
  // cannot be decoded.
  bool Load(const char* uri);
  // Frees the stream; a pending callback is dropped and never runs.
  void Free();
  bool IsLoaded() const { return stream_ != 0; }
  // The mixer's handle of the stream, 0 without one.
  AudioHandle GetHandle() const { return stream_; }

  // A paused stream continues; otherwise it starts from the beginning.
  void Play();
  void Pause();
  void Stop();
  // A pause may land on the mixing thread (at the end of a fade).
  bool IsPaused() const;

  // v in 0..1, taken in whole percent (truncated, clamped).
  void SetVolume(float v);
  float GetVolume() const;
  // Slides to target over the seconds. A callback is registered only when
  // none is pending; the slide runs either way.
  void SlideVolume(float target, float seconds, AudioStreamCallback callback, void* argument);
  void PlayWithFade(float from, float to, float seconds);
  void PlayWithFadeCallback(float from, float to, float seconds, AudioStreamCallback callback,
                            void* argument);
  // Fades to silence over the seconds and stops.
  void FadeOutAndStop(float seconds);
  void FadeOutAndStopCallback(float seconds, AudioStreamCallback callback, void* argument);

  bool HasPendingCallback() const;
  // Drops the pending callback when it is this one with this argument.
  void CancelCallback(AudioStreamCallback callback, void* argument);

  // Drops every pending callback, of any stream, whose argument is this
  // object; for an owner of callbacks that is going away.
  static void CancelCallbacksFor(void* argument);

 private:
  static void OnSlideDone(AudioHandle sync, AudioHandle channel, void* user);
  void Register(AudioStreamCallback callback, void* argument);
  // Drops the pending callback and its sync, so no later slide end runs it.
  void ClearPending();

  AudioHandle stream_ = 0;
  bool paused_ = false;
  AudioStreamCallback pendingCallback_ = nullptr;
  void* pendingArgument_ = nullptr;
  AudioHandle pendingSync_ = 0;  // the mixer's sync of the pending callback
};
