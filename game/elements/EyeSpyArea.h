// EyeSpyArea: the game's "eyespyarea" element, the root of a hidden-object
// scene. It finds its parts by position in its subtree (scene container,
// effect templates, item list, pictures), keeps the scene's sounds, its
// links to the clock, the score, the arrow and the game, the scene's name
// and title, and the found-object records of the scene visits.
//
// Not owned: every pointer (the parts belong to the document, the game and
// the profile to the game). Owned: the records (labels held by value) and
// the effects array's block (the clones themselves live in their host
// containers).
#pragma once

#include <cstdint>
#include <string>

#include "framework/controls/Label.h"
#include "framework/core/Container.h"
#include "framework/core/DynArray.h"
#include "game/elements/GameTypeCodes.h"

class AllButton;
class Button;
class Clock;
class EyeSpyAnimation;
class EyeSpyPlaylist;
class EyeSpySet;
class Game;
class Image;
class PlayerProfile;
class Score;
class Sfx;

class EyeSpyArea final : public Container {
 public:
  // Its children draw and take events; it does neither itself.
  bool DrawsNothing() const override { return true; }
  bool TakesMotion() const override { return false; }
  // Sound slots.
  enum : int32_t {
    kSoundFound = 0,
    kSoundNotFound = 1,
    kSoundClueReveal = 2,
    kSoundItemFill = 3,
    kSoundKeyPicked = 4,
  };
  static const int32_t kSoundCount = 5;
  // Scene states.
  enum : int32_t { kStateNotStarted = 0, kStateFadingIn = 1, kStatePlay = 2 };
  // Seconds without a click before the idle notice.
  static constexpr float kIdleSeconds = 30.0f;

  EyeSpyArea();
  ~EyeSpyArea() override;

  bool IsA(uint32_t code) const override;
  // A left click in the scene: a picture found, a key picked or a miss.
  bool HandleEvent(const Event& event) override;
  // The idle countdown.
  void Update(float seconds) override;

  // Links, set by the reader and by the game's binding.
  void SetOwner(Game* game) { game_ = game; }
  Game* GetOwner() const { return game_; }
  void SetProfile(PlayerProfile* profile) { profile_ = profile; }
  PlayerProfile* GetProfile() const { return profile_; }
  void SetClock(Clock* clock) { clock_ = clock; }
  Clock* GetClock() const { return clock_; }
  void SetScore(Score* score) { score_ = score; }
  Score* GetScore() const { return score_; }
  void SetArrow(Image* arrow) { arrow_ = arrow; }
  Image* GetArrow() const { return arrow_; }
  // The game button whose "eyespyarea" attribute names this area (not owned).
  void SetLinkedButton(AllButton* button) { linkedButton_ = button; }
  AllButton* GetLinkedButton() const { return linkedButton_; }

  // Slots 0 to 4; any other index is ignored (get answers null).
  void SetSound(int32_t index, Sfx* sfx);
  Sfx* GetSound(int32_t index) const;
  // Plays the slot's sound; nothing for a null slot or a bad index.
  void PlaySound(int32_t index);

  // The item list: foundEffect is cleared, the list stored, then the parts
  // are searched again.
  void SetPlaylist(EyeSpyPlaylist* playlist);
  EyeSpyPlaylist* GetPlaylist() const { return playlist_; }
  // Searches the subtree for the effect templates and the item list.
  void FindParts();
  EyeSpyAnimation* GetHintAnimation() const { return hintAnimation_; }
  EyeSpyAnimation* GetFoundEffect() const { return foundEffect_; }
  EyeSpyAnimation* GetMissEffect() const { return missEffect_; }
  EyeSpyAnimation* GetNameEffect() const { return nameEffect_; }
  EyeSpyAnimation* GetSpareAnimation() const { return spareAnimation_; }

  void SetSceneName(const std::string& name) { sceneName_ = name; }
  const std::string& GetSceneName() const { return sceneName_; }
  void SetSceneTitle(const std::string& title) { sceneTitle_ = title; }
  const std::string& GetSceneTitle() const { return sceneTitle_; }

