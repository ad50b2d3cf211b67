#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "framework/controls/AudioStream.h"
#include "framework/controls/MusicPlayer.h"
#include "framework/controls/MusicTrack.h"
#include "tests/audio/SoundFixture.h"

// Track a sounds at 0.25, track b at 0.5, so the mix shows who is heard.
class MusicPlayerTest : public SoundFixture {
 protected:
  void SetUp() override {
    SoundFixture::SetUp();
    ASSERT_TRUE(streamA.Load("res:tracka.flac"));
    ASSERT_TRUE(streamB.Load("res:trackb.flac"));
    a.SetName("a");
    a.SetStream(&streamA);
    b.SetName("b");
    b.SetStream(&streamB);
    player.AddTrack(&a);
    player.AddTrack(&b);
    player.AddTrack(nullptr);
  }

  // Pulls until the track is current; false after `limit` frames.
  bool RunUntilCurrent(MusicTrack* track, int limit = 441000) {
    for (int done = 0; done < limit; done += 441) {
      if (player.GetCurrentTrack() == track) return true;
      Pull(441);
    }
    return player.GetCurrentTrack() == track;
  }

  bool Audible(AudioStream& s) {
    return mixer->GetState(s.GetHandle()) == ChannelState::Playing && s.GetVolume() > 0.0f;
  }

  AudioStream streamA, streamB;
  MusicTrack a, b;
  MusicPlayer player;
};

TEST_F(MusicPlayerTest, KeepsTracksAndIntervals) {
  EXPECT_EQ(player.GetTrackCount(), 2);
  EXPECT_EQ(player.GetTrack(1), &b);
  EXPECT_EQ(player.GetTrack(2), nullptr);
  EXPECT_EQ(player.GetTrack(-1), nullptr);
  player.SetCrossfadeInterval(3.0f);
  player.SetFadeInInterval(2.0f);
  player.SetFadeOutInterval(1.0f);
  MusicPlayer copy(player);
  EXPECT_EQ(copy.GetType(), kTypeMusicPlayer);
  EXPECT_EQ(copy.GetTrackCount(), 2);
  EXPECT_FLOAT_EQ(copy.GetCrossfadeInterval(), 3.0f);
  EXPECT_FLOAT_EQ(copy.GetFadeInInterval(), 2.0f);
  EXPECT_FLOAT_EQ(copy.GetFadeOutInterval(), 1.0f);
  EXPECT_EQ(player.GetCurrentTrackName(), "");
  MusicTrack t(a);
  EXPECT_EQ(t.GetType(), kTypeMusicTrack);
  EXPECT_EQ(t.GetName(), "a");
  EXPECT_EQ(t.GetStream(), &streamA);
}

TEST_F(MusicPlayerTest, AChangeFadesOutThenInAndNeverOverlaps) {
  player.SetFadeOutInterval(1.0f);
  player.SetFadeInInterval(2.0f);
  player.SetCrossfadeInterval(5.0f);  // plays no part
  player.Play("a");
  EXPECT_EQ(player.GetIncomingTrack(), &a);
  ASSERT_TRUE(RunUntilCurrent(&a));
  EXPECT_EQ(player.GetCurrentTrackName(), "a");

  player.Play("b");
  EXPECT_EQ(player.GetOutgoingTrack(), &a);
  EXPECT_EQ(player.GetIncomingTrack(), &b);
  int fadeOutEnd = -1, fadeInEnd = -1;
  for (int frame = 0; frame < 4 * 44100; frame += 441) {
    float peak = Peak(Pull(441));
    SCOPED_TRACE(frame);
    EXPECT_FALSE(Audible(streamA) && Audible(streamB));
    if (player.GetOutgoingTrack()) {
      EXPECT_LE(peak, 0.251f);  // only a, falling
    } else if (player.GetCurrentTrack() != &b) {
      if (fadeOutEnd < 0) fadeOutEnd = frame + 441;
      EXPECT_EQ(player.GetCurrentTrack(), nullptr);
      EXPECT_EQ(mixer->GetState(streamA.GetHandle()), ChannelState::Stopped);
    } else if (fadeInEnd < 0) {
      fadeInEnd = frame + 441;
    }
  }
  EXPECT_NEAR(fadeOutEnd, 44100, 441);
  EXPECT_NEAR(fadeInEnd, 3 * 44100, 2 * 441);
  EXPECT_EQ(player.GetCurrentTrackName(), "b");
  EXPECT_NEAR(Pull(441).back(), 0.5f, 0.01f);
}

