/*
 * Shows the chosen clue behind the match game and, after a win, plays the closing sequence.
 * SelectClue prepares a game by showing one large clue, placing the end parts and resetting the
 * sequence. StartEndSequence, called by the board when its win delay is over, only sets the state;
 * Update does the work. Odd states start a fade and even states wait for it to reach full alpha,
 * so small clue, congratulations and OK button appear one after another.
 */
#include "game/elements/MatchGame.h"

#include <string>

#include "framework/controls/Button.h"
#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/core/TypeCodes.h"
#include "game/elements/GameElementFactory.h"

namespace {

// The centre of the play area (x 201, y 35, 549 by 528), where the small
// clue is shown.
const int32_t kCentreX = 201 + 549 / 2;
// The centre is (475, 299), as 549 / 2 is cut to 274.
const int32_t kCentreY = 35 + 528 / 2;
// Gap between the small clue and the OK button below, the label above.
const int32_t kGap = 20;
const float kClueFadeSeconds = 2.0f;
const float kPartFadeSeconds = 1.3f;

}  // namespace

MatchGame::MatchGame() : Container(kTypeMatchGame) {}

MatchGame::~MatchGame() {}

bool MatchGame::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void MatchGame::SetClue(int32_t index, Image* image) {
  if (index >= 0 && index < kClueCount) clues_[index] = image;
}

Image* MatchGame::GetClue(int32_t index) const {
  return index >= 0 && index < kClueCount ? clues_[index] : nullptr;
}

void MatchGame::SetSmallClue(int32_t index, Image* image) {
  if (index >= 0 && index < kClueCount) smallClues_[index] = image;
}

Image* MatchGame::GetSmallClue(int32_t index) const {
  return index >= 0 && index < kClueCount ? smallClues_[index] : nullptr;
}

void MatchGame::SelectClue(int32_t index) {
  for (int32_t k = 0; k < kClueCount; ++k) {
    if (Image* clue = clues_[k]) {
      if (k == index) {
        // The end sequence fades the large clue to 0, so without this a clue used before would
        // stay invisible in the next game.
        clue->SetAlpha(1.0f);
        clue->SetFlag(kFlagUpdate | kFlagRender, true);
      } else {
        clue->ClearFlag(kFlagUpdate | kFlagRender);
      }
    }
    // All small clues are hidden, the chosen one too; it returns in state 1 of Update.
    if (Image* small = smallClues_[k]) small->ClearFlag(kFlagUpdate | kFlagRender);
  }
  // An index outside the clues hides them all and moves nothing, but is still stored.
  Layout(index);
  chosenClue_ = index;
  HideEndParts();
}

void MatchGame::StartEndSequence() { endState_ = 1; }

void MatchGame::HideEndParts() {
  // Also stops a sequence that is still running, so Update cannot show the parts again.
  endState_ = 0;
  if (congratulationsLabel_) congratulationsLabel_->ClearFlag(kFlagsShown);
  if (okButton_) okButton_->ClearFlag(kFlagsShown);
}

void MatchGame::HideOkButton() {
  if (okButton_) okButton_->ClearFlag(kFlagRender);
}

void MatchGame::Layout(int32_t index) {
  Image* small = GetSmallClue(index);
  // The three parts are placed relative to each other, so one missing part leaves all of them
  // where they are.
  if (!small || !okButton_ || !congratulationsLabel_) return;
  Rect clue;
  small->GetBounds(clue, false);
  const int32_t clueX = kCentreX - clue.width / 2;
  const int32_t clueY = kCentreY - clue.height / 2;
  // A small clue of 200 by 100 goes to (375, 249). A button 80 wide then goes to (435, 369), and a
  // label of 300 by 40 to (325, 189).
  small->SetPosition(clueX, clueY);
  Rect button;
  okButton_->GetBounds(button, false);
  okButton_->SetPosition(kCentreX - button.width / 2, clueY + clue.height + kGap);
  Rect label;
  congratulationsLabel_->GetBounds(label, false);
  congratulationsLabel_->SetPosition(kCentreX - label.width / 2, clueY - kGap - label.height);
}

void MatchGame::Update(float) {
  // The chosen clue comes from a save file: an index outside the clues
  // keeps every step waiting, as a missing element does.
  Image* clue = GetClue(chosenClue_);
  Image* small = GetSmallClue(chosenClue_);
  switch (endState_) {
    case 1:
      if (clue && small) {
        clue->FadeAlpha(0.0f, kClueFadeSeconds);
        // Alpha must start at 0: a 1 left from an earlier game could let state 2 pass before the
        // fade is seen. The label and the button are reset for the same reason.
        small->SetAlpha(0.0f);
        small->FadeAlpha(1.0f, kClueFadeSeconds);
        small->SetFlag(kFlagsShown, true);
      }
      endState_ = 2;
      break;
    case 2:
      // Only the small clue is watched; the large one fades out over the same time.
      if (small && small->GetAlpha() >= 1.0f) endState_ = 3;
      break;
    case 3:
      if (congratulationsLabel_) {
        congratulationsLabel_->SetAlpha(0.0f);
        congratulationsLabel_->FadeAlpha(1.0f, kPartFadeSeconds);
        congratulationsLabel_->SetFlag(kFlagsShown, true);
      }
      endState_ = 4;
      break;
    case 4:
      if (congratulationsLabel_ && congratulationsLabel_->GetAlpha() >= 1.0f) endState_ = 5;
      break;
    case 5:
      if (okButton_) {
        okButton_->SetAlpha(0.0f);
        okButton_->FadeAlpha(1.0f, kPartFadeSeconds);
        // The button is updated and drawn while it fades in, but the events flag is set only in
        // state 6, at full alpha.
        okButton_->SetFlag(kFlagUpdate | kFlagRender, true);
      }
      endState_ = 6;
      break;
    case 6:
      if (okButton_ && okButton_->GetAlpha() >= 1.0f) {
        okButton_->SetFlag(kFlagEvents, true);
        // Back to idle, with the small clue, the label and the button left on show.
        endState_ = 0;
      }
      break;
    default:
      break;
  }
}

void GameElementFactory::ReadMatchGameAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  if (pass != 1) return;
  MatchGame* game = static_cast<MatchGame*>(node);
  for (int32_t i = 0; i < MatchGame::kClueCount; ++i) {
    // These names count from 0, so "clue0" and "smlclue0" both belong to index 0 and must show the
    // same clue.
    std::string name = "clue" + std::to_string(i);
    game->SetClue(i, FindImage(ids, AttributeText(attributes, name.c_str())));
  }
  for (int32_t i = 0; i < MatchGame::kClueCount; ++i) {
    std::string name = "smlclue" + std::to_string(i);
    game->SetSmallClue(i, FindImage(ids, AttributeText(attributes, name.c_str())));
  }
  game->SetCongratulationsLabel(FindLabel(ids, AttributeText(attributes, "congratulationslbl")));
  game->SetOkButton(
      static_cast<Button*>(FindByIdOfType(ids, AttributeText(attributes, "okbutton"), kTypeButton)));
}
