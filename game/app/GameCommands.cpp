// The command dispatcher of the game's buttons: the player dialogs, the
// pages and the menus here, the help pages, scene dialogs, play and the
// confirmed commands in GameCommandsPlay.cpp. Every entry checks the
// elements it uses and skips what is missing; an unknown id does nothing.
#include <cstdarg>
#include <cstdio>

#include "framework/controls/Button.h"
#include "framework/controls/Frame.h"
#include "framework/controls/Label.h"
#include "framework/core/Container.h"
#include "game/app/Game.h"
#include "game/elements/EditBox.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/LeaveDialog.h"
#include "game/elements/LeaveEyeSpy.h"
#include "game/elements/ListBox.h"
#include "game/elements/MainMenu.h"
#include "game/elements/Pda.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/ScreenFader.h"

namespace {

// Stricter than a plain overlay lookup: the callers go through children, so an overlay that is not
// a container counts as missing.
Container* OverlayContainer(Dialog* dialog) {
  if (!dialog) return nullptr;
  Node* overlay = dialog->GetOverlay();
  return overlay && overlay->IsA(kTypeContainer) ? static_cast<Container*>(overlay) : nullptr;
}

// The direct button children of the overlay get the state and caption
// alpha.
void SetOverlayButtons(Dialog* dialog, int32_t state, float alpha, bool withAlpha) {
  Container* overlay = OverlayContainer(dialog);
  if (!overlay) return;
  for (int32_t i = 0; i < overlay->GetChildCount(); ++i) {
    Control* child = overlay->GetChild(i);
    // Looks at direct children only; buttons nested in a further container keep their state.
    if (!child || !child->IsA(kTypeButton)) continue;
    Button* button = static_cast<Button*>(child);
    button->SetState(state);
    // Without withAlpha the captions keep their present alpha and the alpha argument has no
    // effect.
    if (withAlpha) button->SetTextAlpha(alpha);
  }
}

}  // namespace

// A snapshot of the fields that commands change, to be put back with SetCommandState. The two
// lists must match: a field added to only one of them would be lost or overwritten with a default.
Game::CommandState Game::GetCommandState() const {
  CommandState state;
  state.mode = mode_;
  state.pendingAction = pendingAction_;
  state.profile = profile_;
  state.nameDialogFromList = nameDialogFromList_;
  state.firstMapVisit = firstMapVisit_;
  state.gameCompleted = gameCompleted_;
  state.unlimitedFinished = unlimitedFinished_;
  state.finaleStage = finaleStage_;
  state.sidePanelOpen = sidePanelOpen_;
  state.sceneCompletePending = sceneCompletePending_;
  state.sceneCompleteAllowed = sceneCompleteAllowed_;
  state.clockHeld = clockHeld_;
  state.arrowBobbing = arrowBobbing_;
  state.matchGameNext = matchGameNext_;
  return state;
}

void Game::SetCommandState(const CommandState& state) {
  // Written directly, without SetMode, so restoring a snapshot does not run a mode change.
  mode_ = state.mode;
  pendingAction_ = state.pendingAction;
  profile_ = state.profile;
  nameDialogFromList_ = state.nameDialogFromList;
  firstMapVisit_ = state.firstMapVisit;
  gameCompleted_ = state.gameCompleted;
  unlimitedFinished_ = state.unlimitedFinished;
  finaleStage_ = state.finaleStage;
  sidePanelOpen_ = state.sidePanelOpen;
  sceneCompletePending_ = state.sceneCompletePending;
  sceneCompleteAllowed_ = state.sceneCompleteAllowed;
  clockHeld_ = state.clockHeld;
  arrowBobbing_ = state.arrowBobbing;
  matchGameNext_ = state.matchGameNext;
}

// Lets a probe stand in for an action. It gets the action as one line of text, such as "ShowDialog
// 3 0", and a true result tells the caller to skip the real call. Without a probe the result is
// false and the action runs. Where the caller needs a yes or no back, the probe writes it through
// answer.
bool Game::OfferedToProbe(bool* answer, const char* format, ...) {
  if (!commandProbe_) return false;
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  // Cuts a longer text to 511 characters plus the terminator, so a long player name cannot run
  // past the buffer.
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  // Gives the probe somewhere to write when the caller wants no answer.
  bool ignored = false;
  return commandProbe_->Take(text, answer ? answer : &ignored);
}

