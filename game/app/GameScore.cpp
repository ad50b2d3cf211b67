// Score, time bonus and ranks, and the notices the scene, side-panel,
// score and final-level elements send to the game object.
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/controls/Button.h"
#include "framework/controls/Frame.h"
#include "framework/controls/Label.h"
#include "game/app/Game.h"
#include "game/elements/Clock.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/FinaleLevel.h"
#include "game/elements/JswGame.h"
#include "game/elements/LeaveDialog.h"
#include "game/elements/Level.h"
#include "game/elements/Levels.h"
#include "game/elements/Map.h"
#include "game/elements/Pda.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/Score.h"
#include "game/elements/WinContainer.h"

namespace {

// Clearing both flags stops an element's updates and input; its render flag is not part of the
// mask.
const uint32_t kFreezeMask = kFlagUpdate | kFlagEvents;

// Lower and upper score of ranks 1 to 15; the two scores at each boundary
// belong to no rank.
struct RankRange {
  // The lower bound belongs to the rank, the upper one does not.
  int32_t from;
  int32_t below;
};
// Entry i stands for rank i + 1. 149999 is still rank 1, 150002 is already rank 2. The entries
// must not overlap, since the first match wins.
const RankRange kRanks[14] = {
    {1, 150000},       {150002, 360000},  {360002, 600000},  {600002, 860000},
    {860002, 1140000}, {1140002, 1420000}, {1420002, 1720000}, {1720002, 2030000},
    {2030002, 2350000}, {2350002, 2800000}, {2800002, 3350000}, {3350002, 4100000},
    {4100002, 4870000}, {4870002, 5700000},
};
const int32_t kTopRankFrom = 5700002;
const int32_t kAllKeys = 20;

const int32_t kLevelBonus = 25000;
const int32_t kAllKeysBonus = 100000;

// Sums are formed in 64 bits and cut to the int range here, so a huge score stays at the limit
// instead of overflowing.
int32_t Clamp32(int64_t value) {
  return value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : int32_t(value);
}

// The running score plus the profile's, within the int range.
int32_t CombinedScore(Pda* panel, PlayerProfile* profile) {
  // Both pointers are used unchecked, so the caller tests them. A panel without a score element
  // adds nothing.
  int64_t sum = int64_t(profile->GetScore());
  if (panel->GetScore()) sum += panel->GetScore()->GetTotal();
  return Clamp32(sum);
}

// The stored rank; a negative one counts as 0.
int CurrentRank(PlayerProfile* profile) { return profile->GetRank() < 0 ? 0 : profile->GetRank(); }

void AddToScore(Score* score, int64_t points) {
  if (!score) return;
  score->AddPoints(points);
  score->Invalidate();
}

}  // namespace

// A score of 400000 gives rank 3. Rank 15 also needs all 20 keys: 5800000 points give 15 with them
// and 0 with 19. The callers only ever raise a rank, so 0 leaves the stored one as it is.
int Game::RankForScore(int score, int keys) {
  for (int i = 0; i < 14; ++i) {
    if (score >= kRanks[i].from && score < kRanks[i].below) return i + 1;
  }
  if (score >= kTopRankFrom && keys == kAllKeys) return 15;
  return 0;
}

void Game::UpdateRank() {
  if (!sidePanel_ || !profile_) return;
  int rank = RankForScore(CombinedScore(sidePanel_, profile_), profile_->GetKeys());
  if (rank <= CurrentRank(profile_)) return;
  // Stored before ShowRankUp, which reads the rank back from the profile for its text.
  profile_->SetRank(rank);
  ShowRankUp(true);
  sidePanel_->ShowRankUp();
}

