#include "game/elements/MatchGame.h"

#include <string>

#include "framework/controls/Button.h"
#include "framework/core/TypeCodes.h"
#include "game/elements/GameElementFactory.h"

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

// Waits for the match game's end sequence.
void MatchGame::SelectClue(int32_t) {}

// Waits for the match game's end sequence.
void MatchGame::StartEndSequence() {}

// Waits for the match game's end sequence.
void MatchGame::HideEndParts() {}

// Waits for the match game's end sequence.
void MatchGame::HideOkButton() {}

// Waits for the match game's end sequence.
void MatchGame::Layout(int32_t) {}

void GameElementFactory::ReadMatchGameAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  if (pass != 1) return;
  MatchGame* game = static_cast<MatchGame*>(node);
  for (int32_t i = 0; i < MatchGame::kClueCount; ++i) {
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
