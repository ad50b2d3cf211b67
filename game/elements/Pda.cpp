/*
 * Runs the side panel: it keeps tables of buttons, labels, help texts and sounds addressed by
 * fixed indices, and rewrites label captions from saved templates plus the profile's values. The
 * reader fills the tables on pass 1; StoreLabelTemplates must then copy the labels before
 * RefreshTexts writes to them. A picked key, the key animation and the rank-up display are only
 * started by their methods, and Update carries them on through shared flags. When both the key
 * animation and the bar have ended, the key count is reported to the scene area once.
 */
#include "game/elements/Pda.h"

#include <cstdint>

#include "framework/controls/Button.h"
#include "framework/controls/Image.h"
#include "framework/controls/Sfx.h"
#include "framework/core/Use.h"
#include "framework/controls/Label.h"
#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "game/app/Game.h"
#include "game/elements/Clock.h"
#include "game/elements/EyeSpyAnimation.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/GameNumbers.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/Score.h"

namespace {

const char* const kButtonNames[Pda::kButtonCount] = {
    "mapbutton",         "hintbutton",       "solvebutton",        "viewriddlebutton",
    "solveriddlebutton", "mainmenubutton",   "pdadownmenubutton",  "pdadownpausebutton",
};

// The position is the label index that the code below uses as a bare number: 5 is the key count, 6
// the new-rank label, 13 to 15 the rank lines. Inserting a name in the middle would shift those
// after it.
const char* const kLabelNames[Pda::kLabelCount] = {
    "cluelabel",          "itemstopicklabel",       "pickcluelabel",
    "maplocationslabel",  "mapunlimitedlocations",  "keyscollectedlabel",
    "newranklabel",       "unlockedunlimitedlabel", "unlockunlimitedlabel",
    "findticketlabel",    "totalitems",             "sceneitems",
    "scenenamelabel",     "lblrank1",               "lblrank2",
    "lblrank3",           "pdashortscorelabel",     "pdalongscorelabel",
};

// Help texts 0..13 have attributes; the last slot is filled by no reader.
const char* const kHelpTextNames[] = {
    "maptext",
    "mapunlimitedtext",
    "matchgametext",
    "matchgametextsamecolor",
    "matchgametextsametype",
    "matchgametextusedtogether",
    "eyespytext",
    "eyespyunlimitedtext",
    "puzzletext",
    "finaletext",
    "finaleendtext",
    "puzzlefinaletext",
    "mapfinaletext",
    "mappuzzlefinaletext",
};

static_assert(sizeof kHelpTextNames / sizeof *kHelpTextNames <= Pda::kHelpTextCount,
              "one help text slot per name");

// Index 0 plays in ShowRankUp, 1 when a key is added, 2 when the bar stops at 20 keys.
const char* const kSoundNames[Pda::kSoundCount] = {"rankupsfx", "keybonussfx", "padlockopensfx"};

const std::string kNoName;

// Update, render and events: shown.
const uint32_t kShowFlags = kFlagUpdate | kFlagRender | kFlagEvents;

}  // namespace

Pda::Pda() : Container(kTypePda) {}

Pda::~Pda() {}

bool Pda::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void Pda::SetButton(Button* button, int32_t index) {
  if (index >= 0 && index < kButtonCount) buttons_[index] = button;
}

Button* Pda::GetButton(int32_t index) const {
  return index >= 0 && index < kButtonCount ? buttons_[index] : nullptr;
}

void Pda::SetLabel(Label* label, int32_t index) {
  if (index >= 0 && index < kLabelCount) labels_[index] = label;
}

Label* Pda::GetLabel(int32_t index) const {
  return index >= 0 && index < kLabelCount ? labels_[index] : nullptr;
}

void Pda::SetHelpText(Container* text, int32_t index) {
  if (index >= 0 && index < kHelpTextCount) helpTexts_[index] = text;
}

Container* Pda::GetHelpText(int32_t index) const {
  return index >= 0 && index < kHelpTextCount ? helpTexts_[index] : nullptr;
}

void Pda::SetSound(int32_t index, Sfx* sfx) {
  if (index >= 0 && index < kSoundCount) sounds_[index] = sfx;
}

Sfx* Pda::GetSound(int32_t index) const {
  return index >= 0 && index < kSoundCount ? sounds_[index] : nullptr;
}

void Pda::SetKeyAnimation(Image* image) {
  keyAnimation_ = image;
  if (!image) return;
  image->SetFrameInterval(0.0675f);
  image->SetTag(1);
}