// A negative n stands for the leave-scene dialog, which has no number. With done, OnTransitionDone
// is called back for this game, so pendingAction_ has to be set before this call; without it
// nothing follows the transition.
void Game::ShowCommandDialog(int n, int flags, bool done) {
  if (OfferedToProbe(nullptr, done ? "ShowDialog %d %d done" : "ShowDialog %d %d", n, flags)) return;
  Dialog* dialog = n < 0 ? static_cast<Dialog*>(leaveSceneDialog_) : GetDialog(n);
  ShowDialog(dialog, flags, done ? &Game::OnTransitionDone : nullptr, done ? this : nullptr);
}

void Game::HideCommandDialog(int n, int flags, bool done) {
  if (OfferedToProbe(nullptr, done ? "HideDialog %d %d done" : "HideDialog %d %d", n, flags)) return;
  Dialog* dialog = n < 0 ? static_cast<Dialog*>(leaveSceneDialog_) : GetDialog(n);
  HideDialog(dialog, flags, done ? &Game::OnTransitionDone : nullptr, done ? this : nullptr);
}

// Passes the callback in every case, so a caller sets pendingAction_ first. A fade from 0 to 1
// reaches the probe as "Fade 0 1".
void Game::CommandFade(float startAlpha, float targetAlpha) {
  if (OfferedToProbe(nullptr, "Fade %g %g", startAlpha, targetAlpha)) return;
  Fade(startAlpha, targetAlpha, &Game::OnTransitionDone, this);
}

// Does not carry out the command: the id is left with the fader, which is then started towards
// black. Without a fader the command is dropped.
void Game::ConfirmCommand(int id) {
  if (!screenFader_) return;
  screenFader_->SetCommand(id);
  screenFader_->SetMode(ScreenFader::kToBlack);
  screenFader_->Start(true);
}

void Game::ClearFaderCommand() {
  // Zero is the id that OnCommand ignores.
  if (screenFader_) screenFader_->SetCommand(0);
}

void Game::CommandSetMode(int mode) {
  if (!OfferedToProbe(nullptr, "SetMode %d", mode)) SetMode(mode);
}

void Game::SetCommandFlags(Node* node, uint32_t mask, bool on) {
  if (!node) return;
  node->SetFlag(mask, on);
  // The flags are set on any node, but only a control can be asked to redraw.
  if (node->IsA(kTypeControl)) static_cast<Control*>(node)->Invalidate();
}

// The index is the child's place in the overlay, so reordering the children in the document would
// make the commands show or hide the wrong ones.
void Game::ShowCommandOverlayChild(int n, int index, bool on) {
  Container* overlay = OverlayContainer(GetDialog(n));
  if (overlay) SetCommandFlags(overlay->GetChild(index), kFlagRender, on);
}

// Brings the buttons of dialog 2 to one state, and on request hides its children 5 and 10.
// Commands that leave dialog 1 or 3 use it to undo the disabling done by command 2.
void Game::CommandResetPlayers(int state, float alpha, bool hideHints) {
  SetOverlayButtons(GetDialog(2), state, alpha, true);
  if (!hideHints) return;
  ShowCommandOverlayChild(2, 5, false);
  ShowCommandOverlayChild(2, 10, false);
}

void Game::CommandPanelButton(int index, bool shown) {
  // The panel is tested first, so without one the probe hears nothing either. The other panel
  // commands below follow the same order.
  if (sidePanel_ && !OfferedToProbe(nullptr, "CommandPanelButton %d %d", index, shown ? 1 : 0)) {
    sidePanel_->ShowButton(index, shown);
  }
}

void Game::CommandPanelEnable(int index, bool enabled) {
  if (sidePanel_ && !OfferedToProbe(nullptr, "CommandPanelEnable %d %d", index, enabled ? 1 : 0)) {
    sidePanel_->EnableButton(index, enabled);
  }
}

