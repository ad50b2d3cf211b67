// FinaleLevel: the container of the final screen: its two scenes, the
// counter of the ordered hotspots found, the closing celebration and the
// results texts. None of its pointers is owned; the texts are.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class AllButton;
class Game;
class Image;
class Label;
class Map;
class PlayerProfile;
class Sfx;

class FinaleLevel final : public Container {
 public:
  // Its children draw and take events; it does neither itself.
  bool DrawsNothing() const override { return true; }
  bool TakesMotion() const override { return false; }
  static const int32_t kSceneCount = 2;
  // Well done, well done (player), congratulations, you found, time out.
  static const int32_t kLabelCount = 5;
  // Total score, total time, new high score, rank, keys, "of keys", the
  // two time-out texts.
  static const int32_t kStringCount = 8;
  // Total score, total time, high score, rank, keys.
  static const int32_t kResultLabelCount = 5;

  FinaleLevel();
  ~FinaleLevel() override;

  bool IsA(uint32_t code) const override;
  // The celebration's timed steps.
  void Update(float seconds) override;

  // Indexed setters ignore indices outside their range (getters answer
  // null or "").
  void SetScene(int32_t index, Container* scene);
  Container* GetScene(int32_t index) const;
  void SetLabel(int32_t index, Label* label);
  Label* GetLabel(int32_t index) const;
  void SetString(int32_t index, const std::string& text);
  const std::string& GetString(int32_t index) const;
  void SetResultLabel(int32_t index, Label* label);
  Label* GetResultLabel(int32_t index) const;
  void SetSound(Sfx* sfx) { sound_ = sfx; }
  Sfx* GetSound() const { return sound_; }
  void SetTicket(Image* image) { ticket_ = image; }
  Image* GetTicket() const { return ticket_; }
  void SetDresserScene(Image* image) { dresserScene_ = image; }
  Image* GetDresserScene() const { return dresserScene_; }
  void SetNewspaper(Image* image) { newspaper_ = image; }
  Image* GetNewspaper() const { return newspaper_; }
  void SetTicketHotspot(AllButton* button) { ticketHotspot_ = button; }
  AllButton* GetTicketHotspot() const { return ticketHotspot_; }
  void SetOwner(Game* owner) { owner_ = owner; }
  Game* GetOwner() const { return owner_; }
  int32_t GetCurrentScene() const { return currentScene_; }
  int32_t GetOrderCounter() const { return orderCounter_; }
  float GetTimer() const { return timer_; }
  int32_t GetState() const { return state_; }

  // Stores the celebration state; 3 also sets the timer to 1 second.
  void SetState(int32_t state);

  bool CheckOrder(int32_t order);
  void NextScene();
  void Reset();
  void ResetPuzzleElements(Node* node);
  void SetPlayerName(const std::string& name);
  void ShowTimeOutText(bool late);
  void ShowResults(PlayerProfile* profile, Map* map);
  // Seconds of play as a whole number: truncated, negative and NaN give 0,
  // a value beyond the int range INT_MAX.
  static int32_t WholeSeconds(float seconds);
  // "hh:mm:ss" of whole seconds.
  static std::string FormatPlayTime(int32_t seconds);
  // "<title> / QVX <rank>" with the map's title of the rank; an empty title
  // without a map, a label or for a rank outside 1 to 15.
  static std::string RankText(Map* map, int32_t rank);
  // Commas between groups of three digits counted from the end, in place.
  static void AddThousandsCommas(std::string& text);

 private:
  Container* scenes_[kSceneCount] = {};
  int32_t currentScene_ = 0;
  int32_t orderCounter_ = 0;
  Image* ticket_ = nullptr;
  Image* dresserScene_ = nullptr;
  Image* newspaper_ = nullptr;
  AllButton* ticketHotspot_ = nullptr;
  Game* owner_ = nullptr;
  Label* labels_[kLabelCount] = {};
  float timer_ = 0.0f;
  int32_t state_ = 0;
  Sfx* sound_ = nullptr;
  std::string strings_[kStringCount];
  Label* resultLabels_[kResultLabelCount] = {};
};