void Pda::SetRankAnimation(Image* image) {
  rankAnimation_ = image;
  if (!image) return;
  image->SetFrameInterval(1.0f / 6.0f);
  image->SetTag(-1);
}

// Empty pieces use up no index: "a,,b" gives name 0 "a" and name 1 "b".
void Pda::SetItemNames(const std::string& text) {
  int count = 0;
  size_t start = 0;
  while (start <= text.size() && count < kItemNameCount) {
    size_t end = text.find(',', start);
    // The last piece has no comma after it; start then becomes size + 1, which ends the loop.
    if (end == std::string::npos) end = text.size();
    if (end > start) itemNames_[count++] = text.substr(start, end - start);
    start = end + 1;
  }
  for (int i = count; i < kItemNameCount; ++i) itemNames_[i].clear();
}

const std::string& Pda::GetItemName(int32_t index) const {
  return index >= 0 && index < kItemNameCount ? itemNames_[index] : kNoName;
}

// Must run while the labels still hold their loaded captions. After RefreshTexts a caption such as
// "Level 3" would become the template, and the next refresh at level 4 would write "Level 3 4".
void Pda::StoreLabelTemplates() {
  for (int i = 0; i < kLabelCount; ++i) {
    if (labels_[i]) templates_[i] = *labels_[i];
  }
}

const Label& Pda::GetTemplate(int32_t index) const {
  static const Label kNoTemplate;
  return index >= 0 && index < kLabelCount ? templates_[index] : kNoTemplate;
}

void Pda::PlaySound(int32_t index) {
  if (Sfx* sfx = GetSound(index)) sfx->Play();
}

void Pda::EnableButton(int32_t index, bool on) {
  if (Button* button = GetButton(index)) button->SetState(on ? 0 : Button::kDisabled);
}

void Pda::ShowButton(int32_t index, bool on) {
  if (Button* button = GetButton(index)) button->SetFlag(kShowFlags, on);
}

void Pda::ShowLabel(int32_t index, bool on) {
  if (Label* label = GetLabel(index)) label->SetFlag(kShowFlags, on);
}

void Pda::ShowText(int32_t index) {
  if (!useElement_) return;
  useElement_->SetTarget(GetHelpText(index));
  if (matchGameEmpty_) matchGameEmpty_->SetFlag(kFlagRender, index >= 2 && index <= 5);
}

void Pda::SetLabelText(int32_t index, const std::string& text, bool withTemplate) {
  Label* label = GetLabel(index);
  if (!label) return;
  label->SetCaption(withTemplate ? templates_[index].GetCaption() + " " + text : text);
}

// Only indices 0 to 5 and 10 are derived from the profile; the others keep their caption.
// kAllLabels is one past the last index, so the recursion goes a single level deep.
void Pda::RefreshTexts(int32_t index, bool full) {
  if (index == kAllLabels) {
    for (int i = 0; i < kLabelCount; ++i) RefreshTexts(i, full);
    return;
  }
  Label* label = GetLabel(index);
  if (!profile_ || !label) return;
  const std::string& t = templates_[index].GetCaption();
  switch (index) {
    case 0:
      label->SetCaption(t + " " + std::to_string(profile_->GetLevel()));
      break;
    case 1:
    case 10:
      label->SetCaption(t + " " + std::to_string(profile_->GetPickedObjects()));
      break;
    case 2: {
      // Levels count from 1, so level 1 shows name 0; level 21 gives 20, which is out of range,
      // and the caption stays as it was. The 64-bit subtraction cannot overflow.
      int64_t n = int64_t(profile_->GetLevel()) - 1;
      if (n >= 0 && n < kItemNameCount) label->SetCaption(t + " " + itemNames_[n]);
      break;
    }
    case 3:
    case 4:
      label->SetCaption(std::to_string(profile_->GetSceneCount()) + " " + t);
      break;
    case 5:
      // The number and the template are joined without a blank here, so any separator has to come
      // from the template's caption.
      label->SetCaption((full ? std::string("20") : std::to_string(profile_->GetKeys())) + t);
      break;
    default:
      break;
  }
}

// A key is worth a twentieth of 111 pixels, cut down to whole pixels: 2 keys give 11, 10 keys 55,
// 20 keys 111.
int32_t Pda::KeyBarWidth(int32_t keys) {
  return int32_t(float(keys) * 0.05f * 111.0f);
}

