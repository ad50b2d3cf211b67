// The help pages, scene dialogs, play, levels and the level flow's dialogs
// of the command dispatcher, and the confirmed commands the screen fader
// hands over when its fade to black ends.
#include "framework/controls/CheckBox.h"
#include "framework/core/Container.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/EyeSpyPlaylist.h"
#include "game/elements/FinaleLevel.h"
#include "game/elements/HScoreTable.h"
#include "game/elements/JswGame.h"
#include "game/elements/JswTray.h"
#include "game/elements/LeaveDialog.h"
#include "game/elements/LeaveEyeSpy.h"
#include "game/elements/MainMenu.h"
#include "game/elements/Map.h"
#include "game/elements/MatchGame.h"
#include "game/elements/Pda.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/ScreenFader.h"

// Returns true for each id this method knows and false otherwise, so the caller can tell whether
// the id was taken. Where a dialog or fade must be followed by another step, pendingAction_ is set
// first and a callback is requested with the last argument; that completion then acts on the code.
bool Game::OnHelpCommand(int id) {
  if (id >= 201 && id <= 204) {
    // The four ids map in order onto dialogs 9 to 12: id 203 gives 9 + 203 - 201 = 11.
    SetCommandFlags(backdrops_[0], kFlagRender, false);
    HideCommandDialog(9 + id - 201, 0, false);
    return true;
  }
  if ((id >= 205 && id <= 208) || (id >= 210 && id <= 213)) {
    // Back to the game menu (code 2).
    SetCommandFlags(backdrops_[1], kFlagRender, false);
    pendingAction_ = 2;
    // Two id ranges share one path but not one dialog range: 207 gives 22 + 207 - 205 = 24, while
    // 212 gives 63 + 212 - 210 = 65. Id 209 lies between the ranges and is left to the switch
    // below.
    HideCommandDialog(id <= 208 ? 22 + id - 205 : 63 + id - 210, 4, true);
    return true;
  }
  switch (id) {
    case 200:
      pendingAction_ = 16;
      ShowCommandDialog(9, 1, true);
      return true;
    case 209:
      pendingAction_ = 5;
      HideCommandDialog(20, 4, true);
      return true;
    // Has the same effect as 204, which also works out to dialog 12.
    case 214:
      SetCommandFlags(backdrops_[0], kFlagRender, false);
      HideCommandDialog(12, 0, false);
      return true;
    // Undoes command 310: what that one switched off before opening dialog 20 is switched on again
    // here. A change to the flags in one of the two must be mirrored in the other.
    case 215: {
      if (mode_ == kModeEyeSpy) {
        if (eyeSpyArea_) SetCommandFlags(FindFirst<EyeSpyPlaylist>(eyeSpyArea_), kFlagRender, true);
      } else if (sidePanelOpen_) {
        SetCommandFlags(sidePanel_, kFlagsLive, true);
      }
      HideCommandDialog(20, 0, false);
      // When OfferedToProbe returns true the real call is skipped, so the text given to it has to
      // describe exactly the call that follows.
      if (!OfferedToProbe(nullptr, "SetActiveScreenFlags 10 1")) SetActiveScreenFlags(kFlagsLive, true);
      Node* panel = eyeSpyArea_ ? eyeSpyArea_->GetChild(0) : nullptr;
      // The screen's flags have just changed without the pointer moving, so the hover state of the
      // buttons is refreshed by hand. Without a scene area there is no panel and nothing to
      // refresh.
      if (panel && !OfferedToProbe(nullptr, "UpdateButtonHover")) UpdateButtonHover(panel);
      return true;
    }
    case 220:
      pendingAction_ = 2;
      if (!OfferedToProbe(nullptr, "ApplyVolumes")) {
        ApplyMusicVolume();
        ApplySoundVolume();
      }
      HideCommandDialog(28, 4, true);
      return true;
    case 222:
      pendingAction_ = 2;
      HideCommandDialog(-1, 4, true);
      return true;
    case 223: {
      // "Don't ask again" is the first check box of the leave-scene dialog.
      Node* overlay = leaveSceneDialog_ ? leaveSceneDialog_->GetOverlay() : nullptr;
      // A missing overlay, check box or profile only means the choice is not stored; the dialog
      // still closes and code 11 still follows.
      CheckBox* box = overlay ? FindFirst<CheckBox>(overlay) : nullptr;
      if (profile_ && box && box->GetState() == CheckBox::kOn) profile_->SetAskToLeave(true);
      pendingAction_ = 11;
      HideCommandDialog(-1, 16, true);
      return true;
    }
    case 224:
      pendingAction_ = 13;
      HideCommandDialog(33, 4, true);
      return true;
    // Closes the same dialog 33 as 224, but sets no code and asks for no callback, so nothing
    // follows the fade.
    case 225:
      HideCommandDialog(33, 4, false);
      return true;
    case 226:
      pendingAction_ = 9;
      HideCommandDialog(0, 4, true);
      return true;
    case 227:
      pendingAction_ = 11;
      HideCommandDialog(0, 16, true);
      return true;
    case 229:
      HideCommandDialog(32, 0, false);
      if (!OfferedToProbe(nullptr, "DisableSceneButtons 0")) DisableSceneButtons(false);
      return true;
    case 234:
      HideCommandDialog(15, 0, false);
      if (!OfferedToProbe(nullptr, "DisableSceneButtons 0")) DisableSceneButtons(false);
      if (eyeSpyArea_) eyeSpyArea_->SetFlag(kFlagUpdate, true);
      return true;
    case 238:
      pendingAction_ = 15;
      SetCommandFlags(backdrops_[2], kFlagRender, false);
      CommandFade(0.75f, 1.0f);
      return true;
    case 250:
      pendingAction_ = 37;
      CommandFade(0.0f, 1.0f);
      return true;
    default:
      return false;
  }
}

