// Pda: the side panel beside the scene, the map and the mini-games. It
// groups the panel's buttons, labels, score and clock for the game to switch
// per screen, writes the labels' texts from their templates and the
// profile, shows one help text at a time, and runs the key bar and the
// rank-up display. It draws nothing itself.
#pragma once

#include <cstdint>
#include <string>

#include "framework/controls/Label.h"
#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class Button;
class Clock;
class EyeSpyArea;
class Image;
class PlayerProfile;
class Score;
class Sfx;
class Use;

class Pda final : public Container {
 public:
  // Its children draw and take events; it does neither itself.
  bool DrawsNothing() const override { return true; }
  bool TakesMotion() const override { return false; }
  static const int kButtonCount = 8;
  static const int kLabelCount = 18;
  static const int kHelpTextCount = 15;
  static const int kSoundCount = 3;
  static const int kItemNameCount = 20;
  // RefreshTexts with this index refreshes every label.
  static const int kAllLabels = kLabelCount;

  Pda();
  ~Pda() override;

  bool IsA(uint32_t code) const override;

  // Indexed stores; an index outside the table is ignored and a getter
  // answers null there. None of the elements is owned.
  void SetButton(Button* button, int32_t index);
  Button* GetButton(int32_t index) const;
  void SetLabel(Label* label, int32_t index);
  Label* GetLabel(int32_t index) const;
  void SetHelpText(Container* text, int32_t index);
  Container* GetHelpText(int32_t index) const;
  void SetSound(int32_t index, Sfx* sfx);
  Sfx* GetSound(int32_t index) const;

  void SetScore(Score* score) { score_ = score; }
  Score* GetScore() const { return score_; }
  void SetClock(Clock* clock) { clock_ = clock; }
  Clock* GetClock() const { return clock_; }
  void SetProfile(PlayerProfile* profile) { profile_ = profile; }
  PlayerProfile* GetProfile() const { return profile_; }
  void SetUseElement(Use* use) { useElement_ = use; }
  Use* GetUseElement() const { return useElement_; }
  void SetEyeSpyArea(EyeSpyArea* area) { area_ = area; }
  EyeSpyArea* GetEyeSpyArea() const { return area_; }
  void SetKeyBar(Image* bar) { keyBar_ = bar; }
  Image* GetKeyBar() const { return keyBar_; }
  void SetSmallKey(Image* key) { smallKey_ = key; }
  Image* GetSmallKey() const { return smallKey_; }
  void SetMatchGameEmptyImage(Image* image) { matchGameEmpty_ = image; }
  Image* GetMatchGameEmptyImage() const { return matchGameEmpty_; }
  // Stores it and gives it a frame interval of 0.0675 seconds and tag 1.
  // Any image is taken; only an eye-spy animation (code 105) has the done
  // flag the key animation waits for.
  void SetKeyAnimation(Image* image);
  Image* GetKeyAnimation() const { return keyAnimation_; }
  // Stores it and gives it a frame interval of 1/6 second and tag -1.
  void SetRankAnimation(Image* image);
  Image* GetRankAnimation() const { return rankAnimation_; }

  // The item names: the text split on "," (empty pieces skipped), at most
  // kItemNameCount; the names after the last piece become empty.
  void SetItemNames(const std::string& text);
  // The name of index i, "" outside 0..kItemNameCount-1.
  const std::string& GetItemName(int32_t index) const;

  // templates[i] = a copy of labels[i] for every label that is set.
  void StoreLabelTemplates();
  const Label& GetTemplate(int32_t index) const;
  // Plays sounds[i] when set.
  void PlaySound(int32_t index);
  // Button state 0 (on) or 4 (disabled).
  void EnableButton(int32_t index, bool on);
  // Sets or clears the update, render and events flags.
  void ShowButton(int32_t index, bool on);
  void ShowLabel(int32_t index, bool on);
  // Points the use element at help text i; the match-game picture is drawn
  // only with the four match-game texts.
  void ShowText(int32_t index);
  // labels[i] gets the text, or with the template the template's caption,
  // a blank and the text.
  void SetLabelText(int32_t index, const std::string& text, bool withTemplate);
  // Writes label i (kAllLabels: every label) from its template and the
  // profile.
  void RefreshTexts(int32_t index, bool full);
  // refresh: sizes the key bar to the profile's keys (20 when full);
  // otherwise a key was picked: counts it and starts the bar growing.
  void AddKey(bool refresh, bool full);
  // Runs the key animation from its first frame.
  void StartKeyAnimation();
  void ShowSmallKey(bool on);
  // Starts the rank-up display: ten blink steps of the new-rank label.
  void ShowRankUp();

  // The key animation, the key bar, the key report and the rank blink.
  void Update(float seconds) override;

  // Width of the key bar for a key count (111 pixels at 20 keys).
  static int32_t KeyBarWidth(int32_t keys);
  // Panel updates a rank-up display lasts at most.
  static constexpr float kRankSecondsLimit = 8.0f;

  bool IsBarGrowing() const { return barGrowing_ != 0; }
  bool IsRankShown() const { return rankShown_ != 0; }
  float GetRankSteps() const { return rankSeconds_; }
  // Key counts reported to the scene so far.
  int32_t GetKeyReportCount() const { return keyReports_; }

 private:
  Button* buttons_[kButtonCount] = {};
  Label* labels_[kLabelCount] = {};
  Label templates_[kLabelCount];
  Score* score_ = nullptr;
  Clock* clock_ = nullptr;
  PlayerProfile* profile_ = nullptr;
  Use* useElement_ = nullptr;
  Container* helpTexts_[kHelpTextCount] = {};
  Sfx* sounds_[kSoundCount] = {};
  Image* keyBar_ = nullptr;
  Image* rankAnimation_ = nullptr;
  Image* keyAnimation_ = nullptr;
  Image* smallKey_ = nullptr;
  uint8_t barGrowing_ = 0;
  uint8_t rankShown_ = 0;
  uint8_t keyAnimRunning_ = 0;
  uint8_t keyReport_ = 0;
  // A key was added since the count was last reported. The key animation
  // may end before the flying key lands: its end alone reports nothing, or
  // the count before the new key would be reported as if collected.
  uint8_t keyAdded_ = 0;
  float rankSeconds_ = 0.0f;  // blink steps left
  EyeSpyArea* area_ = nullptr;
  std::string itemNames_[kItemNameCount];
  Image* matchGameEmpty_ = nullptr;
  float rankElapsed_ = 0.0f;  // seconds the rank display has run
  int32_t keyReports_ = 0;

  void EndRankDisplay();
  void ReportKeys();
};
