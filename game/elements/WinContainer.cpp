#include "game/elements/WinContainer.h"

#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/controls/Sfx.h"
#include "game/elements/GameElementFactory.h"

namespace {

const std::string kNoText;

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

// Waits for the level-complete panel's results.
void WinContainer::FillTexts() {}

// Waits for the level-complete panel's reveal.
void WinContainer::Reset() {}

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