bool Game::OnPlayCommand(int id) {
  switch (id) {
    case 299:
      // The order of the tests matters: a player must exist before anything else, and a finished
      // game must be confirmed before the levels are loaded. Without a profile the command ends at
      // the name dialog.
      if (!profile_) {
        nameDialogFromList_ = false;
        if (!OfferedToProbe(nullptr, "ShowNewPlayerDialog 0")) ShowNewPlayerDialog(false);
      } else if (gameCompleted_) {
        // Asks first whether to play the finished game again.
        ShowCommandDialog(48, 1, false);
      } else {
        // Pairs with 326, which sets the flag and passes false to LoadLevels. The flag and the
        // argument must stay opposite to each other.
        unlimitedMode_ = false;
        if (!OfferedToProbe(nullptr, "LoadLevels 1")) LoadLevels(true);
        // Three outcomes follow: outside the finale stage the map is entered through 301, in the
        // finale with an unfinished puzzle code 42 runs after a fade, and with the puzzle done the
        // side panel is prepared before the map is entered.
        if (!finaleStage_) {
          ConfirmCommand(301);
        } else if (profile_ && !profile_->IsPuzzleCompleted()) {
          // The jigsaw comes next.
          pendingAction_ = 42;
          CommandFade(0.0f, 1.0f);
        } else {
          // Button 3 on with text 12 is the same state that 325 restores on the map when the panel
          // is closed.
          CommandPanelButton(2, false);
          CommandPanelButton(3, true);
          CommandPanelText(12);
          CommandPanelLabel(1, false);
          if (sidePanel_) sidePanel_->Invalidate();
          ConfirmCommand(301);
        }
      }
      return true;
    // These ids must match the ones JumpScene knows. An id listed only here would be confirmed and
    // then load no scene; one listed only there would never be confirmed from this method.
    case 300: case 302: case 303: case 304: case 305: case 306: case 309: case 311: case 316:
      ConfirmCommand(id);
      return true;
    case 301:
      // In other modes the id counts as handled but does nothing. 299 and 326 call
      // ConfirmCommand(301) directly and so are not held to this mode test.
      if (mode_ == kModeEyeSpy || mode_ == kModeJigsaw) {
        ConfirmCommand(301);
      } else if (mode_ == kModeMatchGame) {
        pendingAction_ = 39;
        CommandFade(0.0f, 0.5f);
      }
      return true;
    case 307:
      if (mode_ == kModeEyeSpy) {
        // ShowSceneCompleteDialog reads both flags: with the second one true it opens its dialog
        // at once instead of only noting that it is due.
        sceneCompletePending_ = false;
        sceneCompleteAllowed_ = true;
        // The map's enter handler then opens the match game.
        if (screenFader_) {
          // Set only together with the confirmation. With no fader the map would not be entered
          // from here, and the flag would be left over for some later visit.
          matchGameNext_ = true;
          ConfirmCommand(301);
        }
      } else if (mode_ == kModeMap) {
        pendingAction_ = 38;
        CommandFade(0.0f, 0.0f);
      }
      return true;
    // Ends in the same code 39 as 301 does in the match game, but runs a transition on the match
    // game element itself instead of a screen fade.
    case 308:
      pendingAction_ = 39;
      if (matchGame_ && !OfferedToProbe(nullptr, "StartElementTransition matchgame 1 0 0")) {
        StartElementTransition(matchGame_, 1.0f, 0.0f, 0, &Game::OnTransitionDone, this, true, 0.2f);
      }
      return true;
    // Takes the screen out of play before dialog 20 opens; 215 is the way back. In a scene only
    // the playlist's rendering is switched off in addition, in other modes the side panel if it is
    // open.
    case 310:
      if (!OfferedToProbe(nullptr, "SetActiveScreenFlags 10 0")) SetActiveScreenFlags(kFlagsLive, false);
      if (mode_ == kModeEyeSpy) {
        if (eyeSpyArea_) SetCommandFlags(FindFirst<EyeSpyPlaylist>(eyeSpyArea_), kFlagRender, false);
      } else if (sidePanelOpen_) {
        SetCommandFlags(sidePanel_, kFlagsLive, false);
      }
      ShowCommandDialog(20, 2, false);
      return true;
    case 312:
      // The table is tested before the probe is asked, so the probe is offered only calls that
      // have an object to act on. The arrows are refreshed before the dialog appears, so it opens
      // with them up to date.
      if (highScoreTable_ && !OfferedToProbe(nullptr, "UpdateArrowButtons")) {
        highScoreTable_->UpdateArrowButtons();
      }
      ShowCommandDialog(39, 1, false);
      return true;
    case 313:
    case 314:
      if (highScoreTable_ && !OfferedToProbe(nullptr, "ScrollHighScores %d", id == 313 ? -1 : 1)) {
        highScoreTable_->Scroll(id == 313 ? -1 : 1);
      }
      return true;
    case 315:
      HideCommandDialog(39, 0, false);
      return true;
    case 321:
    case 322:
      // With two children or fewer the command is taken but ignored. The direction is reversed
      // against 313 and 314: here the lower id scrolls by 1 and the higher one by -1.
      if (pieceList_ && pieceList_->GetChildCount() > 2 &&
          !OfferedToProbe(nullptr, "ScrollPieces %d", id == 321 ? 1 : -1)) {
        pieceList_->Scroll(id == 321 ? 1 : -1);
      }
      return true;
    case 323:
      pendingAction_ = 35;
      CommandFade(0.0f, 1.0f);
      return true;
    case 324:
      // Without a side panel there is nothing to open, yet the id still counts as handled. 325
      // does the same.
      if (!sidePanel_) return true;
      CommandPanelButton(3, false);
      CommandPanelButton(4, true);
      // The text depends on both the mode and the panel: on the map 13 when open and 12 when
      // closed, in the final level 11 when open and 9 when closed. 325 sets the closed values and
      // shows again what is hidden here.
      if (mode_ == kModeMap) {
        CommandPanelText(13);
        SetCommandFlags(map_, kFlagsShown, false);
      } else if (mode_ == kModeFinalLevel) {
        CommandPanelText(11);
        SetCommandFlags(finaleLevel_, kFlagsShown, false);
      }
      sidePanelOpen_ = true;
      pendingAction_ = 25;
      ShowCommandDialog(44, 0, true);
      return true;
    case 325:
      if (!sidePanel_) return true;
      pendingAction_ = 24;
      HideCommandDialog(44, 0, true);
      CommandPanelButton(4, false);
      CommandPanelButton(3, true);
      if (mode_ == kModeMap) {
        CommandPanelText(12);
        SetCommandFlags(map_, kFlagsShown, true);
      } else if (mode_ == kModeFinalLevel) {
        CommandPanelText(9);
        SetCommandFlags(finaleLevel_, kFlagsShown, true);
      }
      return true;
    case 326:
      // Works like 299 with its dialog 48: 332 clears unlimitedFinished_ and has 326 asked again,
      // while 333 only closes dialog 49.
      if (unlimitedFinished_) {
        ShowCommandDialog(49, 1, false);
      } else {
        unlimitedMode_ = true;
        if (!OfferedToProbe(nullptr, "LoadLevels 0")) LoadLevels(false);
        ConfirmCommand(301);
      }
      return true;
    case 327:
      // No dialog is closed through HideCommandDialog here, so the dialog state is reset directly
      // before the fade.
      dialogState_ = kDialogNone;
      pendingAction_ = 44;
      CommandFade(0.0f, 1.0f);
      return true;
    default:
      return false;
  }
}