// Opens or closes the rank dialog. While it is open, dialogBusy_ makes OnItemFound hold back
// button 2; closing brings the button back if the objects were all found meanwhile, then lets a
// waiting dialog follow.
void Game::ShowRankUp(bool show) {
  LeaveDialog* dialog = dialogs_[61];
  if (!dialog || !sidePanel_ || !map_ || !profile_) return;
  if (show) {
    dialogBusy_ = true;
    int rank = profile_->GetRank();
    if (rank < 0) rank = 0;
    // Labels count from 0, ranks from 1. For a rank outside the labels the text is left alone and
    // the dialog still opens.
    if (rank >= 1 && rank <= Map::kRankLabelCount) {
      Label* title = map_->GetRankLabel(rank - 1);
      char text[512];
      std::snprintf(text, sizeof text, "QVX %d - %s", rank,
                    title ? title->GetCaption().c_str() : "");
      sidePanel_->SetLabelText(14, text, false);
    }
    sidePanel_->ShowButton(2, false);
    dialog->Open(0);
    return;
  }
  dialog->Close(0);
  dialogBusy_ = false;
  if (mode_ == kModeEyeSpy) sidePanel_->ShowButton(2, allObjectsFound_);
  // Comes after dialogBusy_ is cleared, so the next dialog does not start under the old state.
  PopDialogQueue();
}

void Game::PopDialogQueue() {
  if (dialogQueue_.IsEmpty()) return;
  // A copy, because Clear empties the queue before the request is used.
  DialogRequest first = dialogQueue_[0];
  // Only the first request is shown; the queue is emptied before it is, so
  // that the screen flags it carries are applied, not queued again.
  dialogQueue_.Clear();
  pendingAction_ = first.pendingAction;
  ShowDialog(first.dialog, first.flags, first.callback, first.argument);
  if (first.hasFlags) SetActiveScreenFlags(first.deferredMask, first.deferredOn);
}

// Books one found item. Unlimited mode refills the item list, takes one set off the scene and ends
// there; level mode updates rank and counters and then checks whether the level is done.
void Game::OnItemFound() {
  if (!profile_ || !currentLevel_ || !levels_ || !sidePanel_) return;
  sceneCompleteAllowed_ = true;
  if (!profile_->GetSeenHint()) profile_->SetSeenHint(true);

  if (levels_->GetMode() == 1) {
    std::string scene = eyeSpyArea_ ? eyeSpyArea_->GetSceneName() : std::string();
    if (eyeSpyArea_ && map_) {
      eyeSpyArea_->RefillItemList();
      currentLevel_->SubtractSetsLeft(scene, 1);
    }
    profile_->SetPickedObjects(profile_->GetPickedObjects() - 1);
    sidePanel_->SetLabelText(11, std::to_string(currentLevel_->GetSetsLeftByName(scene)), true);
    sidePanel_->RefreshTexts(10, false);
    if (sidePanel_->GetScore()) profile_->SetUnlimitedScore(sidePanel_->GetScore()->GetTotal());
    return;
  }

  UpdateRank();
  profile_->SetCountAllObjects(profile_->GetCountAllObjects() + 1);
  int32_t left = profile_->GetPickedObjects() - 1;
  profile_->SetPickedObjects(left);
  sidePanel_->RefreshTexts(1, false);
  profile_->SetObjKeyHint(profile_->GetObjKeyHint() + 1);

  // A count below zero is put back to 0. Only the step from 1 to 0 opens dialog 55, so a further
  // find does not open it again.
  if (left < 1) {
    profile_->SetPickedObjects(0);
    allObjectsFound_ = true;
    if (!dialogBusy_) sidePanel_->ShowButton(2, true);
    sidePanel_->RefreshTexts(1, false);
    // Every object found takes precedence over the finished level: it pays the bonus and opens
    // dialog 58 instead of 55.
    if (profile_->FoundAllObjects()) {
      sceneCompleteAllowed_ = false;
      AddToScore(sidePanel_->GetScore(), kLevelBonus);
      pendingAction_ = 56;
      ShowDialog(dialogs_[58], 0, OnTransitionDone, this);
    } else if (left == 0) {
      sceneCompleteAllowed_ = false;
      ShowDialog(dialogs_[55], 0);
    }
  }
  // Tests for exactly 5, so the hint comes with the fifth counted find and not with later ones,
  // and only if no key is held.
  if (profile_->GetObjKeyHint() == 5 && profile_->GetKeys() == 0) ShowKeyHint();
}

