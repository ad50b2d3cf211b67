// Sfx: a short sound effect held as a decoded sample (XUI tag "sfx").
// Buttons, check boxes, sliders and game elements play it. Without a loaded
// sample (or with sound off) every operation does nothing and answers false.
#pragma once

#include <cstdint>

#include "framework/core/Resource.h"
#include "platform/audio/Mixer.h"

class Sfx : public Resource {
 public:
  Sfx();
  // A copy shares the sample (whichever is freed first frees it for both; the
  // other then stays silent); it is a fresh node of type 23. Assignment
  // frees the sample held before.
  Sfx(const Sfx& other);
  Sfx& operator=(const Sfx& other);
  ~Sfx() override;

  // Read by the next Load: the sample then loops.
  void SetLoop(bool loop) { loop_ = loop; }
  bool GetLoop() const { return loop_; }

  // Decodes the file from the resource library's memory. Loose files and
  // undecodable data leave no sample (false).
  bool Load(const char* uri);
  void Free();
  bool IsLoaded() const { return sample_ != 0; }

  // Starts from the beginning; playing again while it sounds restarts it
  // (one playback at a time, the newer takes over).
  void Play();
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;
  bool IsPaused() const;
  // Slides the playing sound to silence over the seconds, then stops it.
  void FadeOut(float seconds);
  // Makes the sample loop, and stops the sound after n ends of a pass of the
  // last playback.
  void SetRepeat(int n);
  // The passes still to go; the count drops on the mixing thread.
  int GetRepeat() const;

 private:
  static void OnRepeatEnd(AudioHandle sync, AudioHandle channel, void* user);

  AudioHandle sample_ = 0;
  AudioHandle channel_ = 0;
  bool loop_ = false;
  int repeat_ = 1;
};
