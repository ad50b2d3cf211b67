/*
 * Fills the labels of a results panel and fades them in by stages. FillTexts takes its numbers
 * from the profile, map and Pda, which must be set beforehand to be shown. Reset hides the panel's
 * parts and arms the reveal; Update then moves it along, one state per call at most, until it
 * rests at 6. A panel that was never reset stays idle, as that is its initial state.
 */
#include "game/elements/WinContainer.h"

#include <cstdio>

#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/controls/Sfx.h"
#include "game/elements/FinaleLevel.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/GameNumbers.h"
#include "game/elements/Pda.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/Score.h"

namespace {

// GetString returns a reference, so its answer to a bad index must be an object that outlives the
// call.
const std::string kNoText;

// The position of a name is the label's index, and FillTexts and Update use those indices as plain
// numbers. Reordering this table would put texts and fades on the wrong labels.
const char* const kLabelNames[WinContainer::kLabelCount] = {
    "cluecollected", "cluecollectedstatic", "cluescore",  "cluescorestatic",
    "cluetime",      "levelscore",          "levelscorestatic", "cluetimestatic",
    "totalscore",    "totalscorestatic",    "totaltime",  "totaltimestatic",
    "rank",          "rankstatic",          "keys",       "keysstatic",
    "deadline",      "deadlinestatic",      "speedbonus", "speedbonusstatic",
    "perfectwin",    "perfectwinstatic",    "keyperlevel", "keyperlevelstatic",
};

}  // namespace

WinContainer::WinContainer() : Container(kTypeWinContainer) {}

WinContainer::~WinContainer() {}

bool WinContainer::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void WinContainer::SetLabel(int32_t index, Label* label) {
  if (index >= 0 && index < kLabelCount) labels_[index] = label;
}

Label* WinContainer::GetLabel(int32_t index) const {
  return index >= 0 && index < kLabelCount ? labels_[index] : nullptr;
}

void WinContainer::SetString(int32_t index, const std::string& text) {
  if (index >= 0 && index < kStringCount) strings_[index] = text;
}

const std::string& WinContainer::GetString(int32_t index) const {
  return index >= 0 && index < kStringCount ? strings_[index] : kNoText;
}

void WinContainer::FillTexts() {
  if (!profile_) return;
  PlayerProfile* profile = profile_;
  auto set = [this](int32_t index, const std::string& text) {
    if (labels_[index]) labels_[index]->SetCaption(text);
  };
  auto number = [](int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    return std::string(text);
  };
  // Label 0 borrows the caption of label 1 and adds the level before the current one: at level 4
  // it ends in " #3". Without label 1 it keeps its old text.
  if (labels_[1]) {
    set(0, labels_[1]->GetCaption() + " #" + number(int64_t(profile->GetLevel()) - 1));
  }
  set(2, GroupDigits(profile->GetLevelScore()));
  set(4, FinaleLevel::FormatPlayTime(FinaleLevel::WholeSeconds(profile->GetLevelTime())));
  set(8, GroupDigits(profile->GetScore()));
  // Also the base of the deadline below, which counts down from 43,200 seconds: a total of 5,000
  // leaves 38,200, shown as "10 Hours 36 Minutes".
  int32_t total = FinaleLevel::WholeSeconds(profile->GetTime());
  set(10, FinaleLevel::FormatPlayTime(total));
  if (map_) set(12, FinaleLevel::RankText(map_, profile->GetRank()));
  set(14, number(profile->GetKeys()));
  // Past 12 hours the deadline is negative.
  int64_t left = 43200 - int64_t(total);
  set(16, number(left / 3600) + " Hours " + number((left / 60) % 60) + " Minutes");
  set(22, number(profile->GetKeysPerLevel()));
  set(18, GroupDigits(profile->GetSpeedBonus()));
  bool perfect = profile->FoundAllObjects();
  if (pda_ && pda_->GetScore()) {
    int64_t score = pda_->GetScore()->GetTotal();
    // A perfect level shows 25,000 less than the Pda's total: 80,000 appears as 55,000. The stored
    // score is not changed.
    if (perfect) score -= 25000;
    set(5, GroupDigits(score));
  }
  set(20, strings_[perfect ? 0 : 1]);
}

void WinContainer::Reset() {
  for (Label* label : labels_) {
    if (!label) continue;
    // The zero-length fade aims at the far end from the current alpha. The alpha is set after it,
    // so each label starts from 0 whichever target was chosen.
    label->FadeAlpha(label->GetAlpha() > 0.5f ? 0.0f : 1.0f, 0.0f);
    label->SetFadeDone(true);
    label->SetAlpha(0.0f);
  }
  if (splash_) splash_->SetAlpha(0.0f);
  // Label 0 is in neither fade group, so it has to be made visible here.
  if (labels_[0]) labels_[0]->SetAlpha(1.0f);
  // Arms the reveal; the next Update starts the first group.
  revealState_ = 0;
}

void WinContainer::Update(float seconds) {
  static const int32_t kFirstGroup[] = {1, 5, 6, 2, 3, 4, 7, 20, 21, 22, 23, 18, 19};
  switch (revealState_) {
    case 0:
      for (int32_t index : kFirstGroup) {
        if (labels_[index]) labels_[index]->FadeAlpha(1.0f, 2.0f);
      }
      if (splash_) splash_->FadeAlpha(1.0f, 2.0f);
      if (sfx_) sfx_->Play();
      revealState_ = 1;
      break;
    case 1:
      // Label 7 stands for the whole first group, whose fades all start together. If it is not
      // set, the reveal waits here and the second group does not appear. The exact comparison
      // relies on the fade ending at 1.0 itself.
      if (labels_[7] && labels_[7]->GetAlpha() == 1.0f) revealState_ = 2;
      break;
    case 2:
      // Puts one update between the end of the first group and the start of the second; state 3 is
      // not used.
      revealState_ = 4;
      break;
    case 4:
      // These ten labels, the thirteen of the first group and label 0 make up all 24.
      for (int32_t index = 8; index <= 17; ++index) {
        if (labels_[index]) labels_[index]->FadeAlpha(1.0f, 2.0f);
      }
      if (sfx_) sfx_->Play();
      revealState_ = 5;
      break;
    case 5:
      // Label 17 ends the second group as label 7 ends the first; state 6 equals kRevealIdle.
      if (labels_[17] && labels_[17]->GetAlpha() == 1.0f) revealState_ = 6;
      break;
    default:
      break;
  }
  // Runs in every state, so the base class keeps updating after the reveal has ended.
  Container::Update(seconds);
}

void GameElementFactory::ReadWinContainerAttributes(Node*, Node* node,
                                                    const AttributeList& attributes, IdMap& ids,
                                                    int pass) {
  if (pass != 1) return;
  WinContainer* panel = static_cast<WinContainer*>(node);
  for (int32_t i = 0; i < WinContainer::kLabelCount; ++i)
    panel->SetLabel(i, FindLabel(ids, AttributeText(attributes, kLabelNames[i])));
  panel->SetString(0, AttributeText(attributes, "stringyes"));
  panel->SetString(1, AttributeText(attributes, "stringmaybe"));
  panel->SetSplashImage(FindImage(ids, AttributeText(attributes, "imagesplash")));
  panel->SetSfx(FindSfx(ids, AttributeText(attributes, "sfx")));
}
