/*
 * Plays one track at a time, letting the old one fade out before the new one fades in. PlayTrack
 * fills the outgoing and incoming slots; the fade-out callback frees the first and starts the
 * second, and the fade-in callback makes that track current. The callbacks run on the mixing
 * thread, so methods touching the slots or the list hold AudioLock. Public methods call each other
 * with it held, so it must stay a lock that one thread can take again.
 */
#include "framework/controls/MusicPlayer.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "framework/controls/AudioStream.h"
#include "framework/controls/MusicTrack.h"
#include "platform/audio/AudioDevice.h"

namespace {

// Every live player, so a track going away can be let go of.
std::mutex g_registryLock;
std::vector<MusicPlayer*> g_players;

void Enlist(MusicPlayer* p) {
  std::lock_guard<std::mutex> guard(g_registryLock);
  g_players.push_back(p);
}

}  // namespace

MusicPlayer::MusicPlayer() : Resource(kTypeMusicPlayer) { Enlist(this); }

MusicPlayer::MusicPlayer(const MusicPlayer& other)
    : Resource(kTypeMusicPlayer) {
  AudioLock lock;
  tracks_ = other.tracks_;
  crossfade_ = other.crossfade_;
  fadeIn_ = other.fadeIn_;
  fadeOut_ = other.fadeOut_;
  current_ = other.current_;
  incoming_ = other.incoming_;
  outgoing_ = other.outgoing_;
  // Still under AudioLock, which ForgetTrack needs too: a track cannot be forgotten between
  // copying its pointer and enlisting the player that holds it.
  Enlist(this);
}

MusicPlayer& MusicPlayer::operator=(const MusicPlayer& other) {
  AudioLock lock;
  if (this == &other) return *this;
  tracks_ = other.tracks_;
  crossfade_ = other.crossfade_;
  fadeIn_ = other.fadeIn_;
  fadeOut_ = other.fadeOut_;
  current_ = other.current_;
  incoming_ = other.incoming_;
  outgoing_ = other.outgoing_;
  return *this;
}

// A fade may still be running with this player as its callback's argument.
MusicPlayer::~MusicPlayer() {
  // AudioLock comes before the registry lock, as in ForgetTrack and the copy constructor; taking
  // them the other way round could deadlock.
  AudioLock lock;
  AudioStream::CancelCallbacksFor(this);
  std::lock_guard<std::mutex> guard(g_registryLock);
  g_players.erase(std::remove(g_players.begin(), g_players.end(), this), g_players.end());
}

void MusicPlayer::ForgetTrack(MusicTrack* track) {
  AudioLock lock;
  std::lock_guard<std::mutex> guard(g_registryLock);
  for (MusicPlayer* p : g_players) {
    // Runs backwards so that an Erase does not disturb the indexes still to be visited. It does
    // not stop at the first hit, because AddTrack accepts the same track twice.
    for (int32_t i = p->tracks_.GetCount() - 1; i >= 0; --i)
      if (p->tracks_[i] == track) p->tracks_.Erase(i);
    if (p->current_ == track) p->current_ = nullptr;
    if (p->incoming_ == track) p->incoming_ = nullptr;
    if (p->outgoing_ == track) p->outgoing_ = nullptr;
  }
}

void MusicPlayer::AddTrack(MusicTrack* track) {
  if (!track) return;
  AudioLock lock;
  tracks_.Append(track);
}

int32_t MusicPlayer::GetTrackCount() const {
  AudioLock lock;
  return tracks_.GetCount();
}

MusicTrack* MusicPlayer::GetTrack(int32_t i) const {
  AudioLock lock;
  return (i >= 0 && i < tracks_.GetCount()) ? tracks_[i] : nullptr;
}

void MusicPlayer::SetCrossfadeInterval(float seconds) {
  AudioLock lock;
  crossfade_ = seconds;
}
float MusicPlayer::GetCrossfadeInterval() const {
  AudioLock lock;
  return crossfade_;
}
void MusicPlayer::SetFadeInInterval(float seconds) {
  AudioLock lock;
  fadeIn_ = seconds;
}
float MusicPlayer::GetFadeInInterval() const {
  AudioLock lock;
  return fadeIn_;
}
void MusicPlayer::SetFadeOutInterval(float seconds) {
  AudioLock lock;
  fadeOut_ = seconds;
}
float MusicPlayer::GetFadeOutInterval() const {
  AudioLock lock;
  return fadeOut_;
}