// Most of these ids answer a dialog. Those that pass true as the last argument continue with
// pendingAction_ once the dialog has faded out; those that pass false simply close it.
bool Game::OnLevelCommand(int id) {
  switch (id) {
    case 317:
      // The clock is paused and marked as held before dialog 40 starts to fade, while the HUD is
      // released at once without waiting for code 40.
      if (!OfferedToProbe(nullptr, "SetClockPaused 1")) SetClockPaused(true);
      clockHeld_ = true;
      pendingAction_ = 40;
      HideCommandDialog(40, 0, true);
      if (!OfferedToProbe(nullptr, "SetHudFrozen 0")) SetHudFrozen(false);
      return true;
    case 318:
      pendingAction_ = 58;
      HideCommandDialog(41, 0, true);
      return true;
    case 319:
      pendingAction_ = 51;
      HideCommandDialog(42, 0, true);
      return true;
    case 320:
      HideCommandDialog(43, 0, false);
      if (!OfferedToProbe(nullptr, "SetActiveScreenFlags 14 1")) SetActiveScreenFlags(kFlagsShown, true);
      return true;
    // Answers dialog 46, which confirmed 318 opens. Code 42 is also the one 299 uses for an
    // unfinished puzzle, so both ways lead to the same step.
    case 328:
      pendingAction_ = 42;
      HideCommandDialog(46, 0, true);
      SetCommandFlags(map_, kFlagsLive, false);
      return true;
    case 329:
      pendingAction_ = 58;
      HideCommandDialog(47, 0, true);
      SetCommandFlags(jswGame_, kFlagsLive, true);
      return true;
    case 330:
      // Must be false before 299 is asked again, or 299 would open dialog 48 once more instead of
      // loading the levels.
      gameCompleted_ = false;
      if (profile_) profile_->SetRank(1);
      // Code 45 asks for 299 again.
      pendingAction_ = 45;
      HideCommandDialog(48, 0, true);
      return true;
    case 331:
      HideCommandDialog(48, 0, false);
      return true;
    case 332:
      // Must be false before 326 is asked again, or 326 would only reopen dialog 49.
      unlimitedFinished_ = false;
      unlimitedMode_ = true;
      if (!OfferedToProbe(nullptr, "ResetProfileForNewGame")) ResetProfileForNewGame();
      // Code 46 asks for 326 again.
      pendingAction_ = 46;
      HideCommandDialog(49, 0, true);
      return true;
    case 333:
      HideCommandDialog(49, 0, false);
      return true;
    case 334:
      pendingAction_ = 48;
      HideCommandDialog(50, 0, true);
      SetCommandFlags(eyeSpyArea_, kFlagsLive, false);
      return true;
    case 335:
      HideCommandDialog(51, 0, false);
      return true;
    case 336:
      if (eyeSpyArea_) {
        arrowBobbing_ = false;
        if (!OfferedToProbe(nullptr, "ShowArrow 0")) eyeSpyArea_->ShowArrow(false);
      }
      HideCommandDialog(52, 0, false);
      return true;
    case 337:
      HideCommandDialog(53, 0, false);
      return true;
    case 338:
      HideCommandDialog(54, 0, false);
      if (!OfferedToProbe(nullptr, "SetActiveScreenFlags 10 1")) SetActiveScreenFlags(kFlagsLive, true);
      if (eyeSpyArea_ && !OfferedToProbe(nullptr, "ShowArrow 0")) eyeSpyArea_->ShowArrow(false);
      return true;
    case 339:
      pendingAction_ = 54;
      HideCommandDialog(55, 0, true);
      return true;
    case 340:
      // The flag is set when the scene-complete dialog was due but not yet allowed. Code 60 then
      // follows, and the queue is emptied so that no held-back dialog is left in it.
      if (sceneCompletePending_) {
        pendingAction_ = 60;
        dialogQueue_.Clear();
      } else {
        // The callback is requested on both paths, so a code left over from an earlier command has
        // to be cleared.
        pendingAction_ = 0;
      }
      HideCommandDialog(55, 0, true);
      return true;
    case 341:
      pendingAction_ = 54;
      HideCommandDialog(56, 0, true);
      return true;
    case 342:
      HideCommandDialog(57, 0, false);
      return true;
    // Taken without any effect; returning true keeps it from counting as an unknown id.
    case 343:
      return true;
    case 344:
      if (!OfferedToProbe(nullptr, "AwardTimeBonus")) AwardTimeBonus();
      return true;
    case 345:
      // No callback: code 59 runs at the next completion.
      pendingAction_ = 59;
      HideCommandDialog(60, 0, false);
      if (!OfferedToProbe(nullptr, "SetActiveScreenFlags 10 1")) SetActiveScreenFlags(kFlagsLive, true);
      if (sidePanel_) {
        SetCommandFlags(sidePanel_, kFlagsLive, true);
        CommandPanelEnable(0, false);
        CommandPanelEnable(1, false);
        CommandPanelButton(2, false);
        CommandPanelButton(3, false);
        CommandPanelButton(5, true);
        CommandPanelText(10);
        CommandPanelLabel(1, false);
      }
      return true;
    case 346:
      pendingAction_ = 63;
      HideCommandDialog(62, 0, true);
      return true;
    case 347:
      pendingAction_ = 62;
      CommandFade(0.0f, 1.0f);
      return true;
    default:
      return false;
  }
}

