/*
 * Drives a Mixer by hand and checks the 16-bit stereo frames it returns, together with channel
 * states, positions and callback counts. Most tests build sound data in memory, load it as a
 * sample or a stream, start a channel, and pull an exact number of frames, so time is counted in
 * frames and not by a clock. Streams need their decoding serviced between pulls, which the pulling
 * helpers do when no decoder thread runs. Syncs report through plain functions that receive a
 * pointer to a counter or a small state struct. The last tests cover the device wrapper without an
 * output and a mixer used from three threads at once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"
#include "tests/audio/AudioTestData.h"

using audiotest::Bytes;

// libsndfile leaks its Vorbis header state when an Ogg file is cut inside
// its headers; that is the library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:vorbis_info_init\n"; }

namespace {

// The output rate of the mixers below, so a slide of 100 ms lasts 4410 frames and one of 10 ms
// lasts 441.
const int kRate = 44100;

// Output is interleaved stereo, two values per frame. This mixes without servicing streams, so it
// suits samples, while streams go through PullStreaming.
std::vector<int16_t> Pull(Mixer& m, int frames) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
  m.Mix(out.data(), frames);
  return out;
}

// Converts one left value to a level: 8192 gives about 0.25. The caller must keep the frame inside
// the pulled block, as nothing checks it.
float Left(const std::vector<int16_t>& out, int frame) { return out[frame * 2] / 32767.0f; }

// Pulls frames in chunks, letting streams decode between them.
std::vector<int16_t> PullStreaming(Mixer& m, int frames, int chunk = 1024) {
  std::vector<int16_t> all;
  while (frames > 0) {
    // Decoding comes before each mix, because no decoder thread runs in these tests and a long
    // pull would otherwise outrun what has been decoded.
    m.ServiceStreams();
    // The last chunk is shortened so that exactly the requested frames are mixed: 2500 frames go
    // as 1024, 1024 and 452. Position and slide checks depend on this.
    int n = std::min(frames, chunk);
    std::vector<int16_t> part = Pull(m, n);
    all.insert(all.end(), part.begin(), part.end());
    frames -= n;
  }
  return all;
}

// Receives what Count records, passed as the sync's user pointer, so it has to outlive any mixing
// that may still fire the sync.
struct Counter {
  int calls = 0;
  AudioHandle lastChannel = 0;
};

void Count(AudioHandle, AudioHandle channel, void* user) {
  auto* c = static_cast<Counter*>(user);
  ++c->calls;
  c->lastChannel = channel;
}

// Scans back from the end, so gaps inside the sound do not matter. Values up to 30 of 32767 count
// as silence, which hides resampler and codec residue, and -1 means that nothing was heard.
int LastLoudFrame(const std::vector<int16_t>& out) {
  // The size is made signed before the subtraction, so an empty block starts at -1 and skips the
  // loop instead of wrapping round.
  for (int f = static_cast<int>(out.size() / 2) - 1; f >= 0; --f)
    if (std::abs(out[f * 2]) > 30 || std::abs(out[f * 2 + 1]) > 30) return f;
  return -1;
}

}  // namespace

// Each source lasts a quarter second at its own rate, so after resampling it should end near frame
// 11025 whatever that rate was: 12000 frames at 48000 become 12000 * 44100 / 48000 = 11025.
TEST(MixerDecode, EveryFormatLoadsAsSampleAndStreamAtTheMixerRate) {
  struct Case {
    const char* name;
    int format;
    int rate;
    int channels;
  } cases[] = {
      {"wav 44100 stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2},
      {"wav 22050 mono", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1},
      {"flac 48000 stereo", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 2},
      {"ogg 44100 mono", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 1},
      {"ogg 32000 stereo", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 32000, 2},
      {"mp3 44100 stereo", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int frames = c.rate / 4;  // a quarter second
    Bytes data = audiotest::Encode(c.format, c.rate, c.channels, frames);
    ASSERT_FALSE(data.empty());
    Mixer m(kRate);
    AudioHandle sample = m.LoadSample(data.data(), data.size(), 1, 0);
    ASSERT_NE(sample, 0u);
    AudioHandle voice = m.GetSampleChannel(sample);
    ASSERT_TRUE(m.Play(voice, true));
    // Half a second is twice the sound's length, so the playback must have ended by itself when
    // its state is read.
    std::vector<int16_t> out = Pull(m, kRate / 2);
    // MP3 adds its encoder delay and padding; the others keep their length.
    int slack = c.format & SF_FORMAT_MPEG ? 3000 : 300;
    EXPECT_NEAR(LastLoudFrame(out), kRate / 4, slack);
    EXPECT_EQ(m.GetState(voice), ChannelState::Stopped);

    AudioHandle stream = m.CreateStream(data.data(), data.size(), false);
    ASSERT_NE(stream, 0u);
    ASSERT_TRUE(m.Play(stream, true));
    out = PullStreaming(m, kRate / 2);
    EXPECT_NEAR(LastLoudFrame(out), kRate / 4, slack);
    EXPECT_EQ(m.GetState(stream), ChannelState::Stopped);
    EXPECT_TRUE(m.FreeStream(stream));

    // Looping goes back to the start of the data, in every format.
    AudioHandle looped = m.CreateStream(data.data(), data.size(), true);
    ASSERT_NE(looped, 0u);
    m.Play(looped, true);
    // One second holds about four passes of the quarter-second sound. Sound in the last 300 frames
    // shows that the stream kept going back to its start.
    out = PullStreaming(m, kRate);
    EXPECT_EQ(m.GetState(looped), ChannelState::Playing);
    EXPECT_GT(LastLoudFrame(out), kRate - 300);
  }
}

// Loading reports failure through a zero handle, and both ways of loading must agree on every
// broken input.
TEST(MixerDecode, BrokenDataFailsToLoad) {
  Bytes wav = audiotest::MakeLevelWav(kRate, 1, 1000, 0.5f);
  // The WAV header takes 44 bytes, so this keeps a complete header and drops all the sound data
  // after it.
  Bytes headerOnly(wav.begin(), wav.begin() + 44);
  Bytes cutHeader(wav.begin(), wav.begin() + 20);
  Bytes flac = audiotest::Encode(SF_FORMAT_FLAC | SF_FORMAT_PCM_16, kRate, 1, 4000);
  Bytes flacStart(flac.begin(), flac.begin() + 12);
  Bytes text = {'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'};
  Bytes noise(4096);
  // A fixed formula instead of a random source gives the same bytes in every run, so a failure can
  // be repeated.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<unsigned char>((i * 7919) >> 3);
  Bytes badChannels = wav;
  // Bytes 22 and 23 of a WAV header hold the channel count, low byte first, so both must be
  // cleared.
  badChannels[22] = 0;  // zero channels
  badChannels[23] = 0;
  struct Case {
    const char* name;
    const Bytes* data;
  } cases[] = {{"empty", nullptr},          {"header without frames", &headerOnly},
               {"cut header", &cutHeader},  {"flac magic only", &flacStart},
               {"text", &text},             {"noise", &noise},
               {"zero channels", &badChannels}};
  Mixer m(kRate);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const void* p = c.data ? c.data->data() : nullptr;
    size_t n = c.data ? c.data->size() : 0;
    EXPECT_EQ(m.LoadSample(p, n, 1, 0), 0u);
    EXPECT_EQ(m.CreateStream(p, n, true), 0u);
  }
}

// A cut file may load or be refused, and either passes. The test is about decoding up to the cut,
// and looping there, without reading outside the data.
TEST(MixerDecode, TruncatedDataPlaysWhatIsThereOrFails) {
  Bytes wav = audiotest::MakeLevelWav(kRate, 2, 4000, 0.5f);
  Bytes ogg = audiotest::Encode(SF_FORMAT_OGG | SF_FORMAT_VORBIS, kRate, 2, 20000);
  Bytes flac = audiotest::Encode(SF_FORMAT_FLAC | SF_FORMAT_PCM_16, kRate, 2, 20000);
  for (const Bytes* whole : {&wav, &ogg, &flac}) {
    // Cuts at a third and a half lose much of the sound, while the last one drops a single byte
    // and so hits the very end of the data.
    for (size_t cut : {whole->size() / 3, whole->size() / 2, whole->size() - 1}) {
      SCOPED_TRACE(cut);
      // Exactly the cut bytes, so a read past them shows under the sanitizers.
      Bytes part(whole->begin(), whole->begin() + cut);
      Mixer m(kRate);
      AudioHandle sample = m.LoadSample(part.data(), part.size(), 1, 0);
      AudioHandle stream = m.CreateStream(part.data(), part.size(), true);
      if (sample) m.Play(m.GetSampleChannel(sample), true);
      if (stream) m.Play(stream, true);
      // No source has more than 20000 frames, so 30000 take a looping stream past the cut and back
      // to the beginning.
      PullStreaming(m, 30000);
      m.FreeStream(stream);
    }
  }
}

// With room for two playbacks their levels add up, which tells from the output how many are
// sounding at a given frame.
TEST(MixerSamples, TwoPlaybacksOverlapAndTakeOverReplacesTheOldest) {
  Bytes wav = audiotest::MakeLevelWav(kRate, 1, 4000, 0.25f);
  Mixer m(kRate);
  AudioHandle two = m.LoadSample(wav.data(), wav.size(), 2, 0);
  AudioHandle a = m.GetSampleChannel(two);
  m.Play(a, true);
  EXPECT_NEAR(Left(Pull(m, 1000), 500), 0.25f, 0.001f);
  AudioHandle b = m.GetSampleChannel(two);
  ASSERT_NE(b, 0u);
  m.Play(b, true);
  // The first playback has 3000 of its 4000 frames left here. Frame 100 therefore holds 0.25 +
  // 0.25, and frame 3500 only the second playback's 0.25.
  std::vector<int16_t> out = Pull(m, 4000);
  EXPECT_NEAR(Left(out, 100), 0.5f, 0.001f);   // both sound
  EXPECT_NEAR(Left(out, 3500), 0.25f, 0.001f); // the first has ended
  // Both busy again and no take-over: no third playback.
  m.Play(m.GetSampleChannel(two), true);
  // The earlier pull ended both playbacks, which freed their places. These two plays fill them
  // again, so the next request gets 0.
  m.Play(m.GetSampleChannel(two), true);
  EXPECT_EQ(m.GetSampleChannel(two), 0u);

  AudioHandle one = m.LoadSample(wav.data(), wav.size(), 1, kSampleTakesOver);
  Mixer solo(kRate);
  one = solo.LoadSample(wav.data(), wav.size(), 1, kSampleTakesOver);
  AudioHandle first = solo.GetSampleChannel(one);
  solo.Play(first, true);
  // Stops 1000 frames short of the end, so the playback is still busy when the next channel is
  // asked for and has to be replaced.
  Pull(solo, 3000);
  AudioHandle second = solo.GetSampleChannel(one);
  solo.Play(second, true);
  EXPECT_EQ(solo.GetState(first), ChannelState::Stopped);
  EXPECT_EQ(solo.GetPosition(first), -1);
  // The old playback would have ended after 1000 more frames. Sound at frame 3800 and a position
  // of 3900 show a fresh start from frame 0.
  out = Pull(solo, 3900);
  EXPECT_NEAR(Left(out, 100), 0.25f, 0.001f);  // one instance, restarted
  EXPECT_NEAR(Left(out, 3800), 0.25f, 0.001f);
  EXPECT_EQ(solo.GetPosition(second), 3900);
}

TEST(MixerSamples, LoopingPlaybackFiresItsEndSyncEveryPass) {
  Bytes wav = audiotest::MakeLevelWav(kRate, 1, 1000, 0.25f);
  Mixer m(kRate);
  AudioHandle s = m.LoadSample(wav.data(), wav.size(), 1, kSampleLoops);
  AudioHandle v = m.GetSampleChannel(s);
  Counter ends;
  ASSERT_NE(m.SetSync(v, SyncKind::PlaybackEnd, &Count, &ends), 0u);
  m.Play(v, true);
  // Seven pulls make 3500 frames of a 1000-frame sound, so passes end at 1000, 2000 and 3000 and
  // the sync fires three times.
  for (int i = 0; i < 7; ++i) Pull(m, 500);
  EXPECT_EQ(ends.calls, 3);
  EXPECT_EQ(m.GetState(v), ChannelState::Playing);
  EXPECT_TRUE(m.StopSample(s));
  EXPECT_EQ(m.GetState(v), ChannelState::Stopped);
}

TEST(MixerSlides, SlideReachesItsTargetOnTimeAndFiresOnce) {
  Bytes wav = audiotest::MakeLevelWav(kRate, 2, 20000, 0.5f);
  Mixer m(kRate);
  AudioHandle st = m.CreateStream(wav.data(), wav.size(), true);
  ASSERT_NE(st, 0u);
  // The slide starts from the volume in force, so this must come before it to give a rise from 0
  // to 1.
  m.SetVolume(st, 0.0f);
  Counter done;
  m.SetSync(st, SyncKind::SlideEnd, &Count, &done);
  m.SlideVolume(st, 1.0f, false, 100);  // 4410 frames
  m.Play(st, true);
  std::vector<int16_t> out;
  // These pulls reach frame 4000, still 410 short of the slide's end, so the callback must not
  // have run. The fifth pull crosses frame 4410.
  for (int i = 0; i < 4; ++i) {
    std::vector<int16_t> part = PullStreaming(m, 1000);
    out.insert(out.end(), part.begin(), part.end());
    EXPECT_EQ(done.calls, 0);
  }
  std::vector<int16_t> part = PullStreaming(m, 1000);
  out.insert(out.end(), part.begin(), part.end());
  EXPECT_EQ(done.calls, 1);
  EXPECT_EQ(done.lastChannel, st);
  // Frame 2205 is halfway through the slide: volume 0.5 times the sound's level of 0.5 gives 0.25.
  EXPECT_NEAR(Left(out, 2205), 0.25f, 0.002f);
  EXPECT_NEAR(Left(out, 4409), 0.5f, 0.002f);
  EXPECT_NEAR(Left(out, 4999), 0.5f, 0.002f);
  EXPECT_FLOAT_EQ(m.GetVolume(st), 1.0f);
  PullStreaming(m, 10000);
  EXPECT_EQ(done.calls, 1);
  EXPECT_FALSE(m.IsSliding(st));
}

// A slide counts mixed frames even while its channel is paused, so all three cases end their fade
// within the 3000 frames pulled.
TEST(MixerSlides, FadeToStopStopsAndSlidesRunWhilePaused) {
  Bytes wav = audiotest::MakeLevelWav(kRate, 2, 20000, 0.5f);
  struct Case {
    const char* name;
    bool pauseFirst;
    bool stopAtEnd;
    ChannelState after;
  } cases[] = {{"fade out playing", false, true, ChannelState::Stopped},
               {"slide while paused", true, false, ChannelState::Paused},
               {"fade out paused", true, true, ChannelState::Stopped}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mixer m(kRate);
    AudioHandle st = m.CreateStream(wav.data(), wav.size(), true);
    m.Play(st, true);
    PullStreaming(m, 1000);
    if (c.pauseFirst) m.Pause(st);
    Counter done;
    m.SetSync(st, SyncKind::SlideEnd, &Count, &done);
    m.SlideVolume(st, 0.0f, c.stopAtEnd, 50);  // 2205 frames
    std::vector<int16_t> out = PullStreaming(m, 3000);
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(m.GetState(st), c.after);
    EXPECT_EQ(Left(out, 2900), 0.0f);
    // A paused channel stays at 1000 while its volume falls. A playing one stops exactly where the
    // fade ends, at 3205, not at the 4000 frames mixed so far.
    EXPECT_EQ(m.GetPosition(st), c.pauseFirst ? 1000 : 1000 + 2205);
  }
}

TEST(MixerSlides, ZeroLengthSlideArrivesAtTheNextMix) {
  Bytes wav = audiotest::MakeLevelWav(kRate, 1, 5000, 0.5f);
  Mixer m(kRate);
  AudioHandle s = m.LoadSample(wav.data(), wav.size(), 1, 0);
  AudioHandle v = m.GetSampleChannel(s);
  m.Play(v, true);
  Counter done;
  m.SetSync(v, SyncKind::SlideEnd, &Count, &done);
  m.SlideVolume(v, 0.0f, true, 0);
  // SlideVolume itself runs no callback, even for a length of 0. The callback comes with the next
  // mix, whose first frame is already silent.
  EXPECT_EQ(done.calls, 0);
  std::vector<int16_t> out = Pull(m, 100);
  EXPECT_EQ(done.calls, 1);
  EXPECT_EQ(Left(out, 0), 0.0f);
  EXPECT_EQ(m.GetState(v), ChannelState::Stopped);
}

TEST(MixerChannels, PauseResumeAndStop) {
  Bytes wav = audiotest::MakeLevelWav(kRate, 2, 30000, 0.5f);
  Mixer m(kRate);
  AudioHandle st = m.CreateStream(wav.data(), wav.size(), true);
  AudioHandle s = m.LoadSample(wav.data(), wav.size(), 1, 0);
  AudioHandle v = m.GetSampleChannel(s);
  // Each channel is stopped before the next one starts, so a level of 0.5 always comes from the
  // channel under test alone.
  for (AudioHandle ch : {st, v}) {
    SCOPED_TRACE(ch == st ? "stream" : "sample");
    m.Play(ch, true);
    PullStreaming(m, 1000);
    EXPECT_TRUE(m.Pause(ch));
    EXPECT_EQ(m.GetState(ch), ChannelState::Paused);
    std::vector<int16_t> out = PullStreaming(m, 1000);
    EXPECT_EQ(LastLoudFrame(out), -1);
    EXPECT_EQ(m.GetPosition(ch), 1000);
    // False continues from the paused place, so 500 more frames lead to position 1500. True would
    // begin again at 0.
    m.Play(ch, false);
    out = PullStreaming(m, 500);
    EXPECT_NEAR(Left(out, 10), 0.5f, 0.002f);
    EXPECT_EQ(m.GetPosition(ch), 1500);
    EXPECT_TRUE(m.Stop(ch));
    EXPECT_EQ(LastLoudFrame(PullStreaming(m, 500)), -1);
  }
  // A stopped stream keeps its place; a restart begins again.
  EXPECT_EQ(m.GetPosition(st), 1500);
  m.Play(st, false);
  PullStreaming(m, 100);
  EXPECT_EQ(m.GetPosition(st), 1600);
  m.Play(st, true);
  PullStreaming(m, 100);
  EXPECT_EQ(m.GetPosition(st), 100);
  // A stopped sample playback is gone.
  EXPECT_EQ(m.GetPosition(v), -1);
  EXPECT_FALSE(m.Play(v, true));
}

TEST(MixerStreams, LoopingStreamRunsOnAndOneShotRestartsAfterItsEnd) {
  std::vector<float> ramp;
  // The level climbs by 0.005 a frame and repeats every 100 frames, so frame 50 of each cycle is
  // 0.25. A frame lost or doubled where the loop joins would miss the 0.002 tolerance.
  Bytes wav = audiotest::MakeWav(kRate, 2, 3000, [](int f, int) { return (f % 100) / 200.0f; });
  Mixer m(kRate);
  AudioHandle looped = m.CreateStream(wav.data(), wav.size(), true);
  m.Play(looped, true);
  // Chunks of 700 do not divide the 3000-frame sound evenly, so the first loop point falls inside
  // a chunk. The position counts on across passes and reaches 20000.
  std::vector<int16_t> out = PullStreaming(m, 20000, 700);
  EXPECT_EQ(m.GetPosition(looped), 20000);
  for (int f : {50, 3050, 12050, 19950}) EXPECT_NEAR(Left(out, f), 0.25f, 0.002f) << f;
  m.FreeStream(looped);

  AudioHandle once = m.CreateStream(wav.data(), wav.size(), false);
  m.Play(once, true);
  PullStreaming(m, 5000);
  EXPECT_EQ(m.GetState(once), ChannelState::Stopped);
  // The position stays at the sound's length although 5000 frames were mixed, and the replay below
  // counts from 0 again.
  EXPECT_EQ(m.GetPosition(once), 3000);
  m.Play(once, false);  // at its end: from the beginning
  out = PullStreaming(m, 1000);
  EXPECT_NEAR(Left(out, 50), 0.25f, 0.002f);
  EXPECT_EQ(m.GetPosition(once), 1000);
}

TEST(MixerSyncs, FreedObjectsNeverSeeTheirPendingSyncs) {
  Bytes wav = audiotest::MakeLevelWav(kRate, 2, 20000, 0.5f);
  Mixer m(kRate);
  AudioHandle st = m.CreateStream(wav.data(), wav.size(), true);
  AudioHandle s = m.LoadSample(wav.data(), wav.size(), 1, 0);
  AudioHandle v = m.GetSampleChannel(s);
  Counter streamSync, voiceSync, removed;
  m.Play(st, true);
  m.Play(v, true);
  m.SetSync(st, SyncKind::SlideEnd, &Count, &streamSync);
  m.SetSync(v, SyncKind::SlideEnd, &Count, &voiceSync);
  m.SetSync(v, SyncKind::PlaybackEnd, &Count, &voiceSync);
  AudioHandle gone = m.SetSync(st, SyncKind::SlideEnd, &Count, &removed);
  // Both slides would end after 882 frames and the sample after 20000, so the 30000 pulled later
  // would fire every sync if freeing had not dropped them.
  m.SlideVolume(st, 0.0f, false, 20);
  m.SlideVolume(v, 0.0f, false, 20);
  EXPECT_TRUE(m.RemoveSync(gone));
  EXPECT_TRUE(m.FreeStream(st));
  EXPECT_TRUE(m.FreeSample(s));
  PullStreaming(m, 30000);
  EXPECT_EQ(streamSync.calls + voiceSync.calls + removed.calls, 0);
  // A freed handle is refused by each call here: false from FreeStream and Play, and 0 from
  // SetSync.
  EXPECT_FALSE(m.FreeStream(st));
  EXPECT_FALSE(m.Play(st, true));
  EXPECT_EQ(m.SetSync(st, SyncKind::SlideEnd, &Count, &removed), 0u);
}

namespace {

// State that Rearm carries between its calls. The count decides whether it sets up another slide
// or frees the channel.
struct Chain {
  Mixer* mixer;
  int calls = 0;
  AudioHandle freeOnSecond = 0;
};

// Sets the next sync and slide on its own channel; the new one must wait.
void Rearm(AudioHandle, AudioHandle channel, void* user) {
  auto* chain = static_cast<Chain*>(user);
  ++chain->calls;
  if (chain->calls == 1) {
    // The function registers itself again from inside its own callback, with the same state, so
    // the mixer must accept new syncs while it is running one.
    chain->mixer->SetSync(channel, SyncKind::SlideEnd, &Rearm, chain);
    chain->mixer->SlideVolume(channel, 1.0f, false, 10);
  } else {
    // Frees the channel whose sync is being delivered, so the mixer must not rely on that channel
    // once the callback returns.
    chain->mixer->FreeStream(channel);
  }
}

}  // namespace

TEST(MixerSyncs, ACallbackMayRearmOrFreeItsOwnChannel) {
  Bytes wav = audiotest::MakeLevelWav(kRate, 2, 20000, 0.5f);
  Mixer m(kRate);
  AudioHandle st = m.CreateStream(wav.data(), wav.size(), true);
  Chain chain{&m};
  m.Play(st, true);
  m.SetSync(st, SyncKind::SlideEnd, &Rearm, &chain);
  // A length of 0 makes the first callback come with the first mix. The slide it starts needs 441
  // frames, so the 600 pulled next are enough to end it.
  m.SlideVolume(st, 0.0f, false, 0);
  PullStreaming(m, 100);
  EXPECT_EQ(chain.calls, 1);  // the re-armed sync waits for its own slide
  PullStreaming(m, 600);       // 10 ms = 441 frames
  EXPECT_EQ(chain.calls, 2);
  EXPECT_EQ(m.GetState(st), ChannelState::Stopped);
  EXPECT_EQ(m.GetPosition(st), -1);  // freed by the callback
  PullStreaming(m, 1000);
  EXPECT_EQ(chain.calls, 2);
}

// Volumes are percentages that apply to one kind of channel each. The two differ in every case, so
// using the wrong one would change the level: 20 on a stream gives 0.5 * 0.2 = 0.1.
TEST(MixerVolumes, GlobalVolumesScaleSamplesAndStreamsApart) {
  Bytes wav = audiotest::MakeLevelWav(kRate, 2, 20000, 0.5f);
  struct Case {
    int sampleVolume, streamVolume;
    bool stream;
    float expected;
  } cases[] = {{100, 0, false, 0.5f}, {50, 100, false, 0.25f}, {0, 100, false, 0.0f},
               {0, 100, true, 0.5f},  {100, 20, true, 0.1f},   {150, -5, true, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sampleVolume << "/" << c.streamVolume << " stream " << c.stream);
    Mixer m(kRate);
    m.SetSampleVolume(c.sampleVolume);
    m.SetStreamVolume(c.streamVolume);
    AudioHandle ch = c.stream ? m.CreateStream(wav.data(), wav.size(), true)
                              : m.GetSampleChannel(m.LoadSample(wav.data(), wav.size(), 1, 0));
    m.Play(ch, true);
    std::vector<int16_t> out = PullStreaming(m, 1000);
    EXPECT_NEAR(Left(out, 500), c.expected, 0.002f);
  }
  Mixer m(kRate);
  m.SetSampleVolume(150);
  m.SetStreamVolume(-5);
  // Values outside 0 to 100 are clamped when set, so the getters return the limits and not what
  // was passed.
  EXPECT_EQ(m.GetSampleVolume(), 100);
  EXPECT_EQ(m.GetStreamVolume(), 0);
}

TEST(MixerChannels, PanMovesTheSoundBetweenSides) {
  Bytes wav = audiotest::MakeLevelWav(kRate, 1, 5000, 0.5f);
  Mixer m(kRate);
  AudioHandle v = m.GetSampleChannel(m.LoadSample(wav.data(), wav.size(), 1, 0));
  m.SetPan(v, -1.0f);
  m.Play(v, true);
  std::vector<int16_t> out = Pull(m, 100);
  // Values 100 and 101 are the left and right sides of frame 50. Full left keeps the mono sound's
  // whole level there and leaves the right at exactly 0.
  EXPECT_NEAR(out[100], 0.5f * 32767, 2);
  EXPECT_EQ(out[101], 0);
}

TEST(AudioDeviceStart, NoDeviceMeansSilenceAndHarmlessCalls) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied because the text returned by getenv may be changed by the setenv call that follows.
  std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(AudioDevice::Start(44100));
  EXPECT_EQ(AudioDevice::GetMixer(), nullptr);
  // With no mixer to receive them, these values are kept by AudioDevice and handed to the mixer it
  // starts later, which is checked below.
  AudioDevice::SetSampleVolume(50);
  AudioDevice::SetStreamVolume(50);
  { AudioLock lock; }
  AudioDevice::Stop();
  // A variable that was not set before is removed rather than set to empty, which leaves the
  // environment as the test found it.
  if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");

  // Volumes set while sound is off apply once it starts.
  ASSERT_TRUE(AudioDevice::StartWithoutOutput(44100, false));
  ASSERT_NE(AudioDevice::GetMixer(), nullptr);
  EXPECT_EQ(AudioDevice::GetMixer()->GetSampleVolume(), 50);
  EXPECT_EQ(AudioDevice::GetMixer()->GetStreamVolume(), 50);
  AudioDevice::SetSampleVolume(30);
  EXPECT_EQ(AudioDevice::GetMixer()->GetSampleVolume(), 30);
  AudioDevice::Stop();
  EXPECT_EQ(AudioDevice::GetMixer(), nullptr);
  // Volumes outlive the mixer, so they are put back to full for whatever test starts a device
  // next.
  AudioDevice::SetSampleVolume(100);
  AudioDevice::SetStreamVolume(100);
}

namespace {

// Shared between the test's thread and the one that mixes. The counter is atomic because Touch
// raises it while the test is waiting on it.
struct Shared {
  Mixer* mixer;
  std::atomic<int> fired{0};
  AudioHandle other = 0;
};

// Calls back into the mixer for another stream while a sync is being delivered, so a mixer that
// held a plain lock around its callbacks would deadlock here.
void Touch(AudioHandle, AudioHandle, void* user) {
  auto* s = static_cast<Shared*>(user);
  s->fired.fetch_add(1);
  s->mixer->Play(s->other, true);
}

}  // namespace

// The mixing, decoding and calling threads at once, as with a real device;
// meant for the thread sanitizer as much as for the result.
TEST(MixerThreads, MixingDecodingAndCallsFromThreeThreads) {
  Bytes wav = audiotest::MakeLevelWav(22050, 2, 30000, 0.3f);
  Mixer m(kRate);
  m.StartDecoderThread();
  std::atomic<bool> stop{false};
  std::thread device([&] {
    std::vector<int16_t> buffer(2048);
    while (!stop.load()) m.Mix(buffer.data(), 1024);
  });
  Shared shared{&m};
  // Created before the first sync is set, so Touch has a stream to play whenever it runs.
  shared.other = m.CreateStream(wav.data(), wav.size(), true);
  int expected = 0;
  for (int i = 0; i < 60; ++i) {
    AudioHandle st = m.CreateStream(wav.data(), wav.size(), true);
    ASSERT_NE(st, 0u);
    m.Play(st, true);
    m.SetSync(st, SyncKind::SlideEnd, &Touch, &shared);
    // Odd rounds slide in no time and fire at the next mix. Even rounds get about 49 days, so the
    // stream is freed in mid-slide. Of 60 rounds, 30 should fire.
    m.SlideVolume(st, 0.0f, true, i % 2 ? 0 : UINT32_MAX);
    if (i % 2) {
      // The slide may be over before its callback has run, so the round also waits for the
      // counter. Freeing the stream earlier could drop the sync and leave the count short.
      ++expected;
      while (m.IsSliding(st)) std::this_thread::yield();
      while (shared.fired.load() < expected) std::this_thread::yield();
    }
    m.SetVolume(shared.other, 0.5f);
    m.FreeStream(st);  // the long slides never end: their syncs must not run
  }
  // The mixing thread has to be joined before the mixer and the flag it uses go out of scope. The
  // count is read after both threads have ended, so a late callback cannot be missed.
  stop.store(true);
  device.join();
  m.StopDecoderThread();
  EXPECT_EQ(shared.fired.load(), expected);
}
