// Screen modes and their enter handlers, the main menu's player name and
// faders, the new-player name checks, and the pending actions run when a
// transition completes.
#include <cstring>

#include "framework/controls/Button.h"
#include "framework/controls/CheckBox.h"
#include "framework/controls/Dialog.h"
#include "framework/controls/Frame.h"
#include "framework/controls/Image.h"
#include "framework/core/Container.h"
#include "framework/core/Control.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/elements/Clock.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/FinaleLevel.h"
#include "game/elements/JswGame.h"
#include "game/elements/LeaveDialog.h"
#include "game/elements/LeaveEyeSpy.h"
#include "game/elements/Level.h"
#include "game/elements/MainMenu.h"
#include "game/elements/Map.h"
#include "game/elements/MatchBoard.h"
#include "game/elements/MatchGame.h"
#include "game/elements/Pda.h"
#include "game/elements/PlayerOnList.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/Score.h"
#include "game/elements/ScreenFader.h"

namespace {

// Seconds the screen stays black before an enter handler's fade-in.
const float kEnterDelay = 0.9f;

// Changes the render flag alone, so a node hidden this way keeps its other flags, unlike with
// SetShown. A null node is ignored, which lets callers pass members without testing them.
void Show(Node* node, bool on) {
  if (node) node->SetFlag(kFlagRender, on);
}

// Hide-and-freeze (false) or show-and-unfreeze (true).
void SetShown(Node* node, bool on) {
  if (node) node->SetFlag(kFlagsShown, on);
}

// Freeze (false) or unfreeze (true): the node stays drawn.
void SetLive(Node* node, bool on) {
  if (node) node->SetFlag(kFlagsLive, on);
}

// The type test comes before the cast because ModeRoot hands out plain Node pointers.
void InvalidateControl(Node* node) {
  if (node && node->IsA(kTypeControl)) static_cast<Control*>(node)->Invalidate();
}

// Passes null through, so the result can go straight into SetShown for a dialog that does not
// exist.
Node* OverlayOf(Dialog* dialog) { return dialog ? dialog->GetOverlay() : nullptr; }

void SetScoreTotal(Pda* panel, int total) {
  if (panel && panel->GetScore()) panel->GetScore()->SetTotal(total);
}

void PlaceControl(Control* control, int x, int y) {
  if (control) control->SetPosition(x, y);
}

// Profile file names the game itself uses: a player of that name would
// overwrite them.
bool IsReservedName(const std::string& name) {
  // Entries must be in lower case: only the player's letters are folded before the comparison.
  static const char* const kReserved[] = {"players", "highscore"};
  for (const char* reserved : kReserved) {
    // The length test comes first, so the loop below cannot read past the end of the reserved
    // word. "Players" has seven letters and goes on to match; "players2" is skipped here.
    if (name.size() != std::strlen(reserved)) continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i) {
      char c = name[i];
      // Folds ASCII letters only, so the result does not depend on the process locale.
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      same = c == reserved[i];
    }
    if (same) return true;
  }
  return false;
}

