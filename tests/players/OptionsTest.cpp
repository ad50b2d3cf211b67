// The options file, the options dialog and the mixer's global volumes.
#include "framework/controls/CheckBox.h"
#include "framework/controls/Slider.h"
#include "framework/core/Container.h"
#include "game/elements/LeaveDialog.h"
#include "game/elements/VolumeSlider.h"
#include "platform/audio/AudioDevice.h"
#include "tests/players/PlayersFixture.h"

namespace {

// Checks how option values travel between the saved file, the options dialog and the mixer.
// Starting a game leaves the start values in place until LoadOptions reads options.qvo, so a test
// writes its file before that call. In the other direction WriteOptionsFile, a setter or the
// dialog writes the file, which is read back as text. This golden text is both input and expected
// output, so it has to match the writer byte for byte.
const char kGoldenOptions[] =
    "<xui>\n"
    "<label id=\"soundmusic\" caption=\"40\"/>\n"
    "<label id=\"soundvolume\" caption=\"60\"/>\n"
    "<label id=\"fullscreen\" caption=\"true\"/>\n"
    "<label id=\"autohints\" caption=\"false\"/>\n"
    "<label id=\"hardwareacceleration\" caption=\"false\"/>\n"
    "</xui>\n";

// Builds five labels in the order the reader expects, with made-up or absent ids, so a value can
// only arrive by its position. Captions go in unescaped and must hold no quotes or markup
// characters.
std::string Options(const char* music, const char* sound, const char* full, const char* hints,
                    const char* accel) {
  return std::string("<xui><label id='a' caption='") + music + "'/><label id='b' caption='" + sound +
         "'/><label caption='" + full + "'/><label caption='" + hints + "'/><label caption='" +
         accel + "'/></xui>";
}

class OptionsTest : public PlayersTest {};

TEST_F(OptionsTest, NoFileKeepsTheStartValues) {
  Game* game = Start();
  game->LoadOptions();
  EXPECT_EQ(game->GetMusicVolume(), 75);
  EXPECT_EQ(game->GetSoundVolume(), 85);
  EXPECT_FALSE(game->GetFullScreenOption());
  EXPECT_TRUE(game->GetAutoHints());
  EXPECT_TRUE(game->GetHardwareAcceleration());
  EXPECT_EQ(game->GetPendingDisplayMode(), 0);
  EXPECT_EQ(game->GetPendingAcceleration(), 0);
}

TEST_F(OptionsTest, FileReadByPositionAndWrittenByteForByte) {
  WriteSave("options.qvo", kGoldenOptions);
  Game* game = Start();
  game->LoadOptions();
  EXPECT_EQ(game->GetMusicVolume(), 40);
  EXPECT_EQ(game->GetSoundVolume(), 60);
  EXPECT_TRUE(game->GetFullScreenOption());
  // The file turns full screen on and acceleration off, both unlike the start values, so the
  // pending values become 1 and 2 instead of 0.
  EXPECT_EQ(game->GetPendingDisplayMode(), 1);
  EXPECT_FALSE(game->GetAutoHints());
  EXPECT_EQ(game->GetPendingAcceleration(), 2);
  // Without this removal the comparison could pass on the input file even if nothing was written.
  std::remove((SaveFolder() + "options.qvo").c_str());
  ASSERT_TRUE(game->WriteOptionsFile());
  EXPECT_EQ(Saved("options.qvo"), kGoldenOptions);
}

TEST_F(OptionsTest, UnusualCaptions) {
  // Volumes are read from their leading digits and clamped to 0 to 100: 5000 gives 100, -7 gives
  // 0, 12abc gives 12, x gives 0, and twenty digits still land on the nearer end. A switch is on
  // for the exact text true alone, so TRUE, yes and a trailing space count as off. Labels absent
  // at the end, as in the last case, leave the start values.
  struct Case {
    std::string text;
    int music, sound;
    bool full, hints, accel;
  } cases[] = {
      {Options("5000", "-7", "TRUE", "true", "yes"), 100, 0, false, true, false},
      {Options("x", "12abc", "true ", "", "true"), 0, 12, false, false, true},
      {Options("99999999999999999999", "-99999999999999999999", "false", "true", "true"), 100, 0,
       false, true, true},
      // Ids do not matter: the first label is the music volume.
      {"<xui><label id='soundvolume' caption='10'/><label id='soundmusic' caption='20'/></xui>", 10,
       20, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WriteSave("options.qvo", c.text);
    Game* game = Start();
    game->LoadOptions();
    EXPECT_EQ(game->GetMusicVolume(), c.music);
    EXPECT_EQ(game->GetSoundVolume(), c.sound);
    EXPECT_EQ(game->GetFullScreenOption(), c.full);
    EXPECT_EQ(game->GetAutoHints(), c.hints);
    EXPECT_EQ(game->GetHardwareAcceleration(), c.accel);
  }
}

TEST_F(OptionsTest, ADamagedFileIsKeptAside) {
  WriteSave("options.qvo", "<xui><label caption='1'");
  Game* game = Start();
  game->LoadOptions();
  // The broken text does hold a caption of 1, but nothing from it may reach the options.
  EXPECT_EQ(game->GetMusicVolume(), 75);
  EXPECT_EQ(Saved("options.qvo.bad"), "<xui><label caption='1'");
  game->SetFullScreenOption(true);
  EXPECT_EQ(Saved("options.qvo.bad"), "<xui><label caption='1'");
  EXPECT_NE(Saved("options.qvo").find("id=\"fullscreen\" caption=\"true\""), std::string::npos);
}

TEST_F(OptionsTest, WriterKeepsTheOldFileOnEveryFailingStep) {
  Game* game = Start();
  ASSERT_TRUE(game->WriteOptionsFile());
  std::string before = Saved("options.qvo");
  const SafeFile::Step steps[] = {SafeFile::kOpenStep,  SafeFile::kWriteStep, SafeFile::kFlushStep,
                                  SafeFile::kSyncStep,  SafeFile::kCloseStep, SafeFile::kRenameStep};
  for (SafeFile::Step step : steps) {
    SCOPED_TRACE(step);
    SafeFile::FailStepForTest(step);
    // Full screen is off in the saved file, so a write that got through would change the text;
    // saving equal values would prove nothing.
    game->SetFullScreenOption(true);
    EXPECT_EQ(Saved("options.qvo"), before);
  }
}

TEST_F(OptionsTest, DialogShowsReadsAndSetsPendingValuesOnlyOnAChange) {
  Game* game = Start();
  LeaveDialog* dialog = game->GetDialog(13);
  ASSERT_NE(dialog, nullptr);
  game->ShowOptionsDialog(dialog);
  Container* panel = static_cast<Container*>(dialog->GetOverlay());
  // Children are taken by their place in the options panel of PlayersEnvironment, where 0 is the
  // title. The casts are unchecked, so reordering that panel needs the same change here.
  CheckBox* full = static_cast<CheckBox*>(panel->GetChild(1));
  VolumeSlider* music = static_cast<VolumeSlider*>(panel->GetChild(2));
  CheckBox* accel = static_cast<CheckBox*>(panel->GetChild(3));
  VolumeSlider* sound = static_cast<VolumeSlider*>(panel->GetChild(4));
  EXPECT_EQ(music->GetValue(), 75);
  EXPECT_EQ(sound->GetValue(), 85);
  EXPECT_EQ(music->GetOwner(), game);
  EXPECT_EQ(sound->GetOwner(), game);
  EXPECT_EQ(full->GetState(), CheckBox::kOff);
  EXPECT_EQ(accel->GetState(), CheckBox::kOn);

  // Unchanged boxes set nothing pending.
  static_cast<Slider*>(music)->SetValue(30);
  game->ReadOptionsDialog(dialog);
  EXPECT_EQ(game->GetMusicVolume(), 30);
  EXPECT_EQ(game->GetPendingDisplayMode(), 0);
  EXPECT_EQ(game->GetPendingAcceleration(), 0);
  EXPECT_NE(Saved("options.qvo").find("caption=\"30\""), std::string::npos);

  full->SetState(CheckBox::kOn);
  accel->SetState(CheckBox::kOff);
  game->ReadOptionsDialog(dialog);
  EXPECT_TRUE(game->GetFullScreenOption());
  EXPECT_EQ(game->GetPendingDisplayMode(), 1);
  EXPECT_FALSE(game->GetHardwareAcceleration());
  EXPECT_EQ(game->GetPendingAcceleration(), 2);
}

TEST_F(OptionsTest, VolumesReachTheMixer) {
  ASSERT_TRUE(AudioDevice::StartWithoutOutput(44100, false));
  WriteSave("options.qvo", Options("40", "60", "false", "true", "true"));
  Game* game = Start();
  game->InitAudioAndBuffers();
  Mixer* mixer = AudioDevice::GetMixer();
  ASSERT_NE(mixer, nullptr);
  // The file already says 40 and 60, yet the mixer gets the start values, because the file is not
  // read before LoadOptions.
  EXPECT_EQ(mixer->GetStreamVolume(), 75);
  EXPECT_EQ(mixer->GetSampleVolume(), 85);
  game->LoadOptions();
  EXPECT_EQ(mixer->GetStreamVolume(), 40);
  EXPECT_EQ(mixer->GetSampleVolume(), 60);
  // Dragging passes a value without storing it.
  game->SetMusicVolume(10);
  game->SetSoundVolume(250);
  EXPECT_EQ(mixer->GetStreamVolume(), 10);
  EXPECT_EQ(mixer->GetSampleVolume(), 100);
  // The stored volume is still the 40 from the file, so ApplyMusicVolume brings the mixer back
  // from 10 to 40.
  EXPECT_EQ(game->GetMusicVolume(), 40);
  game->ApplyMusicVolume();
  EXPECT_EQ(mixer->GetStreamVolume(), 40);
  AudioDevice::Stop();
}

}  // namespace