void Game::CommandPanelLabel(int index, bool shown) {
  if (sidePanel_ && !OfferedToProbe(nullptr, "CommandPanelLabel %d %d", index, shown ? 1 : 0)) {
    sidePanel_->ShowLabel(index, shown);
  }
}

void Game::CommandPanelText(int index) {
  if (sidePanel_ && !OfferedToProbe(nullptr, "CommandPanelText %d", index)) sidePanel_->ShowText(index);
}

void Game::OnCommand(int id) {
  if (id == 0) return;
  // The first handler that returns true ends the chain, so an id must be claimed by one handler
  // only; a later case for the same id would not be reached. Returning true means that the id is
  // known, not that something was done. What no one claims goes to OnLevelCommand.
  if (OnPlayerCommand(id) || OnPageCommand(id) || OnMenuCommand(id) || OnHelpCommand(id) ||
      OnPlayCommand(id)) {
    return;
  }
  OnLevelCommand(id);
}

void Game::StartScene(const std::string& name) {
  // Stored before the fader is checked and started, so the name is in place when the screen goes
  // black.
  sceneName_ = name;
  if (!screenFader_) return;
  screenFader_->SetCommand(298);
  screenFader_->SetMode(ScreenFader::kToBlack);
  screenFader_->Start(true);
}

void Game::CommandAcceptName() {
  // The name reaches the player creation only through both checks.
  if (!nameEditBox_) return;
  // The same copy goes through both checks, whatever happens to the edit box meanwhile.
  const std::string text = nameEditBox_->GetText();
  bool blank = false;
  if (!OfferedToProbe(&blank, "IsBlankName %s", text.c_str())) blank = IsBlankName(text);
  bool free = false;
  // A blank name is not looked up, so free stays false for it. Spaces alone give blank true and
  // child 7 is shown; a taken name gives blank false, free false and child 6 is shown. In both
  // cases the function returns with dialog 1 still open.
  if (!blank && !OfferedToProbe(&free, "IsPlayerNameFree %s", text.c_str())) free = IsPlayerNameFree(text);
  if (blank || !free) {
    // Child 7 tells of a blank name, child 6 of a taken one.
    ShowCommandOverlayChild(1, 7, blank);
    ShowCommandOverlayChild(1, 6, !blank);
    return;
  }
  CommandResetPlayers(Button::kNormal, 1.0f, true);
  ShowCommandOverlayChild(1, 6, false);
  ShowCommandOverlayChild(1, 7, false);
  bool saved = false;
  if (!OfferedToProbe(&saved, "CreatePlayer")) saved = CreatePlayer();
  HideCommandDialog(1, 0, false);
  // Opened from the player list (command 6), the dialog just closes; the profile is not read back
  // and the main menu is not updated here.
  if (nameDialogFromList_) return;
  // A profile that could not be written stays in memory: reading its file
  // back would release it and find nothing. The next save tries again.
  if (profile_ && saved) {
    // Built before the load, because loading releases the profile the name comes from.
    const std::string file = ProfileFileName(profile_->GetUserName());
    if (!OfferedToProbe(nullptr, "LoadProfile %s", file.c_str())) LoadProfile(file);
  }
  if (!OfferedToProbe(nullptr, "ShowMainMenuPlayer")) ShowMainMenuPlayer();
}

