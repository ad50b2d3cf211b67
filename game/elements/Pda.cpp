#include "game/elements/Pda.h"

#include "framework/controls/Button.h"
#include "framework/controls/Image.h"
#include "framework/controls/Sfx.h"
#include "framework/core/Use.h"
#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "game/elements/Clock.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/Score.h"

namespace {

const char* const kButtonNames[Pda::kButtonCount] = {
    "mapbutton",         "hintbutton",       "solvebutton",        "viewriddlebutton",
    "solveriddlebutton", "mainmenubutton",   "pdadownmenubutton",  "pdadownpausebutton",
};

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

const char* const kSoundNames[Pda::kSoundCount] = {"rankupsfx", "keybonussfx", "padlockopensfx"};

const std::string kNoName;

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

void Pda::SetItemNames(const std::string& text) {
  int count = 0;
  size_t start = 0;
  while (start <= text.size() && count < kItemNameCount) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) itemNames_[count++] = text.substr(start, end - start);
    start = end + 1;
  }
  for (int i = count; i < kItemNameCount; ++i) itemNames_[i].clear();
}

const std::string& Pda::GetItemName(int32_t index) const {
  return index >= 0 && index < kItemNameCount ? itemNames_[index] : kNoName;
}

// Waits for the side panel's label texts.
void Pda::StoreLabelTemplates() {}

// Waits for the side panel's sounds.
void Pda::PlaySound(int32_t) {}

// Waits for the side panel's screen switching.
void Pda::EnableButton(int32_t, bool) {}

// Waits for the side panel's screen switching.
void Pda::ShowButton(int32_t, bool) {}

// Waits for the side panel's screen switching.
void Pda::ShowLabel(int32_t, bool) {}

// Waits for the side panel's help texts.
void Pda::ShowText(int32_t) {}

// Waits for the side panel's label texts.
void Pda::SetLabelText(int32_t, const std::string&, bool) {}

// Waits for the side panel's label texts.
void Pda::RefreshTexts(int32_t, bool) {}

// Waits for the side panel's key bar.
void Pda::AddKey(bool, bool) {}

// Waits for the side panel's key animation.
void Pda::StartKeyAnimation() {}

// Waits for the side panel's key bar.
void Pda::ShowSmallKey(bool) {}

// Waits for the side panel's rank-up display.
void Pda::ShowRankUp() {}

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
