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
    if (!child || !child->IsA(kTypeButton)) continue;
    Button* button = static_cast<Button*>(child);
    button->SetState(state);
    if (withAlpha) button->SetTextAlpha(alpha);
  }
}

}  // namespace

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

bool Game::Offered(bool* answer, const char* format, ...) {
  if (!commandProbe_) return false;
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  bool ignored = false;
  return commandProbe_->Take(text, answer ? answer : &ignored);
}

void Game::ShowNumbered(int n, int flags, bool done) {
  if (Offered(nullptr, done ? "ShowDialog %d %d done" : "ShowDialog %d %d", n, flags)) return;
  Dialog* dialog = n < 0 ? static_cast<Dialog*>(leaveSceneDialog_) : GetDialog(n);
  ShowDialog(dialog, flags, done ? &Game::OnTransitionDone : nullptr, done ? this : nullptr);
}

void Game::HideNumbered(int n, int flags, bool done) {
  if (Offered(nullptr, done ? "HideDialog %d %d done" : "HideDialog %d %d", n, flags)) return;
  Dialog* dialog = n < 0 ? static_cast<Dialog*>(leaveSceneDialog_) : GetDialog(n);
  HideDialog(dialog, flags, done ? &Game::OnTransitionDone : nullptr, done ? this : nullptr);
}

void Game::FadeWithActions(float startAlpha, float targetAlpha) {
  if (Offered(nullptr, "Fade %g %g", startAlpha, targetAlpha)) return;
  Fade(startAlpha, targetAlpha, &Game::OnTransitionDone, this);
}

void Game::Confirm(int id) {
  if (!screenFader_) return;
  screenFader_->SetCommand(id);
  screenFader_->SetMode(ScreenFader::kToBlack);
  screenFader_->Start(true);
}

void Game::ClearFaderCommand() {
  if (screenFader_) screenFader_->SetCommand(0);
}

void Game::ChangeMode(int mode) {
  if (!Offered(nullptr, "SetMode %d", mode)) SetMode(mode);
}

void Game::ChangeNodeFlags(Node* node, uint32_t mask, bool on) {
  if (!node) return;
  node->SetFlag(mask, on);
  if (node->IsA(kTypeControl)) static_cast<Control*>(node)->Invalidate();
}

void Game::ShowOverlayChild(int n, int index, bool on) {
  Container* overlay = OverlayContainer(GetDialog(n));
  if (overlay) ChangeNodeFlags(overlay->GetChild(index), kFlagRender, on);
}

void Game::ResetPlayersDialog(int state, float alpha, bool hideHints) {
  SetOverlayButtons(GetDialog(2), state, alpha, true);
  if (!hideHints) return;
  ShowOverlayChild(2, 5, false);
  ShowOverlayChild(2, 10, false);
}

void Game::PanelButton(int index, bool shown) {
  if (sidePanel_ && !Offered(nullptr, "PanelButton %d %d", index, shown ? 1 : 0)) {
    sidePanel_->ShowButton(index, shown);
  }
}

void Game::PanelEnable(int index, bool enabled) {
  if (sidePanel_ && !Offered(nullptr, "PanelEnable %d %d", index, enabled ? 1 : 0)) {
    sidePanel_->EnableButton(index, enabled);
  }
}

void Game::PanelLabel(int index, bool shown) {
  if (sidePanel_ && !Offered(nullptr, "PanelLabel %d %d", index, shown ? 1 : 0)) {
    sidePanel_->ShowLabel(index, shown);
  }
}

void Game::PanelText(int index) {
  if (sidePanel_ && !Offered(nullptr, "PanelText %d", index)) sidePanel_->ShowText(index);
}

void Game::OnCommand(int id) {
  if (id == 0) return;
  if (OnPlayerCommand(id) || OnPageCommand(id) || OnMenuCommand(id) || OnHelpCommand(id) ||
      OnPlayCommand(id)) {
    return;
  }
  OnFlowCommand(id);
}