// Closes a level: counts up level and clues, turns the time left into points, adds the level score
// to the total and opens the closing dialog. The order matters, as later steps read what earlier
// ones stored in the profile.
void Game::AwardTimeBonus() {
  if (!profile_ || !levels_) return;
  StopTimeWarningSound();
  profile_->SetLevel(Clamp32(int64_t(profile_->GetLevel()) + 1));
  profile_->SetClues(Clamp32(int64_t(profile_->GetClues()) + 1));
  if (sidePanel_) {
    int64_t bonus = 0;
    if (Clock* clock = sidePanel_->GetClock()) {
      float played = clock->GetElapsed();
      profile_->SetLevelTime(played);
      profile_->SetTime(profile_->GetTime() + played);
      double left = double(clock->GetLimit()) - double(profile_->GetLevelTime());
      // Time past the limit (or no number at all) earns nothing; the hours
      // are dropped.
      if (std::isfinite(left) && left > 0.0) {
        // Limited before the conversion, since converting a double beyond the integer's range is
        // undefined.
        int64_t s = left >= double(INT32_MAX) ? INT32_MAX : int64_t(left);
        // One hundred points per second, from the minutes and seconds alone. 125.7 seconds left
        // count as 125 and give 5 + 60 * 2, so 12500 points; 3725 seconds give the same. The most
        // possible is 359900.
        bonus = (s % 60 + 60 * ((s / 60) % 60)) * 100;
      }
      profile_->LowerCurrentBestTime();
    }
    if (Score* score = sidePanel_->GetScore()) {
      int32_t levelScore = Clamp32(int64_t(score->GetTotal()) + bonus);
      profile_->SetLevelScore(levelScore);
      profile_->SetScore(Clamp32(int64_t(levelScore) + profile_->GetScore()));
      profile_->SetSpeedBonus(int32_t(bonus));
      // The total already holds this level's points, so it is used alone; CombinedScore would
      // count the running score twice. No rank dialog is opened here.
      int rank = RankForScore(profile_->GetScore(), profile_->GetKeys());
      if (rank > CurrentRank(profile_)) profile_->SetRank(rank);
      profile_->RaiseCurrentBestScore();
    }
  }
  // Needs the new scores and times, and has to run before Reset below.
  if (winContainer_) winContainer_->FillTexts();
  profile_->ClearScenes(false);
  if (eyeSpyArea_) eyeSpyArea_->SetSceneName("");
  if (winContainer_) winContainer_->Reset();

  pendingAction_ = 64;
  LeaveDialog* dialog = dialogs_[40];
  if (!dialog) return;
  dialog->Open(0);
  dialogState_ = kDialogOpening;
  if (backdrops_[2]) backdrops_[2]->SetFlag(kFlagUpdate | kFlagRender | kFlagEvents, true);
  if (Node* overlay = dialog->GetOverlay()) FadeElementIn(overlay, 0, OnTransitionDone, this, 0.1f);
}

void Game::OnFinaleSolved() {
  SetClockPaused(true);
  SetHudFrozen(true);
  ShowFinalePlayerName();
  // Set before the dialog is shown, so it is in place whenever OnTransitionDone gets called.
  pendingAction_ = 43;
  ShowDialog(dialogs_[45], 0, OnTransitionDone, this);
  SaveHighScores();
}

void Game::ShowFinalePlayerName() {
  if (finaleLevel_ && profile_) finaleLevel_->SetPlayerName(profile_->GetUserName());
}