namespace {

// The fixed scenes of the scene jumps; never a name from a file.
const char* JumpScene(int id) {
  // Null doubles as the test for "not a scene jump": OnConfirmedCommand then goes on to its own
  // switch.
  switch (id) {
    case 300: return "firetruck";
    case 302: return "cafe";
    case 303: return "bar";
    case 304: return "garage";
    case 305: return "library";
    case 306: return "backyard";
    case 309: return "sportsroom";
    case 311: return "toystore";
    case 316: return "bathroom";
    default: return nullptr;
  }
}

}  // namespace

// A confirmed id need not mean the same as the command of that number: command 317 closes dialog
// 40, while confirmed 317 opens dialog 41. Look up both places before reusing or renumbering an
// id.
void Game::OnConfirmedCommand(int id) {
  if (const char* scene = JumpScene(id)) {
    ClearFaderCommand();
    if (!OfferedToProbe(nullptr, "LoadSceneByName %s", scene)) LoadSceneByName(scene);
    // The mode is set only after the scene has been loaded, so entering it works with the new
    // scene.
    CommandSetMode(kModeEyeSpy);
    return;
  }
  switch (id) {
    case 155:
      if (screenFader_) {
        screenFader_->SetCommand(0);
        screenFader_->SetBounds(0, 0, 800, 600, true);
      }
      break;
    case 157:
      // Back from black; confirmed 158 then does nothing.
      if (screenFader_) {
        // Replaces 157 before the fader is started again; otherwise the end of this second fade
        // would still carry 157 and start it over.
        screenFader_->SetCommand(158);
        screenFader_->SetMode(ScreenFader::kFromBlack);
        screenFader_->Start(true);
      }
      break;
    case 159:
      CommandSetMode(kModeMap);
      ClearFaderCommand();
      break;
    case 160:
      CommandSetMode(kModeMainMenu);
      ClearFaderCommand();
      break;
    case 162:
      // Switches the screens by hand and calls EnterMainMenu directly, where 160 goes through
      // CommandSetMode.
      SetCommandFlags(mainMenu_, kFlagsShown, true);
      SetCommandFlags(map_, kFlagsShown, false);
      SetCommandFlags(eyeSpyArea_, kFlagsShown, false);
      if (!OfferedToProbe(nullptr, "EnterMainMenu")) EnterMainMenu();
      ClearFaderCommand();
      break;
    case 163:
      ClearFaderCommand();
      if (eyeSpyArea_ && !OfferedToProbe(nullptr, "RevealClue")) {
        eyeSpyArea_->SetState(1);
        eyeSpyArea_->PlaySound(3);
      }
      break;
    case 164:
      // Opens dialog 50 directly, so sceneCompleteAllowed_ is not consulted as it is in
      // ShowSceneCompleteDialog.
      ShowCommandDialog(50, 0, false);
      break;
    case 298: {
      ClearFaderCommand();
      // The copy keeps the name intact even if sceneName_ is assigned while the scene is being
      // loaded.
      const std::string scene = sceneName_;
      if (!OfferedToProbe(nullptr, "LoadSceneByName %s", scene.c_str())) LoadSceneByName(scene);
      CommandSetMode(kModeEyeSpy);
      break;
    }
    case 299:
      ClearFaderCommand();
      // Used up here, so that a later visit to the map does not lead into the match game again.
      matchGameNext_ = false;
      pendingAction_ = 38;
      CommandFade(0.0f, 0.0f);
      break;
    case 301:
    case 307:
      ClearFaderCommand();
      CommandSetMode(kModeMap);
      break;
    case 312: {
      // The mission briefing on the first visit of the map.
      ClearFaderCommand();
      SetCommandFlags(map_, kFlagsLive, false);
      // The transition below is given OnTransitionDone in any case, so an old code must not be
      // left for it to act on.
      pendingAction_ = 0;
      LeaveDialog* briefing = GetDialog(38);
      if (!briefing || OfferedToProbe(nullptr, "OpenBriefing")) break;
      briefing->Open(0);
      if (Node* overlay = briefing->GetOverlay()) {
        dialogState_ = kDialogOpening;
        // The briefing bypasses ShowDialog and therefore its queue. Its step of 0.1 is half of
        // kDialogStep, so the fade takes twice as many frames.
        FadeElementIn(overlay, 8, &Game::OnTransitionDone, this, 0.1f);
      }
      break;
    }
    case 317:
      ClearFaderCommand();
      if (map_ && !OfferedToProbe(nullptr, "ShowClueNumber")) map_->ShowClueNumber();
      ShowCommandDialog(41, 0, false);
      break;
    case 318:
      ClearFaderCommand();
      SetCommandFlags(map_, kFlagsLive, false);
      CommandPanelText(8);
      CommandPanelButton(2, false);
      CommandPanelButton(3, false);
      ShowCommandDialog(46, 0, false);
      break;
    case 319:
      ClearFaderCommand();
      // Every object of the unlimited scenes was found.
      if (profile_ && profile_->GetPickedObjects() == 0) {
        if (map_ && !OfferedToProbe(nullptr, "ResetUnlimitedReveal")) map_->ResetUnlimitedReveal();
        pendingAction_ = 61;
        ShowCommandDialog(67, 1, true);
      }
      break;
    default:
      // 150, 153, 154, 158, 161 and every other id: the fade was all.
      break;
  }
}