void Game::StartScene(const std::string& name) {
  sceneName_ = name;
  if (!screenFader_) return;
  screenFader_->SetCommand(298);
  screenFader_->SetMode(ScreenFader::kToBlack);
  screenFader_->Start(true);
}

void Game::AcceptPlayerName() {
  // The name reaches the player creation only through both checks.
  if (!nameEditBox_) return;
  const std::string text = nameEditBox_->GetText();
  bool blank = false;
  if (!Offered(&blank, "IsBlankName %s", text.c_str())) blank = IsBlankName(text);
  bool free = false;
  if (!blank && !Offered(&free, "IsPlayerNameFree %s", text.c_str())) free = IsPlayerNameFree(text);
  if (blank || !free) {
    // Child 7 tells of a blank name, child 6 of a taken one.
    ShowOverlayChild(1, 7, blank);
    ShowOverlayChild(1, 6, !blank);
    return;
  }
  ResetPlayersDialog(Button::kNormal, 1.0f, true);
  ShowOverlayChild(1, 6, false);
  ShowOverlayChild(1, 7, false);
  bool saved = false;
  if (!Offered(&saved, "CreatePlayer")) saved = CreatePlayer();
  HideNumbered(1, 0, false);
  if (nameDialogFromList_) return;
  // A profile that could not be written stays in memory: reading its file
  // back would release it and find nothing. The next save tries again.
  if (profile_ && saved) {
    const std::string file = profile_->GetUserName() + ".qve";
    if (!Offered(nullptr, "LoadProfile %s", file.c_str())) LoadProfile(file);
  }
  if (!Offered(nullptr, "ShowMainMenuPlayer")) ShowMainMenuPlayer();
}

bool Game::OnPlayerCommand(int id) {
  switch (id) {
    case 1:
      AcceptPlayerName();
      return true;
    case 2: {
      if (!playersListBox_ || playersListBox_->GetSelectedIndex() == 0) return true;
      SetOverlayButtons(GetDialog(2), Button::kDisabled, 0.6f, true);
      Container* overlay = OverlayContainer(GetDialog(3));
      Control* child = overlay ? overlay->GetChild(2) : nullptr;
      if (child && child->IsA(kTypeLabel)) {
        // Display text only: the row's name goes nowhere else.
        static_cast<Label*>(child)->SetCaption("\"" + playersListBox_->GetSelectedText() + "\"");
      }
      ChangeNodeFlags(backdrops_[0], kFlagRender, true);
      ShowNumbered(3, 0, false);
      return true;
    }
    case 3:
      if (!Offered(nullptr, "SelectPlayer")) SelectPlayer();
      return true;
    case 4:
      ShowOverlayChild(2, 5, false);
      ShowOverlayChild(2, 10, false);
      ChangeNodeFlags(backdrops_[0], kFlagRender, false);
      HideNumbered(2, 0, false);
      if (!Offered(nullptr, "ShowMainMenuPlayer")) ShowMainMenuPlayer();
      return true;
    case 5:
      ResetPlayersDialog(Button::kNormal, 1.0f, true);
      if (!Offered(nullptr, "DeletePlayer")) DeletePlayer();
      HideNumbered(3, 0, false);
      return true;
    case 6:
      SetOverlayButtons(GetDialog(2), Button::kNormal, 1.0f, false);
      ShowOverlayChild(2, 10, false);
      ShowOverlayChild(2, 5, false);
      nameDialogFromList_ = true;
      pendingAction_ = 16;
      ShowNumbered(2, 1, true);
      return true;
    case 8:
      ResetPlayersDialog(Button::kNormal, 1.0f, true);
      HideNumbered(3, 0, false);
      return true;
    case 9:
      ResetPlayersDialog(Button::kNormal, 1.0f, true);
      ShowOverlayChild(1, 6, false);
      ShowOverlayChild(1, 7, false);
      HideNumbered(1, 0, false);
      return true;
    default:
      return false;
  }
}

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
  if (dialog && !Offered(nullptr, "OpenPage %d", page)) dialog->Open(0);
  return true;
}