bool Game::OnPlayerCommand(int id) {
  switch (id) {
    case 1:
      CommandAcceptName();
      return true;
    case 2: {
      // Row 0 cannot be chosen for deletion: the command is taken but no question is asked.
      if (!playersListBox_ || playersListBox_->GetSelectedIndex() == 0) return true;
      // Keeps the list dialog from being used while dialog 3 asks; commands 5 and 8 turn the
      // buttons back to normal.
      SetOverlayButtons(GetDialog(2), Button::kDisabled, 0.6f, true);
      Container* overlay = OverlayContainer(GetDialog(3));
      Control* child = overlay ? overlay->GetChild(2) : nullptr;
      if (child && child->IsA(kTypeLabel)) {
        // Display text only: the row's name goes nowhere else.
        static_cast<Label*>(child)->SetCaption("\"" + playersListBox_->GetSelectedText() + "\"");
      }
      SetCommandFlags(backdrops_[0], kFlagRender, true);
      ShowCommandDialog(3, 0, false);
      return true;
    }
    case 3:
      if (!OfferedToProbe(nullptr, "SelectPlayer")) SelectPlayer();
      return true;
    case 4:
      ShowCommandOverlayChild(2, 5, false);
      ShowCommandOverlayChild(2, 10, false);
      SetCommandFlags(backdrops_[0], kFlagRender, false);
      HideCommandDialog(2, 0, false);
      if (!OfferedToProbe(nullptr, "ShowMainMenuPlayer")) ShowMainMenuPlayer();
      return true;
    case 5:
      CommandResetPlayers(Button::kNormal, 1.0f, true);
      if (!OfferedToProbe(nullptr, "DeletePlayer")) DeletePlayer();
      HideCommandDialog(3, 0, false);
      return true;
    case 6:
      SetOverlayButtons(GetDialog(2), Button::kNormal, 1.0f, false);
      ShowCommandOverlayChild(2, 10, false);
      ShowCommandOverlayChild(2, 5, false);
      // Makes CommandAcceptName stop after closing the name dialog instead of going on to the main
      // menu.
      nameDialogFromList_ = true;
      // Set before the transition starts, since OnTransitionDone must find it in place. The other
      // commands that pass true to a show or hide keep this order too.
      pendingAction_ = 16;
      ShowCommandDialog(2, 1, true);
      return true;
    case 8:
      CommandResetPlayers(Button::kNormal, 1.0f, true);
      HideCommandDialog(3, 0, false);
      return true;
    case 9:
      CommandResetPlayers(Button::kNormal, 1.0f, true);
      ShowCommandOverlayChild(1, 6, false);
      ShowCommandOverlayChild(1, 7, false);
      HideCommandDialog(1, 0, false);
      return true;
    default:
      return false;
  }
}

// Different ids can lead to the same page: 15 and 18 both open dialog 10, and 27 and 45 both open
// 34. The numbers are positions in the document, as counted by BindUi.
bool Game::OnPageCommand(int id) {
  int page;
  switch (id) {
    case 15: case 18: page = 10; break;
    case 16: page = 9; break;
    case 17: case 20: page = 11; break;
    case 19: page = 12; break;
    case 21: case 24: page = 6; break;
    case 22: page = 5; break;
    case 23: case 26: page = 7; break;
    case 25: case 28: page = 8; break;
    case 27: case 45: page = 34; break;
    case 29: page = 35; break;
    case 91: case 94: page = 23; break;
    case 92: page = 22; break;
    case 93: case 96: page = 63; break;
    case 95: page = 64; break;
    case 101: page = 66; break;
    case 102: page = 65; break;
    default: return false;
  }
  // Only the first page's buttons start again from normal.
  if (id == 15 || id == 18) SetOverlayButtons(GetDialog(10), Button::kNormal, 1.0f, false);
  LeaveDialog* dialog = GetDialog(page);
  if (dialog && !OfferedToProbe(nullptr, "OpenPage %d", page)) dialog->Open(0);
  // Also returned when the page is missing, so the id does not travel on to the later handlers.
  return true;
}