// Removes spaces at both ends and keeps those inside. For "  Ann B " first is 2 and last is 6, so
// five characters, "Ann B", are returned. Tabs are not treated as blanks.
std::string StripBlanks(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  // Without this return an empty or all-space text would pass npos to substr, which throws.
  if (first == std::string::npos) return std::string();
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

// ---- screen modes ------------------------------------------------------------

Node* Game::ModeRoot(int mode) const {
  // The result is null for kModeNone and for a screen whose member is null, so callers test it
  // before use.
  switch (mode) {
    case kModeMainMenu: return mainMenu_;
    case kModeMap: return map_;
    case kModeEyeSpy: return eyeSpyArea_;
    case kModeMatchGame: return matchGame_;
    case kModeJigsaw: return jswGame_;
    case kModeFinalLevel: return finaleLevel_;
    default: return nullptr;
  }
}

// Leaves the old screen, saves what that change of screen calls for, runs the new screen's enter
// handler and only then shows its root. The steps depend on both the old and the new mode, so a
// new mode needs a look at the save and music rules as well as at the two switches.
void Game::SetMode(int mode) {
  // Asking for the current mode does nothing, so no enter handler or fade runs twice. The range
  // test relies on the mode constants running from kModeMainMenu to kModeFinalLevel.
  if (mode == mode_ || mode < kModeMainMenu || mode > kModeFinalLevel) return;
  const int old = mode_;
  root_.InvalidateAll();
  // The match game and the jigsaw draw the frozen map behind themselves, and this ends that. When
  // the map is the new mode, its flags are set again further down.
  if ((old == kModeMatchGame || old == kModeJigsaw) && map_) map_->ClearFlag(kFlagRender);
  if (Node* oldRoot = ModeRoot(old)) {
    InvalidateControl(oldRoot);
    oldRoot->ClearFlag(kFlagsShown);
  }

  if (mode == kModeMainMenu) {
    // Runs before SaveProgress, so the scene's unfound items are already in the profile when
    // SaveAll is called.
    if (old == kModeEyeSpy) StoreSceneItems();
    if (old != kModeNone) {
      SaveProgress();
    }
    // The map may already be playing music kind 1, and then it carries on without a restart. From
    // other screens the music is started anew, while the first entry from kModeNone starts none
    // here.
    if (old == kModeMap) {
      if (musicKind_ != 1) PlayMusicFor(1);
    } else if (old != kModeNone) {
      PlayMusicFor(1);
    }
  } else if (mode == kModeMap) {
    if (old == kModeEyeSpy) StoreSceneItems();
    if (old == kModeEyeSpy || old == kModeMatchGame) {
      SaveProgress();
    }
    // Coming from the main menu the current music stays, except in the finale stage with the
    // puzzle completed, which switches to kind 3.
    if (old == kModeMainMenu) {
      if (finaleStage_ && profile_ && profile_->IsPuzzleCompleted()) PlayMusicFor(3);
    } else {
      PlayMusicFor(1);
    }
    // The side panel's total is the source for the stored score on each entry to the map. Code
    // that resets the score before going to the map must therefore clear the panel too, or the old
    // total is written back here.
    if (sidePanel_ && profile_ && sidePanel_->GetScore()) {
      int total = sidePanel_->GetScore()->GetTotal();
      if (unlimitedMode_) {
        profile_->SetUnlimitedScore(total);
      } else {
        profile_->SetLevelScore(total);
      }
    }
  }

  switch (mode) {
    case kModeMainMenu: EnterMainMenu(); break;
    case kModeMap: EnterMap(); break;
    case kModeEyeSpy: EnterEyeSpy(); break;
    case kModeMatchGame: EnterMatchGame(); break;
    case kModeJigsaw: EnterJigsaw(); break;
    case kModeFinalLevel: EnterFinale(); break;
    default: break;
  }
  // Comes after the enter handler, so the handler prepares its screen while the root is still
  // hidden.
  if (Node* newRoot = ModeRoot(mode)) {
    newRoot->SetFlag(kFlagsShown, true);
    InvalidateControl(newRoot);
  }
  root_.InvalidateAll();
  // Stored last: while the enter handler runs, mode_ still names the screen being left.
  mode_ = mode;
}

void Game::SaveProgress() {
  ++saveRequests_;
  SaveAll();
  StoreSetsInScene();
}

// Saves the names still to be found under the scene and the play mode. EnterEyeSpy reads the same
// list back and takes an empty one to mean that the scene is finished.
void Game::StoreSceneItems() {
  if (!profile_ || !eyeSpyArea_) return;
  eyeSpyArea_->CollectAll();
  profile_->SetSceneItems(eyeSpyArea_->GetSceneName(), eyeSpyArea_->GetUnfoundItemNames(),
                          unlimitedMode_);
}

// Sets the delay even when there is no fader. The command is handed over before Start; with
// withCommand false the fader's command is not touched.
void Game::FadeInStep(bool withCommand, int command) {
  delay_ = kEnterDelay;
  if (!screenFader_) return;
  if (withCommand) screenFader_->SetCommand(command);
  screenFader_->SetMode(ScreenFader::kFromBlack);
  screenFader_->Start(true);
}

// Twenty keys or a replayed game unlock it: 19 keys give false, 20 give true. ShowUnlockLabels
// tests the opposite with its own limit of 20, so the two numbers must change together.
bool Game::IsUnlimitedUnlocked() const {
  return profile_ && (profile_->IsGameReplayed() || profile_->GetKeys() > 19);
}

// Labels 7 and 8 exclude each other. Without a profile both stay as they were.
void Game::ShowUnlockLabels() {
  if (!sidePanel_ || !profile_) return;
  bool locked = !profile_->IsGameReplayed() && profile_->GetKeys() < 20;
  sidePanel_->ShowLabel(7, !locked);
  sidePanel_->ShowLabel(8, locked);
}

void Game::EnterMainMenu() {
  if (!mainMenu_) return;
  FadeInStep(false, 0);
  if (sidePanelOpen_) {
    if (Node* overlay = OverlayOf(dialogs_[44])) {
      SetShown(overlay, false);
      SetLive(sidePanel_, true);
    }
  }
  UpdateMainMenuFaders();
  if (profile_) {
    bool unlocked = IsUnlimitedUnlocked();
    // Image 4 and button 0 belong to the locked state and button 1 to the unlocked one, so exactly
    // one of the two buttons is on.
    mainMenu_->ShowImage(4, !unlocked);
    mainMenu_->ShowButton(1, unlocked);
    mainMenu_->ShowButton(0, !unlocked);
  }
  Show(linkImage_, true);
}

void Game::EnterMap() {
  if (!map_) return;
  SetHudInputBlocked(false);
  delay_ = kEnterDelay;
  // Pending action 39 sets this flag just before SetMode, and the map then appears without a fade
  // from black. The flag is cleared below, so it covers one entry only.
  if (!cameFromMatchGame_) {
    bool withCommand = true;
    int command = 0;
    // The first state that holds picks the fader's command, so the order of the tests is the
    // priority. firstMapVisit_ and levelAdvanced_ are used up by the entry that reports them; the
    // other states stay set. If both are true, this entry sends 312 and levelAdvanced_ waits for a
    // later one.
    if (firstMapVisit_) {
      command = 312;
      firstMapVisit_ = false;
    } else if (matchGameNext_) {
      command = 299;
    } else if (levelAdvanced_) {
      command = 317;
      levelAdvanced_ = false;
    } else if (levelSetFinished_) {
      command = unlimitedMode_ ? 319 : 318;
    } else if (unlimitedMode_) {
      command = 319;
    } else {
      withCommand = false;
    }
    FadeInStep(withCommand, command);
  }
  cameFromMatchGame_ = false;

  // Brings the map's count for the scene last played up to date. In unlimited mode it is worked
  // out from the current level, otherwise it comes from the profile.
  if (eyeSpyArea_ && profile_ && currentLevel_) {
    const std::string& scene = eyeSpyArea_->GetSceneName();
    if (unlimitedMode_) {
      map_->UpdateSceneCount(currentLevel_, scene);
    } else {
      map_->SetSceneCount(scene, profile_->GetSceneItemCount(scene));
    }
  }
  if (!sidePanel_) return;
  Pda* panel = sidePanel_;
  panel->EnableButton(0, false);
  panel->EnableButton(1, false);
  if (unlimitedMode_) {
    for (int button : {2, 3, 5, 4}) panel->ShowButton(button, false);
  } else {
    panel->ShowButton(2, allObjectsFound_);
    panel->ShowButton(5, false);
    panel->ShowButton(4, false);
    panel->ShowButton(3, profile_ && profile_->IsPuzzleCompleted());
  }
  ShowUnlockLabels();
  // Three layouts of the side panel: unlimited, ordinary level and finale. The first two move the
  // score and the clock; the finale leaves them where the previous layout put them.
  if (unlimitedMode_) {
    panel->ShowText(1);
    for (int label : {10, 16}) panel->ShowLabel(label, true);
    for (int label : {1, 0, 9, 11, 17}) panel->ShowLabel(label, false);
    PlaceControl(panel->GetScore(), 50, 38);
    PlaceControl(panel->GetClock(), 50, 27);
  } else if (!levelSetFinished_ && !finaleStage_) {
    panel->ShowText(0);
    for (int label : {1, 0, 17}) panel->ShowLabel(label, true);
    for (int label : {9, 10, 11, 16}) panel->ShowLabel(label, false);
    PlaceControl(panel->GetScore(), 61, 38);
    PlaceControl(panel->GetClock(), 62, 27);
  } else {
    panel->ShowLabel(9, true);
    for (int label : {0, 10, 11}) panel->ShowLabel(label, false);
  }
}

void Game::EnterEyeSpy() {
  if (!eyeSpyArea_ || !profile_) return;
  FadeOutMusic();
  PlayMusicFor(2);

  // Child 0 of the area is taken to be the button panel. DisableSceneButtons relies on the same
  // order of children.
  Control* panel = eyeSpyArea_->GetChildCount() > 0 ? eyeSpyArea_->GetChild(0) : nullptr;
  bool panelHasLabel = false;
  if (panel) {
    panel->SetFlag(kFlagsShown, true);
    if (panel->IsA(kTypeContainer)) {
      Container* buttons = static_cast<Container*>(panel);
      for (int32_t i = 0; i < buttons->GetChildCount(); ++i) {
        Control* child = buttons->GetChild(i);
        if (!child) continue;
        if (child->IsA(kTypeButton)) {
          Button* button = static_cast<Button*>(child);
          // Clears any state left from the last visit, but a disabled button stays disabled.
          if (button->GetState() != Button::kDisabled) button->SetState(Button::kNormal);
        }
        if (child->IsA(kTypeLabel)) panelHasLabel = true;
      }
    }
  }

  eyeSpyArea_->SetState(EyeSpyArea::kStateNotStarted);
  eyeSpyArea_->ApplyFoundRecords();
  // A copy rather than a reference, so the key stays the same whatever the calls on the area do to
  // its name.
  const std::string scene = eyeSpyArea_->GetSceneName();
  // A scene is in one of three states: stored with nothing left (finished), stored with items left
  // (their order is restored), or not stored yet. A new scene gets its list started and stored at
  // once, so the next visit finds it.
  if (profile_->HasScene(scene, unlimitedMode_)) {
    PlayerProfile::TextList items = profile_->GetSceneItems(scene, unlimitedMode_);
    if (items.GetCount() == 0) {
      // The scene was finished on an earlier visit.
      if (unlimitedMode_ && currentLevel_) {
        int left = currentLevel_->GetSetsLeftByName(scene);
        if (left > 0) {
          profile_->SetPickedObjects(profile_->GetPickedObjects() - left);
          currentLevel_->SubtractSetsLeft(scene, left);
        }
      }
      // Forces command 164 below for a finished scene, even if the panel has a label.
      panelHasLabel = false;
    } else {
      eyeSpyArea_->SetItemOrder(items);
    }
  } else {
    eyeSpyArea_->StartItemList();
    eyeSpyArea_->Reset();
    profile_->SetSceneItems(scene, eyeSpyArea_->GetUnfoundItemNames(), unlimitedMode_);
  }
  FadeInStep(true, panelHasLabel ? 163 : 164);
  UpdateButtonHover(panel);

  if (!sidePanel_) return;
  Pda* side = sidePanel_;
  side->EnableButton(0, true);
  side->EnableButton(1, true);
  side->ShowButton(2, allObjectsFound_);
  side->ShowSmallKey(keyPicture_);
  if (unlimitedMode_) {
    side->ShowText(7);
    side->SetLabelText(12, eyeSpyArea_->GetSceneTitle(), false);
    if (currentLevel_) {
      char count[16];
      // Read after the subtraction above, so the label shows the reduced count. Sixteen bytes hold
      // any 32-bit number with its sign and terminator.
      std::snprintf(count, sizeof count, "%d", currentLevel_->GetSetsLeftByName(scene));
      side->SetLabelText(11, count, true);
    }
    for (int label : {1, 0, 9}) side->ShowLabel(label, false);
    for (int label : {11, 12, 10}) side->ShowLabel(label, true);
  } else {
    side->ShowText(6);
    for (int label : {1, 0}) side->ShowLabel(label, true);
    for (int label : {11, 12, 10, 9}) side->ShowLabel(label, false);
  }
}

void Game::EnterMatchGame() {
  if (!matchBoard_) return;
  // Draws the map as a still background. SetMode has just hidden it if it was the old screen, so
  // the render flag has to be set again here; SetMode clears it on the way out.
  if (map_) {
    map_->SetFlag(kFlagRender, true);
    map_->ClearFlag(kFlagsLive);
  }
  matchBoard_->Shuffle();
  PlayMusicFor(3);
  if (!sidePanel_) return;
  sidePanel_->EnableButton(0, false);
  sidePanel_->EnableButton(1, false);
  sidePanel_->ShowButton(2, false);
  int rule = matchBoard_->GetMatchType();
  // Rules 0 to 3 map to texts 2 to 5, so rule 3 shows text 5. For a value outside that range the
  // panel keeps its previous text.
  if (rule >= 0 && rule <= 3) sidePanel_->ShowText(2 + rule);
  sidePanel_->ShowLabel(1, false);
}

void Game::EnterJigsaw() {
  if (map_) {
    map_->SetFlag(kFlagRender, true);
    map_->ClearFlag(kFlagsLive);
  }
  PlayMusicFor(3);
  if (!sidePanel_) return;
  sidePanel_->EnableButton(0, false);
  sidePanel_->EnableButton(1, false);
  sidePanel_->ShowButton(2, false);
  sidePanel_->ShowText(8);
  sidePanel_->ShowLabel(9, true);
  for (int label : {0, 1, 10, 11}) sidePanel_->ShowLabel(label, false);
  ShowUnlockLabels();
}

void Game::EnterFinale() {
  SetShown(OverlayOf(dialogs_[45]), false);
  // Done on each entry, so the final level does not resume from the state it was left in.
  if (finaleLevel_) finaleLevel_->Reset();
  if (!sidePanel_) return;
  sidePanel_->EnableButton(0, false);
  sidePanel_->EnableButton(1, false);
  sidePanel_->ShowButton(2, false);
  sidePanel_->ShowButton(3, true);
  sidePanel_->ShowText(9);
  sidePanel_->ShowLabel(1, false);
}

void Game::ShowMainMenuPlayer() {
  if (!mainMenu_) return;
  // With a profile only the name is set here, and the faders are left to UpdateMainMenuFaders.
  // That method returns early without a profile, so the lines below set the faders themselves, to
  // the same picture as for a first-time player with unlimited mode locked.
  if (profile_) {
    mainMenu_->SetPlayerName(profile_->GetUserName());
    return;
  }
  mainMenu_->SetPlayerName(std::string());
  mainMenu_->ShowFader(0, true);
  mainMenu_->ShowFader(2, true);
  mainMenu_->ShowFader(1, false);
  mainMenu_->ShowFader(3, false);
}

// The faders work in pairs, 0 with 1 and 2 with 3, and one of each pair is on at a time.
void Game::UpdateMainMenuFaders() {
  if (!mainMenu_ || !profile_) return;
  bool firstTime = profile_->IsFirstTimeMap();
  mainMenu_->ShowFader(0, firstTime);
  mainMenu_->ShowFader(1, !firstTime);
  bool unlocked = IsUnlimitedUnlocked();
  mainMenu_->ShowFader(3, unlocked);
  mainMenu_->ShowFader(2, !unlocked);
}

// ---- new-player name checks --------------------------------------------------

bool Game::IsPlayerNameFree(const std::string& name) {
  // The checks use the stripped text, so " Ann " clashes with an existing "Ann". A blank name is
  // not refused as such here; IsBlankName is the test for that.
  const std::string stripped = StripBlanks(name);
  // The profile file is the name plus ".qve": the game's own files must not
  // be taken, and a leading "@" would be read back as a string key.
  if (IsReservedName(stripped) || (!stripped.empty() && stripped[0] == '@')) return false;
  for (int32_t i = 0; i < players_.GetCount(); ++i) {
    if (players_[i] && players_[i]->GetName() == stripped) return false;
  }
  return true;
}

bool Game::IsBlankName(const std::string& text) {
  // True exactly when StripBlanks would return an empty string, so an empty text counts as blank
  // too.
  return text.find_first_not_of(' ') == std::string::npos;
}

// ---- pending actions ---------------------------------------------------------

void Game::OnTransitionDone(void* argument) {
  // The argument must be the Game pointer itself, since it is cast back from void* unchecked; the
  // calls in RunPendingAction pass this.
  if (!argument) return;
  Game* game = static_cast<Game*>(argument);
  // The code stays: an entry that starts a new fade stores the next one.
  game->RunPendingAction(game->pendingAction_);
}

// The code arrives by value, so an entry may overwrite pendingAction_ while it runs. An entry that
// starts a transition ending in OnTransitionDone must first store the code to run next, or 0 for
// nothing; otherwise the same entry would run again at the end. Chains such as 11 to 18, 40 to 41
// and 56 to 57 are built this way.
void Game::RunPendingAction(int code) {
  switch (code) {
    case 1:
      SetActiveScreenFlags(kFlagsLive, false);
      ShowDialog(dialogs_[28], 4);
      break;
    case 2:
      ShowDialog(dialogs_[20], 4);
      break;
    case 5: {
      SetActiveScreenFlags(kFlagsLive, false);
      Show(backdrops_[1], true);
      Dialog* help = nullptr;
      // The help dialog depends on the screen, and on the map and in a scene also on the play
      // mode: unlimited wins over the finale stage, which wins over the ordinary help. On other
      // screens help stays null.
      if (mode_ == kModeMap || mode_ == kModeEyeSpy) {
        help = unlimitedMode_ ? dialogs_[25] : finaleStage_ ? dialogs_[65] : dialogs_[22];
      } else if (mode_ == kModeMatchGame) {
        help = dialogs_[24];
      } else if (mode_ == kModeJigsaw || mode_ == kModeFinalLevel) {
        help = dialogs_[65];
      }
      ShowDialog(help, 0);
      break;
    }
    case 7: {
      Node* overlay = OverlayOf(leaveSceneDialog_);
      // The check box is cleared each time, so a tick from an earlier showing is not carried over.
      if (CheckBox* dontAsk = FindNth<CheckBox>(overlay, 0)) dontAsk->SetState(0);
      SetActiveScreenFlags(kFlagsLive, false);
      ShowDialog(leaveSceneDialog_, 4);
      break;
    }
    case 8:
      if (dialogs_[33]) SetLive(dialogs_[33]->GetUnderlay(), false);
      ShowDialog(dialogs_[0], 4);
      break;
    case 9:
      ShowDialog(dialogs_[33], 4);
      break;
    case 11:
      pendingAction_ = 18;
      Fade(0.5f, 1.0f, OnTransitionDone, this);
      // The map's music is spared because SetMode, going from the map to the main menu, lets music
      // kind 1 play on.
      if (mode_ != kModeMap) FadeOutMusic();
      break;
    case 16:
      Show(backdrops_[0], true);
      break;
    case 18:
      SetMode(kModeMainMenu);
      break;
    case 24:
      sidePanelOpen_ = false;
      break;
    case 25:
      dialogState_ = kDialogNone;
      break;
    case 26:
      introFlag_ = false;
      EndIntro();
      break;
    case 27:
      introFlag_ = true;
      EndLogo3();
      break;
    case 29:
      ShowVersion();
      break;
    case 30:
      LoadEnvironment();
      EndLogo0();
      break;
    case 31:
      ShowLogo1();
      break;
    case 32:
      EndLogo1();
      break;
    case 33:
      ShowLogo3();
      break;
    case 66:
      ShowLogo2();
      break;
    case 67:
      EndLogo2();
      break;
    case 34:
      ReadOptionsDialog(dialogs_[13]);
      break;
    case 35:
      // Zero falls through to the default entry when the transition ends. If 35 stayed stored, the
      // end of the transition would start the same transition again.
      pendingAction_ = 0;
      SetMode(kModeFinalLevel);
      StartElementTransition(finaleLevel_, 0.0f, 1.0f, 4,
                             OnTransitionDone, this, true, 0.2f);
      break;
    case 36:
      ReadOptionsDialog(dialogs_[28]);
      ShowDialog(dialogs_[20], 4);
      break;
    case 37:
      SetShown(map_, false);
      FadeFromBlack(nullptr, nullptr);
      break;
    case 38:
      pendingAction_ = 0;
      // The board is loaded before SetMode because EnterMatchGame shuffles it and reads its match
      // type.
      LoadLevelMatchBoard();
      SetMode(kModeMatchGame);
      StartElementTransition(matchGame_, 0.0f, 1.0f, 0,
                             OnTransitionDone, this, true, 0.2f);
      break;
    case 39:
      pendingAction_ = 0;
      // Must be set before SetMode, since EnterMap reads and clears it during that call.
      cameFromMatchGame_ = true;
      SetMode(kModeMap);
      break;
    case 40:
      Show(backdrops_[2], false);
      AdvanceLevel();
      pendingAction_ = 41;
      // Tested after AdvanceLevel so that it reflects the new level. A finished set starts the
      // finale stage; otherwise levelAdvanced_ makes EnterMap send command 317. Either way action
      // 41 opens the map after the fade.
      if (levelSetFinished_) {
        SetFinaleClock();
        finaleStage_ = true;
        if (map_) map_->ShowSceneButtons(false);
      } else {
        levelAdvanced_ = true;
      }
      Fade(0.75f, 1.0f, OnTransitionDone, this);
      break;
    case 41:
      SetMode(kModeMap);
      break;
    case 42:
      // Action 50 shows dialog 47 and freezes the puzzle once it has finished appearing.
      pendingAction_ = 50;
      LoadPuzzle("puzzlegame.qvl");
      SetMode(kModeJigsaw);
      StartElementTransition(jswGame_, 0.0f, 1.0f, 0,
                             OnTransitionDone, this, true, 0.2f);
      break;
    case 43:
      if (finaleLevel_) finaleLevel_->SetState(3);
      break;
    case 44:
      SetClockPaused(false);
      SetShown(OverlayOf(dialogs_[45]), false);
      SetMode(kModeMainMenu);
      break;
    case 45:
      OnCommand(299);
      break;
    case 46:
      OnCommand(326);
      break;
    case 47:
      Show(jswGame_, false);
      // Freezes the side panel under the dialog; action 63 is the counterpart that makes it live
      // again.
      if (sidePanelOpen_) SetLive(sidePanel_, false);
      ShowDialog(dialogs_[62], 0);
      break;
    case 48:
      SetHudInputBlocked(false);
      OnCommand(301);
      break;
    case 50:
      ShowDialog(dialogs_[47], 0);
      SetLive(jswGame_, false);
      break;
    case 51:
      OnTimeUpClosed();
      break;
    case 52:
      // The mode changes before the restart on purpose. Leaving a scene stores its unfound items
      // in the profile, and the restart then clears them; in the reverse order the old scene would
      // be stored again after the clearing.
      SetMode(kModeMap);
      RestartLevelAfterTimeUp();
      StartLevel(false);
      break;
    case 53:
      // Action 58 releases the clock, so it stays held until the transition of dialog 51 is over.
      pendingAction_ = 58;
      ShowDialog(dialogs_[51], 0, OnTransitionDone, this);
      break;
    case 54:
      OnCommand(307);
      break;
    case 55:
      delay_ = 4.5f;
      HideDialog(dialogs_[59], 0);
      break;
    case 56:
      delay_ = 3.0f;
      // Dialog 56 opens through action 57, after dialog 58 has finished hiding.
      pendingAction_ = 57;
      HideDialog(dialogs_[58], 0, OnTransitionDone, this);
      break;
    case 57:
      ShowDialog(dialogs_[56], 0);
      break;
    case 58:
      clockHeld_ = false;
      SetClockPaused(false);
      break;
    case 59:
      SetLive(finaleLevel_, true);
      SetLive(sidePanel_, true);
      break;
    case 60:
      sceneCompletePending_ = false;
      sceneCompleteAllowed_ = true;
      ShowSceneCompleteDialog();
      break;
    case 61:
      Show(backdrops_[2], true);
      if (map_) map_->SetRevealState(1);
      break;
    case 62:
      Show(backdrops_[2], false);
      SetShown(OverlayOf(dialogs_[67]), false);
      unlimitedFinished_ = true;
      SetMode(kModeMainMenu);
      break;
    case 63:
      if (sidePanelOpen_) SetLive(sidePanel_, true);
      break;
    case 64:
      if (matchGame_) matchGame_->HideOkButton();
      break;
    default:
      // 4, 10, 13, 15, 22 and every code never stored: nothing.
      break;
  }
}

// Drops the stored scenes, the area's scene name and the found records for the profile's clues. It
// does not begin the level: both callers follow it with StartLevel(false).
void Game::RestartLevelAfterTimeUp() {
  if (profile_) profile_->ClearScenes(false);
  if (eyeSpyArea_) {
    eyeSpyArea_->SetSceneName(std::string());
    if (profile_) eyeSpyArea_->RemoveFoundRecordsOfLevel(profile_->GetClues());
  }
}

// Handles three situations: the map in the finale stage, the map in an ordinary level, and any
// other screen. The map cases restart in place; the others restart around a fade that ends on the
// map.
void Game::OnTimeUpClosed() {
  if (mode_ == kModeMap && finaleStage_) {
    SetScoreTotal(sidePanel_, 0);
    if (profile_) profile_->SetLevelScore(0);
    if (sidePanelOpen_) {
      // Cleared before SetActiveScreenFlags below, which would otherwise change the side panel's
      // flags along with the map's.
      sidePanelOpen_ = false;
      SetShown(OverlayOf(dialogs_[44]), false);
      SetLive(sidePanel_, true);
    }
    RestartFinaleStage();
    SetActiveScreenFlags(kFlagsShown, true);
    SetLive(map_, false);
    if (sidePanel_) {
      sidePanel_->ShowText(8);
      sidePanel_->ShowButton(2, false);
      sidePanel_->ShowButton(3, false);
    }
    ShowDialog(dialogs_[46], 0);
  } else if (mode_ == kModeMap) {
    RestartLevelAfterTimeUp();
    if (profile_) profile_->SetLevelScore(0);
    SetScoreTotal(sidePanel_, 0);
    StartLevel(false);
    SetActiveScreenFlags(kFlagsShown, true);
  } else {
    // The panel's total is cleared as well as the profile's score, because SetMode copies the
    // panel back into the profile when the map opens.
    SetScoreTotal(sidePanel_, 0);
    if (profile_) profile_->SetLevelScore(0);
    if (screenFader_) {
      // An ordinary level is restarted by action 52 after the fade. The finale stage is restarted
      // right here, so its action 41 only has to open the map.
      if (!finaleStage_) {
        pendingAction_ = 52;
      } else {
        if (sidePanelOpen_) {
          sidePanelOpen_ = false;
          SetShown(OverlayOf(dialogs_[44]), false);
        }
        SetLive(sidePanel_, true);
        RestartFinaleStage();
        pendingAction_ = 41;
      }
      Fade(0.75f, 1.0f, OnTransitionDone, this);
    }
  }
  // The next time-up is reported again.
  timeUpShown_ = false;
}

void Game::SetActiveScreenFlags(uint32_t mask, bool on) {
  const int32_t queued = dialogQueue_.GetCount();
  if (dialogBusy_ && queued > 0) {
    // Applied when the queued dialog is started.
    DialogRequest& last = dialogQueue_[queued - 1];
    // A request holds one mask and one value, so another call while it is still last in the queue
    // replaces the first instead of adding to it.
    last.deferredMask = mask;
    last.deferredOn = on;
    last.hasFlags = true;
    return;
  }
  if (sidePanelOpen_ && sidePanel_) sidePanel_->SetFlag(mask, on);
  // Uses mode_, so inside SetMode's enter handlers this would still reach the old screen.
  if (Node* screen = ModeRoot(mode_)) screen->SetFlag(mask, on);
}

void Game::ResetActiveScreenButtons() { ResetContainerButtons(ModeRoot(mode_)); }

// Looks at direct children only. Disabled buttons return to normal too, unlike in EnterEyeSpy,
// which leaves them disabled.
void Game::ResetContainerButtons(Node* node) {
  if (!node || !node->IsA(kTypeContainer)) return;
  Container* container = static_cast<Container*>(node);
  for (int32_t i = 0; i < container->GetChildCount(); ++i) {
    Control* child = container->GetChild(i);
    if (!child || !child->IsA(kTypeButton)) continue;
    Button* button = static_cast<Button*>(child);
    if (button->GetState() != Button::kNormal) button->SetState(Button::kNormal);
  }
}

void Game::DisableSceneButtons(bool disabled) {
  if (!eyeSpyArea_ || eyeSpyArea_->GetChildCount() == 0) return;
  Control* panel = eyeSpyArea_->GetChild(0);
  if (!panel || !panel->IsA(kTypeContainer)) return;
  Container* buttons = static_cast<Container*>(panel);
  for (int32_t i = 0; i < buttons->GetChildCount(); ++i) {
    Control* child = buttons->GetChild(i);
    if (child && child->IsA(kTypeButton)) {
      // Enabling sets each button to normal without regard to its state before it was disabled.
      static_cast<Button*>(child)->SetState(disabled ? Button::kDisabled : Button::kNormal);
    }
  }
}