bool Game::OnMenuCommand(int id) {
  switch (id) {
    case 30:
      if (profile_) {
        if (!Offered(nullptr, "ShowOptionsDialog 13")) ShowOptionsDialog(GetDialog(13));
        pendingAction_ = 16;
        ShowNumbered(13, 1, true);
      } else {
        nameDialogFromList_ = false;
        if (!Offered(nullptr, "ShowNewPlayerDialog 0")) ShowNewPlayerDialog(false);
      }
      return true;
    case 31:
      ChangeNodeFlags(backdrops_[0], kFlagRender, false);
      pendingAction_ = 34;
      HideNumbered(13, 1, true);
      return true;
    case 34:
      if (!Offered(nullptr, "ShowOptionsDialog 28")) ShowOptionsDialog(GetDialog(28));
      pendingAction_ = 1;
      HideNumbered(20, 4, true);
      return true;
    case 35:
      pendingAction_ = 36;
      HideNumbered(28, 4, true);
      return true;
    case 36:
      ChangeNodeFlags(backdrops_[0], kFlagRender, false);
      if (!Offered(nullptr, "ApplyVolumes")) {
        ApplyMusicVolume();
        ApplySoundVolume();
      }
      HideNumbered(13, 0, false);
      return true;
    case 38:
      HideNumbered(28, 0, false);
      return true;
    case 39:
      pendingAction_ = 9;
      return true;
    case 62:
    case 63:
      if (playersListBox_ && !Offered(nullptr, "MoveSelection %d", id == 62 ? 3 : 2)) {
        playersListBox_->MoveSelection(id == 62 ? 3 : 2);
      }
      return true;
    case 65:
      ShowNumbered(20, 1, false);
      return true;
    case 70:
      pendingAction_ = 10;
      HideNumbered(33, 4, true);
      return true;
    case 71:
      pendingAction_ = 4;
      HideNumbered(20, 4, true);
      return true;
    case 80:
      // Code 7 asks first with the leave-scene dialog, unless the player
      // told it not to.
      pendingAction_ = !profile_ || profile_->GetAskToLeave() ? 11 : 7;
      HideNumbered(20, 4, true);
      return true;
    case 81:
      pendingAction_ = 8;
      HideNumbered(33, 4, true);
      return true;
    case 100:
      ChangeNodeFlags(eyeSpyArea_, kFlagsShown, false);
      pendingAction_ = 22;
      FadeWithActions(0.0f, 1.0f);
      return true;
    case 150:
      if (rememberedLevel_ == 75) return true;
      firstMapVisit_ = false;
      if (profile_) profile_->SetFirstTimeMap(false);
      Confirm(150);
      if (!Offered(nullptr, "FadeOutMusic")) FadeOutMusic();
      return true;
    case 151:
      if (profile_) {
        Confirm(159);
      } else {
        nameDialogFromList_ = false;
        ChangeNodeFlags(mainMenu_, kFlagsLive, false);
        if (!Offered(nullptr, "ShowNewPlayerDialog 0")) ShowNewPlayerDialog(false);
      }
      return true;
    case 152:
      Confirm(160);
      return true;
    case 153:
      return true;
    case 154:
      ShowNumbered(33, 1, false);
      return true;
    default:
      return false;
  }
}

void Game::OnPauseClicked() {
  if (!Offered(nullptr, "Pause")) Pause();
}

void Game::OnUnpauseClicked() {
  if (!Offered(nullptr, "Resume")) Resume();
}

void Game::OnBriefingClicked() {
  if (!Offered(nullptr, "OnMissionDialogClosed")) OnMissionDialogClosed();
}

void Game::OnVolumeMoved(bool music, int volume) {
  if (Offered(nullptr, music ? "SetMusicVolume %d" : "SetSoundVolume %d", volume)) return;
  if (music) {
    SetMusicVolume(volume);
  } else {
    SetSoundVolume(volume);
  }
}