TEST_F(MusicPlayerTest, RisingTrackIsHeardRisingFromItsStart) {
  player.SetFadeInInterval(1.0f);
  player.Play("b");
  std::vector<float> out = Pull(44100 + 441);
  EXPECT_NEAR(out[22050], 0.25f, 0.02f);
  EXPECT_NEAR(out[44100 + 200], 0.5f, 0.01f);
  EXPECT_EQ(player.GetCurrentTrack(), &b);
}

TEST_F(MusicPlayerTest, RequestsDuringAChangeAreDropped) {
  MusicTrack twin;  // a second track of the same name
  twin.SetName("b");
  twin.SetStream(&streamA);
  player.AddTrack(&twin);
  player.SetFadeOutInterval(0.5f);
  player.SetFadeInInterval(0.5f);
  player.Play("b");  // the first b starts; the twin is dropped, b being incoming
  EXPECT_EQ(player.GetIncomingTrack(), &b);
  ASSERT_TRUE(RunUntilCurrent(&b));
  EXPECT_EQ(mixer->GetState(streamA.GetHandle()), ChannelState::Stopped);

  player.Play("a");
  Pull(4410);
  player.Play("b");  // during a's wait and b's fade-out: ignored
  EXPECT_EQ(player.GetOutgoingTrack(), &b);
  EXPECT_EQ(player.GetIncomingTrack(), &a);
  ASSERT_TRUE(RunUntilCurrent(&a));
  Pull(44100);
  EXPECT_EQ(player.GetCurrentTrack(), &a);
  player.Play("nothing");
  EXPECT_EQ(player.GetIncomingTrack(), nullptr);
  EXPECT_EQ(player.GetOutgoingTrack(), nullptr);
}

TEST_F(MusicPlayerTest, PlayingTheCurrentTrackAgainStartsItOver) {
  player.Play("a");
  ASSERT_TRUE(RunUntilCurrent(&a));
  Pull(20000);
  EXPECT_GT(mixer->GetPosition(streamA.GetHandle()), 20000);
  player.Play("a");
  Pull(882);  // all intervals 0: out, then in, through the callbacks
  EXPECT_EQ(player.GetCurrentTrack(), &a);
  EXPECT_LE(mixer->GetPosition(streamA.GetHandle()), 882);
}

TEST_F(MusicPlayerTest, ZeroIntervalsChangeAtOnce) {
  player.Play("a");
  Pull(441);
  EXPECT_EQ(player.GetCurrentTrack(), &a);
  player.Play("b");
  Pull(441);  // a's fade ends; b starts
  EXPECT_EQ(player.GetCurrentTrack(), nullptr);
  EXPECT_EQ(player.GetIncomingTrack(), &b);
  std::vector<float> out = Pull(441);
  EXPECT_EQ(player.GetCurrentTrack(), &b);
  EXPECT_NEAR(out[200], 0.5f, 0.01f);
}

TEST_F(MusicPlayerTest, PauseFadesOutAndResumeContinuesWhereItPaused) {
  player.SetFadeOutInterval(0.1f);
  player.SetFadeInInterval(0.2f);
  player.Play("a");
  ASSERT_TRUE(RunUntilCurrent(&a));
  Pull(10000);
  player.PauseCurrent();
  std::vector<float> out = Pull(4410 + 441);
  EXPECT_NEAR(out[2205], 0.125f, 0.01f);
  EXPECT_TRUE(streamA.IsPaused());
  int64_t at = mixer->GetPosition(streamA.GetHandle());
  EXPECT_EQ(Peak(Pull(4410)), 0.0f);
  EXPECT_EQ(mixer->GetPosition(streamA.GetHandle()), at);
  EXPECT_EQ(player.GetCurrentTrack(), &a);

  player.ResumeCurrent();
  out = Pull(8820 + 441);
  EXPECT_EQ(mixer->GetPosition(streamA.GetHandle()), at + 8820 + 441);
  EXPECT_NEAR(out[4410], 0.125f, 0.01f);
  EXPECT_NEAR(out[9000], 0.25f, 0.01f);
}

