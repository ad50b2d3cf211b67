// Pause, resume and window activation, and the clock's warnings and
// time-up.
#include "framework/controls/MusicPlayer.h"
#include "framework/controls/Sfx.h"
#include "framework/core/Control.h"
#include "game/app/Game.h"
#include "game/elements/Clock.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/EyeSpyPlaylist.h"
#include "game/elements/FinaleLevel.h"
#include "game/elements/JswGame.h"
#include "game/elements/LeaveDialog.h"
#include "game/elements/Levels.h"
#include "game/elements/Map.h"
#include "game/elements/MatchGame.h"
#include "game/elements/PauseButton.h"
#include "game/elements/Pda.h"

namespace {

// Freezing leaves the render flag alone, so a frozen screen can still be drawn; the show mask
// includes rendering and so also hides or shows a node.
const uint32_t kFreezeMask = kFlagUpdate | kFlagEvents;
const uint32_t kShowMask = kFlagUpdate | kFlagRender | kFlagEvents;

void Freeze(Node* node) {
  if (node) node->ClearFlag(kFreezeMask);
}

void Unfreeze(Node* node) {
  if (node) node->SetFlag(kFreezeMask, true);
}

// Draws a frozen screen again: its render flag back and its area dirty.
void Repaint(Node* node) {
  if (!node) return;
  node->SetFlag(kFlagRender, true);
  if (node->IsA(kTypeControl)) static_cast<Control*>(node)->Invalidate();
}

// The special sound slot of the time-warning dialog for a warning code.
int WarningSound(int code) { return code == 2 ? 2 : code == 4 ? 4 : 1; }

const int kWarningDialog = 43;
const int kTimeUpDialog = 42;

}  // namespace

// The music stops in every case. The rest depends on the state: a running transition defers the
// pause, an open dialog or the main menu needs nothing more, and a play screen is frozen under the
// pause overlay with its clock stopped.
void Game::Pause() {
  musicPaused_ = true;
  if (musicPlayer_) musicPlayer_->PauseCurrent();
  // A transition is not interrupted. Once a pause is deferred, further calls also end here until
  // deferredPause_ is cleared.
  if (IsTransitionRunning() || deferredPause_) {
    deferredPause_ = true;
    if (mode_ == kModeNone) pauseBeforeMode_ = true;
    if (musicPlayer_) musicPlayer_->PauseCurrent();
    return;
  }
  if (dialogState_ != kDialogNone) return;

  Node* overlay = pauseButton_ ? pauseButton_->GetOverlay() : nullptr;
  bool panelStep = false;
  switch (mode_) {
    case kModeNone:
      pauseBeforeMode_ = true;
      return;
    case kModeMainMenu:
      return;
    case kModeMap:
      Freeze(map_);
      panelStep = true;
      break;
    case kModeEyeSpy:
      if (eyeSpyArea_) {
        // The playlist loses its render flag as well, so it is hidden during the pause, while the
        // area itself is only frozen.
        if (EyeSpyPlaylist* playlist = eyeSpyArea_->GetPlaylist()) playlist->ClearFlag(kShowMask);
      }
      Freeze(eyeSpyArea_);
      break;
    case kModeMatchGame:
      Freeze(matchGame_);
      break;
    case kModeJigsaw:
      Freeze(jswGame_);
      panelStep = true;
      break;
    case kModeFinalLevel:
      Freeze(finaleLevel_);
      panelStep = true;
      break;
    default:
      return;
  }
  if (overlay) overlay->SetFlag(kShowMask, true);
  pauseOverlayShown_ = true;
  // The level's time stands still while the game is paused.
  Clock* clock = sidePanel_ ? sidePanel_->GetClock() : nullptr;
  // Remembers whether this call stopped the clock, so that Resume does not start one that was
  // already standing still for another reason.
  pauseStoppedClock_ = clock && !clock->IsPaused();
  if (pauseStoppedClock_) clock->SetPaused(true);
  // An open side panel stops updating too, but only on the screens that set panelStep.
  if (panelStep && sidePanelOpen_ && sidePanel_) sidePanel_->ClearFlag(kFlagUpdate);
}

