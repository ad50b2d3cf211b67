// MusicTrack: a name paired with an audio stream (XUI tag "musictrack").
// The stream is not owned.
#pragma once

#include <string>

#include "framework/core/Resource.h"

class AudioStream;

class MusicTrack : public Resource {
 public:
  MusicTrack();
  // Copies name and stream; a fresh node of type 22.
  MusicTrack(const MusicTrack& other);
  MusicTrack& operator=(const MusicTrack& other);
  // Players holding the track forget it.
  ~MusicTrack() override;

  void SetName(const std::string& name) { name_ = name; }
  const std::string& GetName() const { return name_; }
  void SetStream(AudioStream* stream);
  AudioStream* GetStream() const;

  // Every track holding the stream lets go of it.
  static void ForgetStream(AudioStream* stream);

 private:
  std::string name_;
  AudioStream* stream_ = nullptr;
};
