// Map: the scene map. Its scene buttons are its direct children; it shows
// the current level's scenes with their item counts, the player's name, the
// rank titles, the clue number and, in the unlimited mode, a short reveal of
// three texts and a "finished" button. None of its pointers is owned.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class AllButton;
class Font;
class Label;
class Level;
class PlayerProfile;

class Map final : public Container {
 public:
  // Its children draw and take events; it does neither itself.
  bool DrawsNothing() const override { return true; }
  bool TakesMotion() const override { return false; }
  static const int32_t kRankLabelCount = 15;
  static const int32_t kUnlimitedLabelCount = 3;

  Map();
  ~Map() override;

  bool IsA(uint32_t code) const override;

  void SetPlayerFont(Font* font) { playerFont_ = font; }
  Font* GetPlayerFont() const { return playerFont_; }
  void SetFinaleButton(AllButton* button) { finaleButton_ = button; }
  AllButton* GetFinaleButton() const { return finaleButton_; }
  void SetFinishedButton(AllButton* button) { finishedButton_ = button; }
  AllButton* GetFinishedButton() const { return finishedButton_; }
  void SetMissionPlayerNameLabel(Label* label) { missionPlayerNameLabel_ = label; }
  Label* GetMissionPlayerNameLabel() const { return missionPlayerNameLabel_; }
  // Label r - 1 holds the title of rank r; indices outside 0 to 14 are
  // ignored (null).
  void SetRankLabel(int32_t index, Label* label);
  Label* GetRankLabel(int32_t index) const;
  // Indices 0 to 2; others ignored (null).
  void SetUnlimitedLabel(int32_t index, Label* label);
  Label* GetUnlimitedLabel(int32_t index) const;
  void SetClueNumberLabel(Label* label) { clueNumberLabel_ = label; }
  Label* GetClueNumberLabel() const { return clueNumberLabel_; }
  void SetClueNumberText(Label* label) { clueTextLabel_ = label; }
  Label* GetClueNumberText() const { return clueTextLabel_; }
  // The game button whose "map" attribute names this map; kept only.
  void SetLinkedButton(AllButton* button) { linkedButton_ = button; }
  AllButton* GetLinkedButton() const { return linkedButton_; }

  // Stores the profile and invalidates.
  void SetProfile(PlayerProfile* profile);
  PlayerProfile* GetProfile() const { return profile_; }

  void SetMissionPlayerName(const std::string& name);
  void ShowFinaleButton(bool show);
  void ShowLevelScenes(Level* level, bool steady);
  void ShowSceneButtons(bool show);
  void SetSceneCount(const std::string& name, int32_t count);
  void SetSceneCountsFromProfile(Level* level, PlayerProfile* profile);
  void SetSceneCountsFromLevel(Level* level);
  void UpdateSceneCount(Level* level, const std::string& name);
  void ShowClueNumber();

  // The unlimited-mode reveal: 0 idle, 1 starts it, 2 to 4 its steps.
  void ResetUnlimitedReveal();
  void SetRevealState(int32_t state) { revealState_ = state; }
  int32_t GetRevealState() const { return revealState_; }
  float GetRevealTimer() const { return revealTimer_; }
  void UpdateUnlimitedReveal(float seconds);

 private:
  // Calls visit for each direct child that is a scene button, in order.
  template <typename Visit>
  void ForEachSceneButton(Visit visit);

  PlayerProfile* profile_ = nullptr;
  Font* playerFont_ = nullptr;
  AllButton* finaleButton_ = nullptr;
  AllButton* finishedButton_ = nullptr;
  Label* unlimitedLabels_[kUnlimitedLabelCount] = {};
  Label* rankLabels_[kRankLabelCount] = {};
  Label* missionPlayerNameLabel_ = nullptr;
  Label* clueNumberLabel_ = nullptr;
  Label* clueTextLabel_ = nullptr;
  int32_t revealState_ = 0;
  float revealTimer_ = 0.0f;
  AllButton* linkedButton_ = nullptr;
};
