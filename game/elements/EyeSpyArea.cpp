#include "game/elements/EyeSpyArea.h"

#include "framework/controls/Image.h"
#include "framework/controls/Sfx.h"
#include "game/elements/Clock.h"
#include "game/elements/EyeSpyAnimation.h"
#include "game/elements/EyeSpyPlaylist.h"
#include "game/elements/EyeSpySet.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/Score.h"

EyeSpyArea::EyeSpyArea() : Container(kTypeEyeSpyArea) {}

// The records' labels go with their array; pictures and clones belong to
// the tree.
EyeSpyArea::~EyeSpyArea() {}

bool EyeSpyArea::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void EyeSpyArea::SetSound(int32_t index, Sfx* sfx) {
  if (index < 0 || index >= kSoundCount) return;
  sounds_[index] = sfx;
}

Sfx* EyeSpyArea::GetSound(int32_t index) const {
  if (index < 0 || index >= kSoundCount) return nullptr;
  return sounds_[index];
}

// Waits for the scene's sounds.
void EyeSpyArea::PlaySound(int32_t) {}

void EyeSpyArea::SetPlaylist(EyeSpyPlaylist* playlist) {
  foundEffect_ = nullptr;
  playlist_ = playlist;
  FindParts();
}

// Waits for the scene's effect templates.
void EyeSpyArea::FindParts() {}

void EyeSpyArea::SetState(int32_t state) {
  // The scene-ready notice to the game comes with the scene flow.
  state_ = state;
}

void EyeSpyArea::ResetIdleTimer(bool fired) {
  idleSeconds_ = kIdleSeconds;
  idleFired_ = fired ? 1 : 0;
}

// Waits for the scene's idle hint and found pictures.
void EyeSpyArea::Reset() {}

// Waits for the scene's hints.
void EyeSpyArea::ShowHint() {}

// Waits for the scene's item list.
void EyeSpyArea::StartItemList() {}

// Waits for the unlimited mode's item list refill.
void EyeSpyArea::RefillItemList() {}

// Waits for the first-visit arrow.
void EyeSpyArea::ShowArrow(bool, int32_t, int32_t) {}

// Waits for the found-object records.
void EyeSpyArea::AddFoundRecord(const Label&, int32_t, int32_t) {}

// Waits for the found-object records.
void EyeSpyArea::ApplyFoundRecords() {}

// Waits for the found-object records.
void EyeSpyArea::RemoveFoundRecordsOfLevel(int32_t) {}

// Waits for the found-object records.
void EyeSpyArea::RemoveFoundRecordsOfMode(bool) {}

// Waits for the saved item order of a scene.
DynArray<std::string> EyeSpyArea::GetUnfoundItemNames() const { return DynArray<std::string>(); }

// Waits for the saved item order of a scene.
void EyeSpyArea::SetItemOrder(const DynArray<std::string>&) {}

// Waits for leaving the scene.
void EyeSpyArea::CollectAll() {}

// Waits for the scene's progress notices.
void EyeSpyArea::OnSetFinished() {}

// Waits for the side panel's key count.
void EyeSpyArea::ReportKeyCollected(int32_t) {}

// Waits for the scene's click effects.
void EyeSpyArea::SpawnFoundEffect(int32_t, int32_t, int32_t, int32_t) {}

// Waits for the scene's click effects.
void EyeSpyArea::SpawnKeyEffect(int32_t, int32_t) {}

// Waits for the scene's click effects.
void EyeSpyArea::SpawnMissEffect(int32_t, int32_t) {}

// Waits for the scene's click effects.
void EyeSpyArea::SpawnNameEffect(int32_t, int32_t, EyeSpySet*) {}

void GameElementFactory::ReadEyeSpyAreaAttributes(Node*, Node* node, const AttributeList& attributes,
                                                  IdMap& ids, int pass) {
  if (pass != 1) return;
  EyeSpyArea* area = static_cast<EyeSpyArea*>(node);
  static const char* const kSounds[EyeSpyArea::kSoundCount] = {
      "foundsfx", "notfoundsfx", "cluerevealsfx", "itemfillsfx", "keypickedsfx"};
  for (int32_t i = 0; i < EyeSpyArea::kSoundCount; ++i)
    area->SetSound(i, FindSfx(ids, AttributeText(attributes, kSounds[i])));
  area->SetClock(
      static_cast<Clock*>(FindByIdOfType(ids, AttributeText(attributes, "clockeyespy"), kTypeGameClock)));
  area->SetScore(
      static_cast<Score*>(FindByIdOfType(ids, AttributeText(attributes, "scorekeeper"), kTypeScore)));
  area->SetArrow(FindImage(ids, AttributeText(attributes, "arrow")));
}