void MusicPlayer::Play(const char* name) {
  if (!name) return;
  AudioLock lock;
  // PlayTrack may not change the list, but copy it so a callback cannot either.
  DynArray<MusicTrack*> tracks = tracks_;
  // Each track with the name is passed on, but while an accepted one waits in incoming_, FadeIn
  // ignores the later ones.
  for (MusicTrack* track : tracks)
    if (std::strcmp(track->GetName().c_str(), name) == 0) PlayTrack(track);
}

void MusicPlayer::PlayTrack(MusicTrack* track) {
  if (!track) return;
  AudioLock lock;
  // FadeOut must come first, because FadeIn starts at once when outgoing_ is empty. With A current
  // and B requested, A becomes outgoing and B waits as incoming; when A has faded, B starts, and
  // when B has faded in it becomes current. With nothing current B starts right away.
  FadeOut(current_);
  FadeIn(track);
}

// A pause still fading out would otherwise keep the stream's one callback
// slot: the fade started now would end without its callback, leaving the
// player waiting for ever, or the pause would land after a resume.
void MusicPlayer::SupersedePause(AudioStream* stream) {
  stream->CancelCallback(&MusicPlayer::OnPauseFadeDone, this);
}

void MusicPlayer::FadeOut(MusicTrack* track) {
  AudioLock lock;
  // One fade-out at a time. The track also stays in current_ until its fade ends, so
  // GetCurrentTrack still answers it meanwhile.
  if (outgoing_) return;
  outgoing_ = track;
  if (track && track->GetStream()) {
    SupersedePause(track->GetStream());
    track->GetStream()->FadeOutAndStopCallback(fadeOut_, &MusicPlayer::OnFadeOutDone, this);
  }
}

// The track must not be null; both callers check it.
void MusicPlayer::StartFadeIn(MusicTrack* track) {
  if (AudioStream* stream = track->GetStream()) {
    SupersedePause(stream);
    stream->PlayWithFadeCallback(0.0f, 1.0f, fadeIn_, &MusicPlayer::OnFadeInDone, this);
  }
}

void MusicPlayer::FadeIn(MusicTrack* track) {
  AudioLock lock;
  // A request made while another track is still coming in is dropped, not queued.
  if (incoming_) return;
  incoming_ = track;
  if (track && !outgoing_) StartFadeIn(track);
}

// Only starts the slide to silence; the stream is paused by the callback at its end. current_
// stays set so that ResumeCurrent finds the track.
void MusicPlayer::PauseCurrent() {
  AudioLock lock;
  if (current_ && current_->GetStream())
    current_->GetStream()->SlideVolume(0.0f, fadeOut_, &MusicPlayer::OnPauseFadeDone, this);
}

void MusicPlayer::ResumeCurrent() {
  AudioLock lock;
  if (current_ && current_->GetStream()) {
    SupersedePause(current_->GetStream());
    // No callback is needed, as no slot changes when a resume ends. The volume starts from 0 even
    // if the pause had not finished fading.
    current_->GetStream()->PlayWithFade(0.0f, 1.0f, fadeIn_);
  }
}

MusicTrack* MusicPlayer::GetCurrentTrack() const {
  AudioLock lock;
  return current_;
}

std::string MusicPlayer::GetCurrentTrackName() const {
  AudioLock lock;
  return current_ ? current_->GetName() : std::string();
}

MusicTrack* MusicPlayer::GetIncomingTrack() const {
  AudioLock lock;
  return incoming_;
}

MusicTrack* MusicPlayer::GetOutgoingTrack() const {
  AudioLock lock;
  return outgoing_;
}

// The three callbacks run on the mixing thread holding the mixer's lock.
void MusicPlayer::OnFadeOutDone(void* argument, AudioStream*) {
  MusicPlayer* p = static_cast<MusicPlayer*>(argument);
  // ForgetTrack may have emptied the slot while the fade ran; then there is no hand-over to
  // finish.
  if (!p->outgoing_) return;
  p->outgoing_ = nullptr;
  p->current_ = nullptr;
  if (p->incoming_) p->StartFadeIn(p->incoming_);
}

void MusicPlayer::OnFadeInDone(void* argument, AudioStream*) {
  MusicPlayer* p = static_cast<MusicPlayer*>(argument);
  if (!p->incoming_) return;
  p->current_ = p->incoming_;
  p->incoming_ = nullptr;
}

void MusicPlayer::OnPauseFadeDone(void* argument, AudioStream*) {
  MusicPlayer* p = static_cast<MusicPlayer*>(argument);
  // Looked up afresh, since the track may have been forgotten during the slide.
  if (p->current_ && p->current_->GetStream()) p->current_->GetStream()->Pause();
}