  // Stores the state (0 not started, 1 fading in, 2 play).
  void SetState(int32_t state);
  int32_t GetState() const { return state_; }

  // idleSeconds = 30; fired true suppresses the idle notice.
  void ResetIdleTimer(bool fired);
  float GetIdleSeconds() const { return idleSeconds_; }
  bool IsIdleFired() const { return idleFired_ != 0; }
  // Idle timer restarted, then every found picture restored.
  void Reset();

  // A hint on one unfound picture of the listed sets.
  void ShowHint();
  void StartItemList();
  void RefillItemList();
  // true: the arrow moves to x, y and is shown; false: it is no longer
  // drawn. Nothing without an arrow.
  void ShowArrow(bool show, int32_t x = 0, int32_t y = 0);

  // Found-object records: copies in and out, one record per find.
  DynArray<Label> GetFoundRecords() const { return foundRecords_; }
  void SetFoundRecords(const DynArray<Label>& records) { foundRecords_ = records; }
  void ClearFoundRecords() { foundRecords_.Clear(); }
  void AddFoundRecord(const Label& name, int32_t x, int32_t y);
  // A record's caption read back: the number after the last "[" (false, -1
  // and no name when that is no "[n]" behind a blank, or n does not fit),
  // and the name part, the text before that blank.
  static bool ParseFoundRecord(const std::string& caption, std::string* name, int32_t* number);
  void ApplyFoundRecords();
  void RemoveFoundRecordsOfLevel(int32_t number);
  void RemoveFoundRecordsOfMode(bool unlimited);
  // The current names of the listed sets that still have a picture left,
  // in list order; empty without a list.
  DynArray<std::string> GetUnfoundItemNames() const;
  void SetItemOrder(const DynArray<std::string>& names);

  // Leaving the scene: rising pictures and flying keys put back, clones
  // deleted, finished sets counted and taken off the list.
  void CollectAll();
  // The scene is unloaded: rising pictures and flying keys go back home
  // hidden, nothing is counted or reported; clones are deleted and every
  // set's name-effect link cleared.
  void ReleaseScene();
  // The pictures container (child 0 of child 0 of child 0), or null.
  Container* GetPicturesContainer() const;
  void OnSetFinished();
  void ReportKeyCollected(int32_t count);

  // Effect clones of the templates.
  void SpawnFoundEffect(int32_t x, int32_t y, int32_t width, int32_t height);
  void SpawnKeyEffect(int32_t cx, int32_t cy);
  void SpawnMissEffect(int32_t x, int32_t y);
  void SpawnNameEffect(int32_t cx, int32_t cy, EyeSpySet* set);

 private:
  // Deletes every effect clone and clears every set's name-effect link.
  void DeleteEffects();
  // The template moved to (x, y), copied into the host, shown.
  EyeSpyAnimation* Spawn(EyeSpyAnimation* effect, Node* host, int32_t x, int32_t y);

  EyeSpyPlaylist* playlist_ = nullptr;
  Clock* clock_ = nullptr;
  EyeSpyAnimation* hintAnimation_ = nullptr;
  EyeSpyAnimation* foundEffect_ = nullptr;
  EyeSpyAnimation* missEffect_ = nullptr;
  EyeSpyAnimation* nameEffect_ = nullptr;
  EyeSpyAnimation* spareAnimation_ = nullptr;
  Game* game_ = nullptr;
  uint8_t idleFired_ = 0;
  float idleSeconds_ = kIdleSeconds;
  DynArray<Label> foundRecords_;
  DynArray<EyeSpyAnimation*> effects_;
  Sfx* sounds_[kSoundCount] = {};
  Score* score_ = nullptr;
  std::string sceneName_;
  std::string sceneTitle_;
  int32_t state_ = kStateNotStarted;
  Image* arrow_ = nullptr;
  PlayerProfile* profile_ = nullptr;
  AllButton* linkedButton_ = nullptr;
};
