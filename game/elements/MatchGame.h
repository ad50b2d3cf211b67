// MatchGame: the match-game screen around the board ("matchgame"). It
// shows the level's clue picture and, once the board is won, plays the end
// sequence: the small clue picture, the congratulations text, then the OK
// button. None of its pointers is owned.
#pragma once

#include <cstdint>

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class Button;
class Game;
class Image;
class Label;

class MatchGame final : public Container {
 public:
  // Its children draw and take events; it does neither itself.
  bool DrawsNothing() const override { return true; }
  bool TakesMotion() const override { return false; }
  static constexpr int32_t kClueCount = 20;

  MatchGame();
  ~MatchGame() override;

  bool IsA(uint32_t code) const override;

  // Clue setters ignore indices outside 0 to 19; getters answer null there.
  void SetClue(int32_t index, Image* image);
  Image* GetClue(int32_t index) const;
  void SetSmallClue(int32_t index, Image* image);
  Image* GetSmallClue(int32_t index) const;
  // Any button element.
  void SetOkButton(Button* button) { okButton_ = button; }
  Button* GetOkButton() const { return okButton_; }
  void SetCongratulationsLabel(Label* label) { congratulationsLabel_ = label; }
  Label* GetCongratulationsLabel() const { return congratulationsLabel_; }
  // Kept for the game; the screen itself does not use it.
  void SetOwner(Game* owner) { owner_ = owner; }
  Game* GetOwner() const { return owner_; }
  // 0 idle, 1 to 6 the steps of the end sequence.
  int32_t GetEndState() const { return endState_; }
  int32_t GetChosenClue() const { return chosenClue_; }

  // Shows clue index alone, lays out the end parts around small clue
  // index and hides them.
  void SelectClue(int32_t index);
  void StartEndSequence();
  // Ends the sequence; hides the congratulations label and the OK button.
  void HideEndParts();
  void HideOkButton();
  // Centres small clue index on the play area, the OK button below it and
  // the label above it.
  void Layout(int32_t index);

  // One step of the end sequence per update.
  void Update(float seconds) override;

 private:
  Image* clues_[kClueCount] = {};
  Image* smallClues_[kClueCount] = {};
  Button* okButton_ = nullptr;
  Label* congratulationsLabel_ = nullptr;
  int32_t endState_ = 0;
  int32_t chosenClue_ = 0;
  Game* owner_ = nullptr;
};
