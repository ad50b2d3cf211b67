// The options file, the options dialog and the mixer volumes.
#include <sys/stat.h>

#include <cstdio>

#include "framework/controls/CheckBox.h"
#include "framework/controls/Dialog.h"
#include "framework/controls/Label.h"
#include "framework/controls/Slider.h"
#include "framework/core/Container.h"
#include "framework/core/TypeFinder.h"
#include "game/app/Game.h"
#include "game/app/SafeFile.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/GameNumbers.h"
#include "game/elements/VolumeSlider.h"
#include "platform/audio/AudioDevice.h"

namespace {

const char kOptionsFile[] = "options.qvo";

// Brings any number into 0 to 100: -5 becomes 0 and 130 becomes 100.
int ClampVolume(int volume) { return volume < 0 ? 0 : volume > 100 ? 100 : volume; }

const char* TrueFalse(bool on) { return on ? "true" : "false"; }

}  // namespace

// True only for a regular file; a folder or a path that cannot be examined gives false.
bool Game::FileExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void Game::KeepDamagedFile(const std::string& path) {
  // A save must not replace a file the game could not read: the player may
  // still want it back.
  if (FileExists(path)) std::rename(path.c_str(), (path + ".bad").c_str());
}

// Reads the labels that WriteOptionsFile wrote, matched by their order alone. A missing label
// leaves its option as it was, and a file that does not load leaves all of them and is moved aside
// if it exists.
void Game::LoadOptions() {
  std::string path = SavePath(kOptionsFile);
  Node* document = LoadXui(path);
  if (!document) {
    KeepDamagedFile(path);
    return;
  }
  // By position, not by id.
  TypeFinder finder;
  Label* labels[5];
  for (uint32_t i = 0; i < 5; ++i) labels[i] = static_cast<Label*>(finder.FindNth(document, kTypeLabel, i));
  if (labels[0]) {
    // The number comes from a file, so it is clamped before it is stored and sent to the mixer.
    musicVolume_ = ClampVolume(ParseInteger(labels[0]->GetCaption().c_str()));
    ApplyMusicVolume();
  }
  if (labels[1]) {
    soundVolume_ = ClampVolume(ParseInteger(labels[1]->GetCaption().c_str()));
    ApplySoundVolume();
  }
  if (labels[2]) {
    fullScreenOption_ = labels[2]->GetCaption() == "true";
    // The option is not applied here. A request is left pending instead: 1 for on, 2 for off. The
    // acceleration option below uses the same two values.
    pendingDisplayMode_ = fullScreenOption_ ? 1 : 2;
  }
  if (labels[3]) {
    autoHints_ = labels[3]->GetCaption() == "true";
    if (eyeSpyArea_) eyeSpyArea_->ResetIdleTimer(!autoHints_);
  }
  if (labels[4]) {
    hardwareAcceleration_ = labels[4]->GetCaption() == "true";
    pendingAcceleration_ = hardwareAcceleration_ ? 1 : 2;
  }
  // The labels belong to the document, so it can go only after the last caption has been read.
  delete document;
}

// The order of these labels is the file format, since LoadOptions finds them by position: a new
// option must go after the last one, or older files would be read into the wrong fields. Returns
// false when the file cannot be opened or committed.
bool Game::WriteOptionsFile() {
  SafeFile file;
  if (!file.Open(SavePath(kOptionsFile).c_str())) return false;
  file.Printf("<xui>\n");
  file.Printf("<label id=\"soundmusic\" caption=\"%d\"/>\n", musicVolume_);
  file.Printf("<label id=\"soundvolume\" caption=\"%d\"/>\n", soundVolume_);
  file.Printf("<label id=\"fullscreen\" caption=\"%s\"/>\n", TrueFalse(fullScreenOption_));
  file.Printf("<label id=\"autohints\" caption=\"%s\"/>\n", TrueFalse(autoHints_));
  file.Printf("<label id=\"hardwareacceleration\" caption=\"%s\"/>\n",
              TrueFalse(hardwareAcceleration_));
  file.Printf("</xui>\n");
  return file.Commit();
}

void Game::SaveOptions() { WriteOptionsFile(); }