bool Game::OnMenuCommand(int id) {
  switch (id) {
    case 30:
      // Options belong to a player: without a profile the new-player dialog comes up instead,
      // marked as not opened from the list.
      if (profile_) {
        if (!OfferedToProbe(nullptr, "ShowOptionsDialog 13")) ShowOptionsDialog(GetDialog(13));
        pendingAction_ = 16;
        ShowCommandDialog(13, 1, true);
      } else {
        nameDialogFromList_ = false;
        if (!OfferedToProbe(nullptr, "ShowNewPlayerDialog 0")) ShowNewPlayerDialog(false);
      }
      return true;
    case 31:
      SetCommandFlags(backdrops_[0], kFlagRender, false);
      // The code left for the transition need not equal the command's id: command 31 leaves 34,
      // while command 34 leaves 1.
      pendingAction_ = 34;
      HideCommandDialog(13, 1, true);
      return true;
    case 34:
      if (!OfferedToProbe(nullptr, "ShowOptionsDialog 28")) ShowOptionsDialog(GetDialog(28));
      pendingAction_ = 1;
      HideCommandDialog(20, 4, true);
      return true;
    case 35:
      pendingAction_ = 36;
      HideCommandDialog(28, 4, true);
      return true;
    case 36:
      SetCommandFlags(backdrops_[0], kFlagRender, false);
      // One probe entry covers both volumes, so they are either both applied or both skipped.
      if (!OfferedToProbe(nullptr, "ApplyVolumes")) {
        ApplyMusicVolume();
        ApplySoundVolume();
      }
      HideCommandDialog(13, 0, false);
      return true;
    case 38:
      HideCommandDialog(28, 0, false);
      return true;
    case 39:
      // Starts no transition of its own; it only replaces the code that the next one will find.
      pendingAction_ = 9;
      return true;
    case 62:
    case 63:
      if (playersListBox_ && !OfferedToProbe(nullptr, "MoveSelection %d", id == 62 ? 3 : 2)) {
        playersListBox_->MoveSelection(id == 62 ? 3 : 2);
      }
      return true;
    case 65:
      ShowCommandDialog(20, 1, false);
      return true;
    case 70:
      pendingAction_ = 10;
      HideCommandDialog(33, 4, true);
      return true;
    case 71:
      pendingAction_ = 4;
      HideCommandDialog(20, 4, true);
      return true;
    case 80:
      // Code 7 asks first with the leave-scene dialog, unless the player
      // told it not to.
      pendingAction_ = !profile_ || profile_->GetAskToLeave() ? 11 : 7;
      HideCommandDialog(20, 4, true);
      return true;
    case 81:
      pendingAction_ = 8;
      HideCommandDialog(33, 4, true);
      return true;
    case 100:
      // The area may be missing; SetCommandFlags then does nothing and the fade still runs.
      SetCommandFlags(eyeSpyArea_, kFlagsShown, false);
      pendingAction_ = 22;
      CommandFade(0.0f, 1.0f);
      return true;
    case 150:
      // With this level remembered the click is used up: no fade starts and the first-visit mark
      // stays.
      if (rememberedLevel_ == 75) return true;
      firstMapVisit_ = false;
      if (profile_) profile_->SetFirstTimeMap(false);
      ConfirmCommand(150);
      if (!OfferedToProbe(nullptr, "FadeOutMusic")) FadeOutMusic();
      return true;
    case 151:
      if (profile_) {
        // The fader gets 159 here and 160 for command 152, not the id of the button; command 150
        // passes its own id.
        ConfirmCommand(159);
      } else {
        nameDialogFromList_ = false;
        // The menu stops being live before the dialog opens, so it does not react behind it.
        SetCommandFlags(mainMenu_, kFlagsLive, false);
        if (!OfferedToProbe(nullptr, "ShowNewPlayerDialog 0")) ShowNewPlayerDialog(false);
      }
      return true;
    case 152:
      ConfirmCommand(160);
      return true;
    case 153:
      // Claimed without effect; returning false would offer the id to the help, play and level
      // handlers.
      return true;
    case 154:
      ShowCommandDialog(33, 1, false);
      return true;
    default:
      return false;
  }
}

// This and the click handlers below are entered directly and not through OnCommand, so each one
// offers its action to the probe itself.
void Game::OnPauseClicked() {
  if (!OfferedToProbe(nullptr, "Pause")) Pause();
}

void Game::OnUnpauseClicked() {
  if (!OfferedToProbe(nullptr, "Resume")) Resume();
}

void Game::OnBriefingClicked() {
  if (!OfferedToProbe(nullptr, "OnMissionDialogClosed")) OnMissionDialogClosed();
}

void Game::OnVolumeMoved(bool music, int volume) {
  // The format is picked by the same flag that picks the setter, so the probe sees "SetMusicVolume
  // 40" or "SetSoundVolume 40" for a volume of 40.
  if (OfferedToProbe(nullptr, music ? "SetMusicVolume %d" : "SetSoundVolume %d", volume)) return;
  if (music) {
    SetMusicVolume(volume);
  } else {
    SetSoundVolume(volume);
  }
}
