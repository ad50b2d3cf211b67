// PlayerProfile: the current player's record (counters, flags, best results
// per clue, remaining items per scene, picked keys), read from the profile
// file, and the short player summary drawn on the map screen. The font and
// the game are not owned.
//
// Values come from a save file the player can edit: the setters keep the
// record's ranges (rank up to 15, keys 0 to 20, the key-hint counter up to
// 6) and the best results take only indices inside their tables.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/controls/Label.h"
#include "framework/core/Control.h"
#include "framework/core/DynArray.h"
#include "game/elements/GameTypeCodes.h"

class Container;
class Font;
class Game;

class PlayerProfile : public Control {
 public:
  typedef DynArray<std::string> TextList;

  static const int32_t kBestScoreCount = 20;
  static const int32_t kBestTimeCount = 21;
  static const int32_t kStringCount = 7;
  static const int32_t kMaxRank = 15;
  static const int32_t kMaxKeys = 20;
  static const int32_t kMaxObjKeyHint = 6;
  static const int32_t kNoBestTotalScore = -9999;
  // The best time of a clue not yet played.
  static constexpr float kNoBestTime = 9999.0f;

  PlayerProfile();
  PlayerProfile(const PlayerProfile&) = delete;
  PlayerProfile& operator=(const PlayerProfile&) = delete;
  ~PlayerProfile() override;

  bool IsA(uint32_t code) const override;
  // The player summary at the element's place: name, rank title, score,
  // then (not in the unlimited mode) clues and, for a replayed game, the
  // best total score, 16 pixels apart.
  void Draw(Canvas* canvas) override;

  // Also the text element's font.
  void SetFont(Font* font);
  Font* GetFont() const { return font_; }
  // Level, clues, score and level score invalidate the element.
  int32_t GetLevel() const { return level_; }
  void SetLevel(int32_t level);
  int32_t GetClues() const { return clues_; }
  void SetClues(int32_t clues);
  const std::string& GetUserName() const { return userName_; }
  void SetUserName(const std::string& name) { userName_ = name; }
  int32_t GetScore() const { return score_; }
  void SetScore(int32_t score);
  int32_t GetLevelScore() const { return levelScore_; }
  void SetLevelScore(int32_t score);
  int32_t GetUnlimitedScore() const { return unlimitedScore_; }
  void SetUnlimitedScore(int32_t score) { unlimitedScore_ = score; }
  float GetTime() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  float GetLevelTime() const { return levelTime_; }
  void SetLevelTime(float seconds) { levelTime_ = seconds; }
  float GetUnlimitedTime() const { return unlimitedTime_; }
  void SetUnlimitedTime(float seconds) { unlimitedTime_ = seconds; }
  int32_t GetPickedObjects() const { return pickedObjects_; }
  void SetPickedObjects(int32_t count) { pickedObjects_ = count; }
  int32_t GetPickedObjectsLevels() const { return pickedObjectsLevels_; }
  void SetPickedObjectsLevels(int32_t count) { pickedObjectsLevels_ = count; }
  int32_t GetPickedObjectsUnlimited() const { return pickedObjectsUnlimited_; }
  void SetPickedObjectsUnlimited(int32_t count) { pickedObjectsUnlimited_ = count; }
  int32_t GetCountAllObjects() const { return countAllObjects_; }
  void SetCountAllObjects(int32_t count) { countAllObjects_ = count; }
  // A value above 15 is ignored.
  int32_t GetRank() const { return rank_; }
  void SetRank(int32_t rank);
  // Kept within 0 to 20; storing 20 also unlocks the bonus scene.
  int32_t GetKeys() const { return keys_; }
  void SetKeys(int32_t keys);
  int32_t GetKeysPerLevel() const { return keysPerLevel_; }
  void SetKeysPerLevel(int32_t keys) { keysPerLevel_ = keys; }
  // 0 generic, 1 male, 2 female.
  int32_t GetGender() const { return gender_; }
  void SetGender(int32_t gender) { gender_ = gender; }
  int32_t GetSceneCount() const { return sceneCount_; }
  void SetSceneCount(int32_t count) { sceneCount_ = count; }
  // A value above 6 is ignored.
  int32_t GetObjKeyHint() const { return objKeyHint_; }
  void SetObjKeyHint(int32_t count);
  int32_t GetLevelsList() const { return levelsList_; }
  void SetLevelsList(int32_t index) { levelsList_ = index; }
  int32_t GetBestTotalScore() const { return bestTotalScore_; }
  void SetBestTotalScore(int32_t score) { bestTotalScore_ = score; }
  int32_t GetSpeedBonus() const { return speedBonus_; }
  void SetSpeedBonus(int32_t bonus) { speedBonus_ = bonus; }
  const std::string& GetSetsInScene() const { return setsInScene_; }
  void SetSetsInScene(const std::string& text) { setsInScene_ = text; }
  // Indices 0 to 6 (string1 to string7); others are ignored (GetString
  // answers the empty text).
  void SetString(int32_t index, const std::string& text);
  const std::string& GetString(int32_t index) const;
  void SetOwner(Game* game) { owner_ = game; }
  Game* GetOwner() const { return owner_; }

