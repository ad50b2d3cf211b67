/*
 * Plays short effects and streamed music through a mixer that has no output, and checks the
 * samples, positions and callbacks that result. The tests load sounds from the library source
 * "res" that the fixture registers, then move time forward by pulling frames. At 44100 frames per
 * second a fade of 0.1 s lasts 4410 frames, which is where most of the frame counts come from.
 * Expected levels are a sound's own level times its volume, so a 0.5 click halfway through a fade
 * to silence reads 0.25. Slides and fades may carry a callback, which is counted in a small struct
 * that must outlive the stream's use of it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/controls/AudioStream.h"
#include "framework/controls/Sfx.h"
#include "tests/audio/SoundFixture.h"

namespace {

// Names a file outside the library. Loading it must fail although the load test registers the
// source "std" for it.
const std::string kLooseClick = "std:" QV_TEST_SOURCE_DIR "/data/click.wav";

}  // namespace

class SfxTest : public SoundFixture {};
class AudioStreamTest : public SoundFixture {};

TEST_F(SfxTest, LoadsOnlyDecodableSoundsFromTheLibrary) {
  AddDirectorySource("std");
  struct Case {
    std::string uri;
    bool loads;
  } cases[] = {{"res:click.wav", true},   {"res:tone.ogg", true},   {"res:tracka.flac", true},
               {"res:broken.ogg", false}, {"res:missing.wav", false}, {kLooseClick, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uri);
    Sfx sound;
    AudioStream music;
    EXPECT_EQ(sound.Load(c.uri.c_str()), c.loads);
    EXPECT_EQ(music.Load(c.uri.c_str()), c.loads);
    // Play is called after failed loads too: it must do nothing then, and mixing afterwards must
    // still work.
    sound.Play();
    music.Play();
    EXPECT_EQ(sound.IsPlaying(), c.loads);
    Pull(441);
  }
  RemoveSource("std");
  // An object that never loaded anything must take every one of these calls and stay silent.
  Sfx none;
  none.Play();
  none.FadeOut(1.0f);
  none.SetRepeat(2);
  EXPECT_FALSE(none.IsPlaying());
}

TEST_F(SfxTest, PlayingAgainRestartsTheOneInstance) {
  Sfx click;  // 0.1 s at 0.5
  ASSERT_TRUE(click.Load("res:click.wav"));
  Sfx copy(click);
  EXPECT_EQ(copy.GetType(), kTypeSfx);
  click.Play();
  // The first playback is 2000 frames into its 4410 when it is started again.
  Pull(2000);
  click.Play();
  std::vector<float> out = Pull(4000);
  // Two overlapping clicks would add up to about 1.0.
  EXPECT_LT(Peak(out), 0.6f);                // never two at once (the resampler rings a little)
  // Frame 3000 here is frame 5000 since the first Play, and that playback would have ended at
  // 4410.
  EXPECT_NEAR(out[3000], 0.5f, 0.01f);      // restarted: still sounding at 5000
  EXPECT_TRUE(click.IsPlaying());
  // The restart at 2000 ends at 6410, and 7000 frames have been pulled by now.
  Pull(1000);
  EXPECT_FALSE(click.IsPlaying());
}

TEST_F(SfxTest, LoopPlaysUntilStoppedAndRepeatCountsPasses) {
  Sfx loop;
  loop.SetLoop(true);
  ASSERT_TRUE(loop.Load("res:click.wav"));
  loop.Play();
  std::vector<float> out = Pull(30000);
  // Six passes end at 26460, so frame 29000 lies inside the seventh.
  EXPECT_NEAR(out[29000], 0.5f, 0.01f);
  loop.Pause();
  EXPECT_TRUE(loop.IsPaused());
  EXPECT_EQ(Peak(Pull(1000)), 0.0f);
  loop.Resume();
  EXPECT_TRUE(loop.IsPlaying());
  loop.Stop();
  EXPECT_FALSE(loop.IsPlaying());
  EXPECT_EQ(Peak(Pull(1000)), 0.0f);

  loop.Play();
  // Set during playback, the count replaces the endless loop. Three passes are 13230 frames: the
  // sound still plays after 12730 and has ended by 13730.
  loop.SetRepeat(3);  // one pass is 4410 frames
  Pull(4410 * 3 - 500);
  EXPECT_TRUE(loop.IsPlaying());
  Pull(1000);
  EXPECT_FALSE(loop.IsPlaying());
  EXPECT_EQ(loop.GetRepeat(), 0);
}

TEST_F(SfxTest, FadeOutSlidesToSilenceAndStops) {
  Sfx loop;
  loop.SetLoop(true);
  ASSERT_TRUE(loop.Load("res:click.wav"));
  loop.Play();
  Pull(1000);
  loop.FadeOut(0.1f);  // 4410 frames
  std::vector<float> out = Pull(5000);
  // Halfway through the fade: half of 0.5.
  EXPECT_NEAR(out[2205], 0.25f, 0.02f);
  EXPECT_FALSE(loop.IsPlaying());
  // Starts ten frames past the end of the fade at 4410.
  EXPECT_EQ(Peak(out, 4420), 0.0f);
}

TEST_F(SfxTest, WithoutSoundEverythingIsQuiet) {
  // The device is stopped before anything is loaded; TearDown then stops it a second time.
  AudioDevice::Stop();
  Sfx click;
  EXPECT_FALSE(click.Load("res:click.wav"));
  click.Play();
  EXPECT_FALSE(click.IsPlaying());
  AudioStream music;
  EXPECT_FALSE(music.Load("res:tracka.flac"));
  music.PlayWithFade(0.0f, 1.0f, 1.0f);
  // With nothing loaded, the fade leaves no volume behind to report.
  EXPECT_EQ(music.GetVolume(), 0.0f);
}

// Values are clamped to 0 to 1 and then cut, not rounded: 0.555 is 55.5 percent and becomes 0.55.
TEST_F(AudioStreamTest, VolumeIsTakenInWholePercent) {
  AudioStream music;
  ASSERT_TRUE(music.Load("res:tracka.flac"));
  struct Case {
    float in, out;
  } cases[] = {{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.555f, 0.55f}, {0.5f, 0.5f}, {0.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    music.SetVolume(c.in);
    EXPECT_FLOAT_EQ(music.GetVolume(), c.out);
  }
}

TEST_F(AudioStreamTest, PauseContinuesAndStopStartsOver) {
  AudioStream music;
  ASSERT_TRUE(music.Load("res:tracka.flac"));
  AudioStream copy(music);
  EXPECT_EQ(copy.GetType(), kTypeAudioStream);
  music.Play();
  Pull(10000);
  music.Pause();
  EXPECT_TRUE(music.IsPaused());
  Pull(1000);
  // The 1000 frames pulled during the pause did not move the position.
  EXPECT_EQ(mixer->GetPosition(music.GetHandle()), 10000);
  // After a pause Play goes on from 10000; after Stop, below, it begins at 0 again.
  music.Play();
  Pull(1000);
  EXPECT_EQ(mixer->GetPosition(music.GetHandle()), 11000);
  music.Stop();
  music.Play();
  Pull(1000);
  EXPECT_EQ(mixer->GetPosition(music.GetHandle()), 1000);
  // It loops: two seconds of data keep playing past their end.
  std::vector<float> out = Pull(120000, 2000);
  // 121000 frames since the last Play, well past the 88200 that two seconds hold.
  EXPECT_NEAR(out.back(), 0.25f, 0.01f);
}

namespace {

// What the callbacks below record: how often each one ran, and the stream CallA was given.
struct Calls {
  int a = 0, b = 0;
  AudioStream* seen = nullptr;
};
void CallA(void* arg, AudioStream* s) {
  static_cast<Calls*>(arg)->a++;
  static_cast<Calls*>(arg)->seen = s;
}
void CallB(void* arg, AudioStream*) { static_cast<Calls*>(arg)->b++; }

// Registers the next callback from inside its own.
void Chained(void* arg, AudioStream* s) {
  Calls* calls = static_cast<Calls*>(arg);
  // Only the first call registers again, so the count ends at 2. This needs the pending callback
  // to be cleared before it is called, or the new one would be refused.
  if (++calls->a == 1) s->SlideVolume(1.0f, 0.01f, &Chained, arg);
}

}  // namespace

TEST_F(AudioStreamTest, OnlyOneCallbackIsPendingAndItRunsOnce) {
  AudioStream music;
  ASSERT_TRUE(music.Load("res:tracka.flac"));
  Calls calls;
  music.Play();
  music.SlideVolume(0.0f, 1.0f, &CallA, &calls);
  EXPECT_TRUE(music.HasPendingCallback());
  // The new slide replaces the one-second slide, but A stays registered and runs when this one
  // ends, at 4410 frames: not yet after 4000, done after 5000.
  music.SlideVolume(1.0f, 0.1f, &CallB, &calls);  // slides, but B is not registered
  Pull(4000);
  EXPECT_EQ(calls.a, 0);
  Pull(1000);
  EXPECT_EQ(calls.a, 1);
  EXPECT_EQ(calls.seen, &music);
  EXPECT_EQ(calls.b, 0);
  EXPECT_FLOAT_EQ(music.GetVolume(), 1.0f);
  EXPECT_FALSE(music.HasPendingCallback());
  // Runs past the end of the first, replaced slide, which must not call A again.
  Pull(44100);
  EXPECT_EQ(calls.a, 1);

  Calls chain;
  // A slide of no length still reports through the mixer, within the next chunk. The slide it
  // chains lasts 441 frames.
  music.SlideVolume(0.5f, 0.0f, &Chained, &chain);
  Pull(441);
  EXPECT_EQ(chain.a, 1);
  Pull(882);
  EXPECT_EQ(chain.a, 2);
}

TEST_F(AudioStreamTest, FadeOutAndStopEndsThePlaybackAndCallsBack) {
  AudioStream music;
  ASSERT_TRUE(music.Load("res:trackb.flac"));
  Calls calls;
  music.PlayWithFadeCallback(0.0f, 1.0f, 0.1f, &CallA, &calls);
  std::vector<float> out = Pull(8820);
  // Halfway through the fade in, a track at 0.5 reads 0.25.
  EXPECT_NEAR(out[2205], 0.25f, 0.02f);
  EXPECT_NEAR(out[8000], 0.5f, 0.01f);
  EXPECT_EQ(calls.a, 1);
  music.FadeOutAndStopCallback(0.1f, &CallB, &calls);
  // The fade ends at frame 4410, and its callback and the stop both fall inside this pull.
  out = Pull(8820);
  EXPECT_EQ(calls.b, 1);
  EXPECT_EQ(mixer->GetState(music.GetHandle()), ChannelState::Stopped);
  EXPECT_EQ(Peak(out, 4420), 0.0f);
  music.Play();  // from the beginning, at the volume the fade left
  Pull(441);
  EXPECT_EQ(mixer->GetPosition(music.GetHandle()), 441);
}

TEST_F(AudioStreamTest, FreeingDropsThePendingCallback) {
  Calls calls;
  {
    AudioStream music;
    ASSERT_TRUE(music.Load("res:tracka.flac"));
    music.Play();
    // The stream is destroyed at the end of this block with its fade still running, while `calls`
    // lives on to show a late callback.
    music.FadeOutAndStopCallback(0.05f, &CallA, &calls);
  }
  AudioStream other;
  ASSERT_TRUE(other.Load("res:tracka.flac"));
  other.Play();
  other.SlideVolume(0.0f, 0.05f, &CallB, &calls);
  other.Free();
  EXPECT_FALSE(other.HasPendingCallback());
  // Both slides would have ended after 2205 frames.
  Pull(10000);
  EXPECT_EQ(calls.a + calls.b, 0);
}

// Assigning over a sound lets go of the one it held: nothing of it plays on
// unowned, and none of its callbacks reaches the object once it is gone.
TEST_F(SoundFixture, AssignmentReleasesTheSoundItReplaces) {
  Calls calls;
  auto loop = std::make_unique<Sfx>();
  loop->SetLoop(true);
  ASSERT_TRUE(loop->Load("res:click.wav"));
  loop->Play();
  // A hundred passes would sound for 441000 frames, so a click left behind by the assignment would
  // be heard in the final pull.
  loop->SetRepeat(100);
  Sfx tone;
  ASSERT_TRUE(tone.Load("res:tone.ogg"));
  *loop = tone;
  EXPECT_TRUE(loop->IsLoaded());

  auto music = std::make_unique<AudioStream>();
  ASSERT_TRUE(music->Load("res:tracka.flac"));
  music->Play();
  // Would call back after 4410 frames if the assignment left the old stream playing.
  music->SlideVolume(0.0f, 0.1f, &CallA, &calls);
  AudioStream other;
  ASSERT_TRUE(other.Load("res:trackb.flac"));
  *music = other;
  EXPECT_TRUE(music->IsLoaded());

  // Freeing the assigned objects frees the shared sound as well.
  loop.reset();
  music.reset();
  EXPECT_EQ(Peak(Pull(13230)), 0.0f);
  EXPECT_EQ(calls.a, 0);
}