// Both uses need the bar and the profile; without either, a picked key is not counted. For a
// picked key full is ignored, and the bar's width is left to Update.
void Pda::AddKey(bool refresh, bool full) {
  if (!keyBar_ || !profile_) return;
  if (refresh) {
    const Rect& b = keyBar_->GetStoredBounds();
    keyBar_->SetBounds(b.x, b.y, KeyBarWidth(full ? 20 : profile_->GetKeys()), b.height, true);
    keyBar_->Invalidate();
    return;
  }
  profile_->SetKeys(profile_->GetKeys() + 1);
  profile_->SetKeysPerLevel(profile_->GetKeysPerLevel() + 1);
  if (area_) {
    profile_->AddPickedKey(area_->GetSceneName());
    if (smallKey_) smallKey_->FadeAlpha(0.0f, 2.0f);
  }
  barGrowing_ = 1;
  keyAdded_ = 1;
  PlaySound(1);
}

void Pda::StartKeyAnimation() {
  if (!keyAnimation_) return;
  // A done flag left from an earlier run would make Update end the animation at once.
  if (keyAnimation_->IsA(kTypeEyeSpyAnimation))
    static_cast<EyeSpyAnimation*>(keyAnimation_)->SetDone(false);
  keyAnimation_->SetFrame(keyAnimation_->GetFrameCount());
  keyAnimation_->SetFlag(kShowFlags, true);
  keyAnimRunning_ = 1;
}

void Pda::ShowSmallKey(bool on) {
  if (!smallKey_) return;
  if (on) {
    smallKey_->SetFlag(kShowFlags, true);
    // AddKey fades this key out, so showing it again has to restore full alpha.
    smallKey_->FadeAlpha(1.0f, 0.0f);
    smallKey_->SetAlpha(1.0f);
  } else {
    smallKey_->SetFlag(kShowFlags, false);
  }
}

void Pda::ShowRankUp() {
  rankShown_ = 1;
  rankElapsed_ = 0.0f;
  PlaySound(0);
  Label* rank = labels_[6];
  // With either label missing no steps are set; if none were left over, the next Update ends the
  // display at once.
  if (!rank || !labels_[1]) return;
  ShowLabel(1, false);
  ShowLabel(6, true);
  rank->SetAlpha(1.0f);
  rank->FadeAlpha(0.0f, 0.5f);
  for (int i : {13, 14}) {
    ShowLabel(i, true);
    if (labels_[i]) labels_[i]->SetAlpha(1.0f);
  }
  if (Label* total = labels_[15]) {
    // Summed in 64 bits and held between 0 and INT32_MAX: 2,000,000,000 plus 500,000,000 is shown
    // as 2,147,483,647.
    int64_t sum = (score_ ? int64_t(score_->GetTotal()) : 0) +
                  (profile_ ? int64_t(profile_->GetScore()) : 0);
    if (sum > INT32_MAX) sum = INT32_MAX;
    if (sum < 0) sum = 0;
    total->SetCaption(templates_[15].GetCaption() + " " + GroupDigits(sum));
    ShowLabel(15, true);
    total->SetAlpha(1.0f);
  }
  // Counts fades, not seconds: Update takes one off whenever it finds the label at alpha 0 or 1.
  // Ten fades of 0.5 add up to about 5, below kRankSecondsLimit.
  rankSeconds_ = 10.0f;
  if (rankAnimation_) {
    rankAnimation_->SetFrame(rankAnimation_->GetFrameCount() - 1);
    rankAnimation_->SetFlag(kShowFlags, true);
  }
}

// Undoes ShowRankUp: label 1, hidden while the rank labels were up, returns, and the game is told
// through the scene area's owner when there is one.
void Pda::EndRankDisplay() {
  rankShown_ = 0;
  rankSeconds_ = 0.0f;
  rankElapsed_ = 0.0f;
  for (int i : {6, 13, 14, 15}) ShowLabel(i, false);
  if (area_ && area_->GetOwner()) area_->GetOwner()->ShowRankUp(false);
  ShowLabel(1, true);
  if (rankAnimation_) rankAnimation_->SetFlag(kShowFlags, false);
}

void Pda::ReportKeys() {
  if (!profile_ || !area_) return;
  ++keyReports_;
  area_->ReportKeyCollected(profile_->GetKeys());
}