TEST_F(MusicPlayerTest, AFadeStartedDuringAPauseFadeWins) {
  player.SetFadeOutInterval(0.1f);
  player.SetFadeInInterval(0.1f);
  player.Play("a");
  ASSERT_TRUE(RunUntilCurrent(&a));
  // Resumed before the pause's fade ended: the music plays on.
  player.PauseCurrent();
  Pull(882);
  player.ResumeCurrent();
  Pull(44100);
  EXPECT_FALSE(streamA.IsPaused());
  EXPECT_EQ(mixer->GetState(streamA.GetHandle()), ChannelState::Playing);
  EXPECT_NEAR(Pull(441).back(), 0.25f, 0.01f);
  // A change asked for during the pause's fade happens.
  player.PauseCurrent();
  Pull(882);
  player.Play("b");
  EXPECT_TRUE(RunUntilCurrent(&b, 44100));
  EXPECT_NEAR(Pull(441).back(), 0.5f, 0.01f);
}

// A pause's fade withdrawn by a change leaves nothing behind that could end
// the next fade early: the same track asked for again still waits for its
// whole fade-in before it is current.
TEST_F(MusicPlayerTest, AWithdrawnPauseLeavesTheNextFadeWhole) {
  player.SetFadeOutInterval(0.1f);
  player.SetFadeInInterval(0.5f);
  player.Play("a");
  ASSERT_TRUE(RunUntilCurrent(&a));
  player.PauseCurrent();
  Pull(882);
  player.Play("a");
  Pull(4410 + 441);  // past the fade-out, well inside the fade-in
  EXPECT_EQ(player.GetCurrentTrack(), nullptr);
  EXPECT_EQ(player.GetIncomingTrack(), &a);
  EXPECT_TRUE(RunUntilCurrent(&a, 44100));
  EXPECT_NEAR(Pull(441).back(), 0.25f, 0.01f);
}

TEST_F(MusicPlayerTest, GoingAwayDuringAFadeIsSafe) {
  player.SetFadeOutInterval(0.5f);
  player.SetFadeInInterval(0.5f);
  // The player goes while its fade is pending.
  auto doomed = std::make_unique<MusicPlayer>();
  doomed->SetFadeInInterval(0.5f);
  doomed->AddTrack(&a);
  doomed->Play("a");
  EXPECT_TRUE(streamA.HasPendingCallback());
  doomed.reset();
  EXPECT_FALSE(streamA.HasPendingCallback());
  Pull(44100);

  // A track goes while the player changes to it.
  auto track = std::make_unique<MusicTrack>();
  track->SetName("c");
  track->SetStream(&streamB);
  player.AddTrack(track.get());
  player.Play("c");
  EXPECT_EQ(player.GetIncomingTrack(), track.get());
  track.reset();
  EXPECT_EQ(player.GetIncomingTrack(), nullptr);
  EXPECT_EQ(player.GetTrackCount(), 2);
  Pull(44100);

  // A stream goes while its track fades in.
  auto stream = std::make_unique<AudioStream>();
  ASSERT_TRUE(stream->Load("res:tracka.flac"));
  MusicTrack d;
  d.SetName("d");
  d.SetStream(stream.get());
  player.AddTrack(&d);
  player.Play("d");
  Pull(4410);
  stream.reset();
  EXPECT_EQ(d.GetStream(), nullptr);
  Pull(44100);
}

// Fades ending on a mixing thread of their own while the main thread asks
// for changes, as with a real device; for the thread sanitizer as well.
TEST_F(MusicPlayerTest, ChangesWhileTheMixerRunsOnItsOwnThread) {
  player.SetFadeOutInterval(0.02f);
  player.SetFadeInInterval(0.02f);
  mixer->StartDecoderThread();
  std::atomic<bool> stop{false};
  std::thread device([this, &stop] {
    std::vector<int16_t> buffer(512 * 2);
    while (!stop.load()) {
      mixer->Mix(buffer.data(), 512);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  auto waitFor = [this](MusicTrack* track) {
    for (int i = 0; i < 20000 && player.GetCurrentTrack() != track; ++i)
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    return player.GetCurrentTrack() == track;
  };
  for (int round = 0; round < 10; ++round) {
    player.Play(round % 2 ? "a" : "b");
    player.Play("a");  // dropped or not, the player stays consistent
    EXPECT_TRUE(waitFor(round % 2 ? &a : &b));
    player.PauseCurrent();
    player.ResumeCurrent();
    EXPECT_NE(player.GetCurrentTrackName(), "");
  }
  stop.store(true);
  device.join();
  mixer->StopDecoderThread();
}