void Game::OnPuzzleCompleted() {
  if (!profile_) return;
  levelSetFinished_ = false;
  // Recorded before the dialog is looked up, so the completed puzzle counts even when there is no
  // dialog to open.
  profile_->SetPuzzleCompleted(true);
  LeaveDialog* dialog = dialogs_[44];
  if (!dialog) return;
  if (jswGame_) jswGame_->ClearFlag(kFreezeMask);
  if (map_) map_->ShowFinaleButton(true);
  mode_ = kModeMap;
  if (sidePanel_) {
    sidePanel_->EnableButton(0, false);
    sidePanel_->EnableButton(1, false);
    sidePanel_->ShowButton(3, false);
    sidePanel_->ShowButton(4, true);
    sidePanel_->ShowButton(5, false);
    sidePanel_->ShowButton(2, false);
    sidePanel_->ShowLabel(1, false);
    sidePanel_->ShowText(13);
  }
  pendingAction_ = 47;
  sidePanelOpen_ = true;
  dialog->Open(0);
  if (Node* overlay = dialog->GetOverlay()) {
    dialogState_ = kDialogOpening;
    StartElementTransition(overlay, 0.0f, 1.0f, 0, OnTransitionDone, this, true, 0.04f);
  }
}

void Game::ShowKeyHint() { ShowDialog(dialogs_[53], 0); }

// Only the first key and the twentieth have an effect here; the counts between them pass without a
// dialog.
void Game::OnKeyCollected(int count) {
  if (count == 1) {
    if (!eyeSpyArea_) return;
    ShowDialog(dialogs_[54], 0);
    SetActiveScreenFlags(kFreezeMask, false);
  } else if (count == kAllKeys) {
    if (sidePanel_) AddToScore(sidePanel_->GetScore(), kAllKeysBonus);
    pendingAction_ = 55;
    ShowDialog(dialogs_[59], 0, OnTransitionDone, this);
  }
}

void Game::SetHudInputBlocked(bool blocked) {
  // Takes away input only; the panel goes on updating, unlike with SetHudFrozen.
  if (sidePanel_) sidePanel_->SetFlag(kFlagEvents, !blocked);
}

void Game::SetHudFrozen(bool frozen) {
  if (sidePanel_) sidePanel_->SetFlag(kFreezeMask, !frozen);
}

void Game::OnSceneReady() {
  if (!profile_ || !profile_->IsFirstTimeEyeSpy()) return;
  // Cleared before the dialog opens, so the introduction comes once per profile until a level-mode
  // reset sets the flag again.
  profile_->SetFirstTimeEyeSpy(false);
  ShowDialog(dialogs_[52], 0);
  if (!eyeSpyArea_) return;
  arrowBobbing_ = true;
  bobbingRight_ = true;
  eyeSpyArea_->ShowArrow(true, 157, 210);
}

// Shares its flag with OnItemFound: a player who finds an item first does not get this hint.
void Game::OnSceneIdle() {
  if (!profile_ || profile_->GetSeenHint()) return;
  profile_->SetSeenHint(true);
  DisableSceneButtons(true);
  ShowDialog(dialogs_[32], 0);
}

// Tells whether a miss may cost something. The first miss of a profile is let off: it shows the
// explaining dialog and returns false, later ones return true.
bool Game::AllowMissPenalty() {
  if (!profile_ || profile_->GetShownMissedPenalty()) return true;
  profile_->SetShownMissedPenalty(true);
  ShowDialog(dialogs_[57], 0);
  return false;
}

void Game::OnMissionDialogClosed() {
  pendingAction_ = 53;
  HideDialog(dialogs_[38], 0, OnTransitionDone, this);
}

void Game::ShowFinaleResults() {
  if (!finaleLevel_ || !profile_ || !map_) return;
  // The results and the best total have to be taken before the reset, which sets the score to 0.
  // The save comes after it, so the file holds the profile ready for a new game.
  finaleLevel_->ShowResults(profile_, map_);
  ShowDialog(dialogs_[60], 1);
  SetActiveScreenFlags(kFreezeMask, false);
  if (profile_->GetScore() > profile_->GetBestTotalScore())
    profile_->SetBestTotalScore(profile_->GetScore());
  ResetProfileForNewGame();
  SaveAll();
  gameCompleted_ = true;
}