void Pda::Update(float seconds) {
  // The key count is reported once, on the update where the last of the
  // key animation and the bar's growth ends.
  if (keyAnimRunning_) {
    // Only an eye-spy animation can report its end; any other image, or none, counts as done on
    // the first update.
    bool done = !keyAnimation_ || !keyAnimation_->IsA(kTypeEyeSpyAnimation) ||
                static_cast<EyeSpyAnimation*>(keyAnimation_)->IsDone();
    if (done) {
      keyAnimRunning_ = 0;
      if (keyAnimation_) keyAnimation_->SetFlag(kShowFlags, false);
      // While the bar is still growing, the branch below makes the report instead.
      if (!barGrowing_) keyReport_ = 1;
    }
  }
  if (barGrowing_) {
    if (keyBar_ && profile_) {
      int32_t target = KeyBarWidth(profile_->GetKeys());
      const Rect& b = keyBar_->GetStoredBounds();
      int32_t width = b.width + 1;
      // The bar grows one pixel per update and stops on the update after it reaches the target.
      // Going from 2 to 3 keys means 11 to 16: five updates widen it, the sixth computes 17, is
      // set back to 16 and does the finishing steps.
      if (width > target) {
        width = target;
        barGrowing_ = 0;
        if (profile_->GetKeys() == 20) PlaySound(2);
        RefreshTexts(5, false);
        if (profile_->IsBonusSceneUnlocked()) {
          ShowLabel(7, true);
          ShowLabel(8, false);
        }
      }
      keyBar_->SetBounds(b.x, b.y, width, b.height, true);
      keyBar_->Invalidate();
      if (!barGrowing_ && !keyAnimRunning_) keyReport_ = 1;
    }
  }
  if (keyReport_) {
    keyReport_ = 0;
    if (keyAdded_) {
      keyAdded_ = 0;
      ReportKeys();
    }
  }
  if (rankShown_) {
    rankElapsed_ += seconds;
    Label* rank = labels_[6];
    // A hidden label no longer fades, so its blink would never end.
    bool stalled = rankElapsed_ >= kRankSecondsLimit ||
                   (rank && !rank->HasFlags(kFlagUpdate | kFlagRender));
    if (rankSeconds_ > 0.0f && rank && !stalled) {
      // Between the two end values a fade is still running and nothing is counted; the exact
      // compare relies on fades ending on 0 or 1 precisely.
      if (rank->GetAlpha() == 0.0f) {
        rank->FadeAlpha(1.0f, 0.5f);
        rankSeconds_ -= 1.0f;
      } else if (rank->GetAlpha() == 1.0f) {
        rank->FadeAlpha(0.0f, 0.5f);
        rankSeconds_ -= 1.0f;
      }
    } else if (rankSeconds_ <= 0.0f || stalled) {
      EndRankDisplay();
    }
  }
}

void GameElementFactory::ReadPdaAttributes(Node*, Node* node, const AttributeList& attributes,
                                           IdMap& ids, int pass) {
  if (pass != 1) return;
  Pda* pda = static_cast<Pda*>(node);
  for (int i = 0; i < Pda::kButtonCount; ++i) {
    pda->SetButton(static_cast<Button*>(FindByIdOfType(
                       ids, AttributeText(attributes, kButtonNames[i]), kTypeButton)),
                   i);
  }
  for (int i = 0; i < Pda::kLabelCount; ++i)
    pda->SetLabel(FindLabel(ids, AttributeText(attributes, kLabelNames[i])), i);
  pda->SetScore(
      static_cast<Score*>(FindByIdOfType(ids, AttributeText(attributes, "score"), kTypeScore)));
  pda->SetClock(static_cast<Clock*>(
      FindByIdOfType(ids, AttributeText(attributes, "clock"), kTypeGameClock)));
  pda->SetUseElement(
      static_cast<Use*>(FindByIdOfType(ids, AttributeText(attributes, "usetext"), kTypeUse)));
  // Bounded by the name table, not kHelpTextCount, which is one larger and would read past the
  // names.
  for (int i = 0; i < static_cast<int>(sizeof kHelpTextNames / sizeof *kHelpTextNames); ++i) {
    pda->SetHelpText(static_cast<Container*>(FindByIdOfType(
                         ids, AttributeText(attributes, kHelpTextNames[i]), kTypeContainer)),
                     i);
  }
  for (int i = 0; i < Pda::kSoundCount; ++i)
    pda->SetSound(i, FindSfx(ids, AttributeText(attributes, kSoundNames[i])));
  pda->SetKeyBar(FindImage(ids, AttributeText(attributes, "keyfull")));
  pda->SetRankAnimation(FindImage(ids, AttributeText(attributes, "animrank")));
  pda->SetKeyAnimation(FindImage(ids, AttributeText(attributes, "animkeypda")));
  pda->SetSmallKey(FindImage(ids, AttributeText(attributes, "smallkey")));
  pda->SetItemNames(AttributeText(attributes, "cluenums"));
  pda->SetMatchGameEmptyImage(FindImage(ids, AttributeText(attributes, "matchgameemptypda")));
}