  bool IsFirstTimeMap() const { return firstTimeMap_; }
  void SetFirstTimeMap(bool on) { firstTimeMap_ = on; }
  bool IsFirstTimeEyeSpy() const { return firstTimeEyeSpy_; }
  void SetFirstTimeEyeSpy(bool on) { firstTimeEyeSpy_ = on; }
  bool IsGameReplayed() const { return gameReplayed_; }
  void SetGameReplayed(bool on) { gameReplayed_ = on; }
  bool IsUnlimitedStarted() const { return unlimitedStarted_; }
  void SetUnlimitedStarted(bool on) { unlimitedStarted_ = on; }
  bool IsBonusSceneUnlocked() const { return bonusSceneUnlocked_; }
  void SetBonusSceneUnlocked(bool on) { bonusSceneUnlocked_ = on; }
  bool GetShownMissedPenalty() const { return shownMissedPenalty_; }
  void SetShownMissedPenalty(bool on) { shownMissedPenalty_ = on; }
  bool GetSeenHint() const { return seenHint_; }
  void SetSeenHint(bool on) { seenHint_ = on; }
  bool GetAskToLeave() const { return askToLeave_; }
  void SetAskToLeave(bool on) { askToLeave_ = on; }
  bool IsPuzzleCompleted() const { return puzzleCompleted_; }
  void SetPuzzleCompleted(bool on) { puzzleCompleted_ = on; }

  // Best results per clue: scores 0 to 19, times 0 to 20. A store outside
  // the table changes nothing; a read outside it answers 0.
  void SetBestScore(int32_t index, int32_t score);
  int32_t GetBestScore(int32_t index) const;
  // Stores the score when it is greater than the entry.
  void RaiseBestScore(int32_t index, int32_t score);
  void SetBestTime(int32_t index, float seconds);
  float GetBestTime(int32_t index) const;
  // Stores the time when the entry is greater than it.
  void LowerBestTime(int32_t index, float seconds);
  // The entry of the clue just finished (clues - 2) from the level score
  // and the level time.
  void RaiseCurrentBestScore();
  void LowerCurrentBestTime();
  // True when the objects found equal 10 per scene of the level.
  bool FoundAllObjects() const;

  // Remaining items per scene; the flag chooses the unlimited-mode map.
  // Nothing for an empty name; the list replaces the scene's.
  void SetSceneItems(const std::string& scene, const TextList& items, bool unlimited);
  // A copy of the scene's list; an absent scene gets an empty entry.
  TextList GetSceneItems(const std::string& scene, bool unlimited);
  // In ascending byte order.
  TextList GetSceneNames(bool unlimited) const;
  bool HasScene(const std::string& scene, bool unlimited) const;
  void ClearScenes(bool unlimited);
  // Items stored for the scene in the level-mode map; 10 for an empty name
  // or a scene without an entry.
  int32_t GetSceneItemCount(const std::string& scene) const;
  // The captions of the container's label children, in child order, become
  // the scene's list; nothing for a null container or an empty name.
  void ReadSceneLists(const std::string& scene, Container* container, bool unlimited);

  // Scenes whose key has been taken.
  void AddPickedKey(const std::string& scene) { pickedKeys_.Append(scene); }
  void ClearPickedKeys() { pickedKeys_.Clear(); }
  bool IsKeyPicked(const std::string& scene) const { return pickedKeys_.Find(scene) >= 0; }
  TextList GetPickedKeys() const { return pickedKeys_; }

  // 0, 1 or 2 for exactly "generic", "male" or "female"; -1 for any other
  // text (null too).
  static int32_t ParseGender(const char* text);

 private:
  typedef std::map<std::string, TextList> SceneMap;

  SceneMap& Scenes(bool unlimited) { return unlimited ? unlimitedScenes_ : levelScenes_; }
  const SceneMap& Scenes(bool unlimited) const {
    return unlimited ? unlimitedScenes_ : levelScenes_;
  }

  Font* font_ = nullptr;
  int32_t level_ = 1;
  int32_t clues_ = 1;
  std::string userName_;
  int32_t score_ = 0;
  int32_t levelScore_ = 0;
  int32_t unlimitedScore_ = 0;
  float time_ = 0.0f;
  float levelTime_ = 0.0f;
  float unlimitedTime_ = 0.0f;
  int32_t pickedObjects_ = 0;
  int32_t pickedObjectsLevels_ = 0;
  int32_t pickedObjectsUnlimited_ = 0;
  int32_t countAllObjects_ = 0;
  int32_t rank_ = 1;
  int32_t keys_ = 0;
  int32_t keysPerLevel_ = 0;
  int32_t gender_ = 0;
  int32_t sceneCount_ = 0;
  Label text_;
  bool firstTimeMap_ = true;
  bool firstTimeEyeSpy_ = true;
  bool gameReplayed_ = false;
  bool unlimitedStarted_ = false;
  bool bonusSceneUnlocked_ = false;
  bool shownMissedPenalty_ = false;
  bool seenHint_ = false;
  bool askToLeave_ = false;
  int32_t objKeyHint_ = 0;
  int32_t levelsList_ = 0;
  std::string strings_[kStringCount];
  SceneMap levelScenes_;
  SceneMap unlimitedScenes_;
  std::string setsInScene_;
  bool puzzleCompleted_ = false;
  TextList pickedKeys_;
  int32_t bestScores_[kBestScoreCount] = {};
  int32_t bestTotalScore_ = kNoBestTotalScore;
  float bestTimes_[kBestTimeCount];
  int32_t speedBonus_ = 0;
  Game* owner_ = nullptr;
};
