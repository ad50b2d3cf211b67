#include "game/elements/EyeSpySet.h"

#include <vector>

#include "game/elements/EyeSpyImage.h"
#include "game/elements/GameElementFactory.h"

namespace {

// The maximal runs of characters other than ','; empty runs are skipped,
// blanks stay in the run.
std::vector<std::string> SplitOnCommas(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

const char* const kFitFontIds[] = {"fnt_pdadobjects01", "fnt_pdadobjects02", "fnt_pdadobjects03"};

}  // namespace

EyeSpySet::EyeSpySet() : Control(kTypeEyeSpySet) {}

// The labels go with the map; the pictures belong to the tree.
EyeSpySet::~EyeSpySet() {}

bool EyeSpySet::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void EyeSpySet::AddName(const std::string& text) {
  Label& label = names_[static_cast<int32_t>(names_.size())];
  label.SetCaption(text);
}

void EyeSpySet::AddPicture(EyeSpyImage* picture) {
  if (!picture) return;
  pictures_[static_cast<int32_t>(pictures_.size())] = picture;
}

void EyeSpySet::SetNamesFont(Font* font) {
  for (auto& entry : names_) {
    entry.second.SetFont(font);
    entry.second.SetHAlign(Label::kCentre);
    entry.second.SetVAlign(Label::kMiddle);
  }
}

void EyeSpySet::SetFitFont(Font* font, int32_t index) {
  if (index < 0 || index >= kFitFontCount) return;
  fitFonts_[index] = font;
}

Font* EyeSpySet::GetFitFont(int32_t index) const {
  if (index < 0 || index >= kFitFontCount) return nullptr;
  return fitFonts_[index];
}

Label EyeSpySet::EntryAt(int32_t key) const {
  auto found = names_.find(key);
  return found != names_.end() ? found->second : Label();
}

Label EyeSpySet::GetName(int32_t index) const {
  if (index < 0 || index >= nameCount_) return Label();
  return EntryAt(index);
}

Label EyeSpySet::GetCurrentName() const {
  int32_t gone = 0;
  for (const auto& entry : pictures_) {
    if (entry.second->IsGone()) ++gone;
  }
  return EntryAt(gone);
}

Label EyeSpySet::GetFoundName() const {
  int32_t found = 0;
  for (const auto& entry : pictures_) {
    if (entry.second->IsFound()) ++found;
  }
  return EntryAt(found - 1);
}

bool EyeSpySet::AllPicturesFound() const {
  for (const auto& entry : pictures_) {
    if (!entry.second->IsFound()) return false;
  }
  return true;
}

bool EyeSpySet::AllPicturesGone() const {
  for (const auto& entry : pictures_) {
    if (!entry.second->IsGone()) return false;
  }
  return true;
}

int32_t EyeSpySet::CountPicturesLeft() const {
  int32_t left = 0;
  for (const auto& entry : pictures_) {
    if (!entry.second->IsGone()) ++left;
  }
  return left;
}

// Waits for the item list's fade-out of a finished set.
void EyeSpySet::OnPictureGone() {}

// Waits for the scene's item list.
void EyeSpySet::ShowPictures() {}

// Waits for the scene's item list.
void EyeSpySet::FreezePictures() {}

// Waits for the item list's layout.
void EyeSpySet::SetTop(int32_t) {}

// Waits for the item list's layout.
void EyeSpySet::MoveNameEffect(int32_t) {}

// Works at creation only: fonts and pictures must be written before the set.
void GameElementFactory::ReadEyeSpySetAttributes(Node*, Node* node, const AttributeList& attributes,
                                                 IdMap& ids, int pass) {
  if (pass != 0) return;
  EyeSpySet* set = static_cast<EyeSpySet*>(node);
  std::vector<std::string> names = SplitOnCommas(AttributeText(attributes, "itemnamelist"));
  for (const std::string& name : names) set->AddName(name);
  set->SetNameCount(static_cast<int32_t>(names.size()));
  set->SetNamesFont(FindFont(ids, AttributeText(attributes, "font")));
  for (int32_t i = 0; i < 3; ++i) set->SetFitFont(FindFont(ids, kFitFontIds[i]), i);
  for (const std::string& id : SplitOnCommas(AttributeText(attributes, "objects"))) {
    if (EyeSpyImage* picture = FindEyeSpyImage(ids, id.c_str())) {
      set->AddPicture(picture);
      picture->SetSet(set);
    }
    set->AddName(id);
  }
}
