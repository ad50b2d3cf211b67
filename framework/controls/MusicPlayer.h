// MusicPlayer: plays one named track at a time (XUI tag "musicplayer"). A
// change fades the current track out and, only when that fade has ended,
// fades the new one in; the two never sound together. Requests made while a
// change is under way are dropped. The tracks are not owned.
//
// The fades end on the mixing thread; every operation holds the mixer's lock,
// so the track pointers never change under a caller.
#pragma once

#include <string>

#include "framework/core/DynArray.h"
#include "framework/core/Resource.h"

class AudioStream;
class MusicTrack;

class MusicPlayer : public Resource {
 public:
  MusicPlayer();
  MusicPlayer(const MusicPlayer& other);
  MusicPlayer& operator=(const MusicPlayer& other);
  // Drops the callbacks still pending for it.
  ~MusicPlayer() override;

  void AddTrack(MusicTrack* track);  // null is ignored
  int32_t GetTrackCount() const;
  MusicTrack* GetTrack(int32_t i) const;  // null outside 0..count-1

  // Seconds. The cross-fade interval is only stored.
  void SetCrossfadeInterval(float seconds);
  float GetCrossfadeInterval() const;
  void SetFadeInInterval(float seconds);
  float GetFadeInInterval() const;
  void SetFadeOutInterval(float seconds);
  float GetFadeOutInterval() const;

  // PlayTrack for every track of exactly this name, in order.
  void Play(const char* name);
  // Fades the current track out, then the given one in.
  void PlayTrack(MusicTrack* track);
  // Only when no track is outgoing: the track fades out and stops.
  void FadeOut(MusicTrack* track);
  // Only when no track is incoming: the track fades in, once no track is outgoing.
  void FadeIn(MusicTrack* track);
  // Fades the current track to silence and pauses it; Resume fades it back in
  // where it paused. Any later fade of the same stream cancels a pause whose
  // fade has not ended yet.
  void PauseCurrent();
  void ResumeCurrent();

  MusicTrack* GetCurrentTrack() const;
  std::string GetCurrentTrackName() const;  // empty without a current track
  MusicTrack* GetIncomingTrack() const;
  MusicTrack* GetOutgoingTrack() const;

  // Every player holding the track lets go of it.
  static void ForgetTrack(MusicTrack* track);

 private:
  static void OnFadeOutDone(void* argument, AudioStream* stream);
  static void OnFadeInDone(void* argument, AudioStream* stream);
  static void OnPauseFadeDone(void* argument, AudioStream* stream);
  void StartFadeIn(MusicTrack* track);
  void SupersedePause(AudioStream* stream);

  DynArray<MusicTrack*> tracks_;
  float crossfade_ = 0.0f;
  float fadeIn_ = 0.0f;
  float fadeOut_ = 0.0f;
  MusicTrack* current_ = nullptr;
  MusicTrack* incoming_ = nullptr;
  MusicTrack* outgoing_ = nullptr;
};