// Undoes Pause. The flags and the clock are put right in any mode; the screen and the music only
// in the play modes.
void Game::Resume() {
  musicPaused_ = false;
  pauseOverlayShown_ = false;
  if (pauseStoppedClock_) {
    pauseStoppedClock_ = false;
    SetClockPaused(false);
  }
  // Relies on the play modes being numbered in one run from kModeMap to kModeFinalLevel. A new
  // mode placed between them needs its own case below.
  if (mode_ < kModeMap || mode_ > kModeFinalLevel) return;
  if (musicPlayer_) musicPlayer_->ResumeCurrent();
  switch (mode_) {
    case kModeMap:
      // With the side panel open, the panel goes on running and the map behind it is only redrawn.
      // Unfreezing the map here would let it take events under the panel.
      if (sidePanelOpen_) {
        Repaint(map_);
        if (sidePanel_) sidePanel_->SetFlag(kFlagUpdate, true);
      } else {
        Unfreeze(map_);
      }
      break;
    case kModeEyeSpy:
      if (eyeSpyArea_) {
        if (EyeSpyPlaylist* playlist = eyeSpyArea_->GetPlaylist())
          playlist->SetFlag(kShowMask, true);
      }
      Unfreeze(eyeSpyArea_);
      break;
    case kModeMatchGame:
      Unfreeze(matchGame_);
      break;
    case kModeJigsaw:
    case kModeFinalLevel: {
      Node* screen = mode_ == kModeJigsaw ? static_cast<Node*>(jswGame_)
                                          : static_cast<Node*>(finaleLevel_);
      if (sidePanelOpen_) {
        Repaint(screen);
        if (sidePanel_) sidePanel_->SetFlag(kFlagUpdate, true);
      } else {
        Unfreeze(screen);
      }
      break;
    }
    default:
      break;
  }
}

// Does nothing while the pause overlay is up, so coming back to the window does not end that
// pause; Resume does. Otherwise it restarts the music and drops a deferred pause.
void Game::OnAppActivated() {
  if (pauseOverlayShown_) return;
  if (musicPaused_) {
    musicPaused_ = false;
    deferredPause_ = false;
    // When a restart is flagged, the music goes on through OnMusicEnded instead of resuming the
    // current piece.
    if (musicRestart_) {
      musicRestart_ = false;
      OnMusicEnded();
    } else if (musicPlayer_) {
      musicPlayer_->ResumeCurrent();
    }
  }
  if (pauseBeforeMode_) {
    pauseBeforeMode_ = false;
    deferredPause_ = false;
  }
  if (mode_ >= kModeMap && mode_ <= kModeFinalLevel && sidePanelOpen_ && sidePanel_)
    sidePanel_->SetFlag(kFlagUpdate, true);
}

// Code 3 opens the warning dialog and freezes the screen. Other codes only play a sound from that
// dialog: 2 and 4 use their own slots, and the rest use slot 1.
void Game::OnTimeWarning(int code) {
  LeaveDialog* dialog = dialogs_[kWarningDialog];
  if (!levels_ || levels_->GetMode() == 1 || !dialog) return;
  if (code == 3) {
    ShowDialog(dialog, 4);
    SetActiveScreenFlags(kFreezeMask, false);
    return;
  }
  if (Sfx* sound = dialog->GetSound(WarningSound(code))) {
    sound->Stop();
    sound->Play();
  }
}

void Game::StopTimeWarningSound() {
  LeaveDialog* dialog = dialogs_[kWarningDialog];
  if (!dialog) return;
  if (Sfx* sound = dialog->GetSound(4)) sound->Stop();
}

// timeUpShown_ makes repeated reports open the dialog once; it has to be cleared elsewhere before
// time-up can show again.
void Game::OnTimeUp() {
  if (!levels_ || levels_->GetMode() == 1 || timeUpShown_) return;
  timeUpShown_ = true;
  // The warning sound is stopped and the time-out text chosen before the dialog appears.
  StopTimeWarningSound();
  if (finaleLevel_) finaleLevel_->ShowTimeOutText(finaleStage_);
  ShowDialog(dialogs_[kTimeUpDialog], 0);
  SetActiveScreenFlags(kFreezeMask, false);
}

void Game::SetClockPaused(bool paused) {
  if (!sidePanel_) return;
  if (Clock* clock = sidePanel_->GetClock()) clock->SetPaused(paused);
}