// Finds the dialog's controls again on each call. The pointers are cleared first, so a dialog that
// lacks a control leaves null and not a control of an earlier dialog. Only direct children of the
// overlay are looked at.
void Game::FindOptionControls(Dialog* dialog, bool takeSliders) {
  fullScreenBox_ = nullptr;
  accelerationBox_ = nullptr;
  musicSlider_ = nullptr;
  soundSlider_ = nullptr;
  Node* overlay = dialog ? dialog->GetOverlay() : nullptr;
  if (!overlay || !overlay->IsA(kTypeContainer)) return;
  Container* panel = static_cast<Container*>(overlay);
  for (int32_t i = 0; i < panel->GetChildCount(); ++i) {
    Control* child = panel->GetChild(i);
    if (!child) continue;
    if (child->IsA(kTypeCheckBox)) {
      // The first box is full screen; any later one (the last wins) is the
      // acceleration.
      CheckBox* box = static_cast<CheckBox*>(child);
      if (!fullScreenBox_) {
        fullScreenBox_ = box;
      } else {
        accelerationBox_ = box;
      }
    } else if (child->IsA(kTypeSlider)) {
      Slider* slider = static_cast<Slider*>(child);
      // Sliders go by order too: the first is music, a later one is sound.
      if (!musicSlider_) {
        musicSlider_ = slider;
      } else {
        soundSlider_ = slider;
      }
      // Volume sliders get the game as owner only when the dialog is being shown; reading it back
      // leaves them alone.
      if (takeSliders && child->IsA(kTypeVolumeSlider)) static_cast<VolumeSlider*>(child)->SetOwner(this);
    }
  }
}

void Game::ShowOptionsDialog(Dialog* dialog) {
  FindOptionControls(dialog, true);
  if (musicSlider_) musicSlider_->SetValue(musicVolume_);
  if (soundSlider_) soundSlider_->SetValue(soundVolume_);
  if (fullScreenBox_) fullScreenBox_->SetState(fullScreenOption_ ? CheckBox::kOn : CheckBox::kOff);
  if (accelerationBox_)
    accelerationBox_->SetState(hardwareAcceleration_ ? CheckBox::kOn : CheckBox::kOff);
}

// Takes the dialog's values into the options, applies the volumes and saves the file, even when
// nothing changed. An option whose control was not found keeps its value.
void Game::ReadOptionsDialog(Dialog* dialog) {
  FindOptionControls(dialog, false);
  if (musicSlider_) {
    musicVolume_ = ClampVolume(musicSlider_->GetValue());
    ApplyMusicVolume();
  }
  if (soundSlider_) {
    soundVolume_ = ClampVolume(soundSlider_->GetValue());
    ApplySoundVolume();
  }
  if (fullScreenBox_) {
    bool on = fullScreenBox_->GetState() != CheckBox::kOff;
    // A request is made only on a real change, so closing an untouched dialog does not switch the
    // display.
    if (on != fullScreenOption_) {
      fullScreenOption_ = on;
      pendingDisplayMode_ = on ? 1 : 2;
    }
  }
  if (accelerationBox_) {
    bool on = accelerationBox_->GetState() != CheckBox::kOff;
    if (on != hardwareAcceleration_) {
      hardwareAcceleration_ = on;
      pendingAcceleration_ = on ? 1 : 2;
    }
  }
  SaveOptions();
}

void Game::ApplyMusicVolume() { AudioDevice::SetStreamVolume(musicVolume_); }

void Game::ApplySoundVolume() { AudioDevice::SetSampleVolume(soundVolume_); }

// Changes what is heard but not musicVolume_, so the stored level stays and ApplyMusicVolume can
// bring it back. SetSoundVolume does the same for samples.
void Game::SetMusicVolume(int volume) { AudioDevice::SetStreamVolume(ClampVolume(volume)); }

void Game::SetSoundVolume(int volume) { AudioDevice::SetSampleVolume(ClampVolume(volume)); }

// Stores and saves the option without setting pendingDisplayMode_, so this call asks for no
// display switch.
void Game::SetFullScreenOption(bool on) {
  fullScreenOption_ = on;
  SaveOptions();
}
