/*
 * Keeps a registry of live tracks, so that a stream going away can be cleared from each track that
 * holds it. Constructors add the track and the destructor takes it out. Where both locks are
 * needed, the mixer's lock is taken before the registry's; new code must keep that order or risk a
 * deadlock.
 */
#include "framework/controls/MusicTrack.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "framework/controls/MusicPlayer.h"
#include "platform/audio/AudioDevice.h"

namespace {

// Every live track, so a stream going away can be let go of.
std::mutex g_registryLock;
std::vector<MusicTrack*> g_tracks;

}  // namespace

MusicTrack::MusicTrack() : Resource(kTypeMusicTrack) {
  std::lock_guard<std::mutex> guard(g_registryLock);
  g_tracks.push_back(this);
}

MusicTrack::MusicTrack(const MusicTrack& other)
    : Resource(kTypeMusicTrack), name_(other.name_), stream_(other.stream_) {
  std::lock_guard<std::mutex> guard(g_registryLock);
  g_tracks.push_back(this);
}

MusicTrack& MusicTrack::operator=(const MusicTrack& other) {
  AudioLock lock;
  // Both tracks were registered when constructed, so assignment leaves the registry alone.
  name_ = other.name_;
  stream_ = other.stream_;
  return *this;
}

MusicTrack::~MusicTrack() {
  AudioLock lock;
  // Players let go while the track is still whole; the mixer's lock, held to the end, keeps the
  // fade callbacks out meanwhile.
  MusicPlayer::ForgetTrack(this);
  std::lock_guard<std::mutex> guard(g_registryLock);
  g_tracks.erase(std::remove(g_tracks.begin(), g_tracks.end(), this), g_tracks.end());
}

void MusicTrack::SetStream(AudioStream* stream) {
  AudioLock lock;
  stream_ = stream;
}

AudioStream* MusicTrack::GetStream() const {
  AudioLock lock;
  return stream_;
}

void MusicTrack::ForgetStream(AudioStream* stream) {
  AudioLock lock;
  std::lock_guard<std::mutex> guard(g_registryLock);
  for (MusicTrack* t : g_tracks)
    if (t->stream_ == stream) t->stream_ = nullptr;
}
