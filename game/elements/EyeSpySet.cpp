/*
 * Keeps one line of the item list in step with its pictures: which name it shows, in which font,
 * and how it fades. Names and pictures sit in maps keyed from 0, and the number of pictures gone
 * is the key of the name on show. A picture that has left reports through OnPictureGone; the last
 * one starts the fade out, which Update runs and ends by telling the playlist. The area's state,
 * asked for through the playlist, holds the fades back.
 */
#include "game/elements/EyeSpySet.h"

#include <vector>

#include "framework/render/Canvas.h"
#include "game/elements/EyeSpyAnimation.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/EyeSpyImage.h"
#include "game/elements/EyeSpyPlaylist.h"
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

// Alpha per update of a fade in or out.
const float kFadeStep = 0.34f;

// FitFont tries them in this order; the last is also its fallback.
const char* const kFitFontIds[] = {"fnt_pdadobjects01", "fnt_pdadobjects02", "fnt_pdadobjects03"};

}  // namespace

EyeSpySet::EyeSpySet() : Control(kTypeEyeSpySet) {}

// The labels go with the map; the pictures belong to the tree.
EyeSpySet::~EyeSpySet() {}

bool EyeSpySet::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void EyeSpySet::AddName(const std::string& text) {
  // The size before the insertion is the key, so that keys run 0, 1, 2 without gaps. A new name
  // drops the cached font choice.
  Label& label = names_[static_cast<int32_t>(names_.size())];
  label.SetCaption(text);
  fitKey_ = -1;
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
  fitKey_ = -1;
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
  // With the names "3 apples,2 apples,apple" and three pictures, one gone gives key 1, "2 apples".
  int32_t gone = 0;
  for (const auto& entry : pictures_) {
    if (entry.second->IsGone()) ++gone;
  }
  return EntryAt(gone);
}

Label EyeSpySet::GetFoundName() const {
  // Counts finds, not departures, so it already answers while the picture is still rising: the
  // second find gives key 1. Without a find the key is -1, which has no entry, and the label is
  // empty.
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
  // True also for a set without pictures.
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

void EyeSpySet::OnPictureGone() {
  // The picture must have marked itself gone before it calls, or the last one would still count as
  // left and the fade out would not start.
  if (AllPicturesGone()) SetState(kStateFadingOut);
  Invalidate();
}

void EyeSpySet::ShowPictures() {
  for (auto& entry : pictures_) entry.second->SetFlag(kFlagsShown, true);
  Invalidate();
}

void EyeSpySet::FreezePictures() {
  for (auto& entry : pictures_) entry.second->ClearFlag(kFlagsLive);
  Invalidate();
}

void EyeSpySet::ReleasePictures() {
  for (auto& entry : pictures_) {
    // A picture listed by two sets points to the one that claimed it last; that link must survive
    // the release of the other.
    if (entry.second->GetSet() == this) entry.second->SetSet(nullptr);
  }
}

void EyeSpySet::SetTop(int32_t y) {
  Rect b;
  GetBounds(b, false);
  SetBounds(b.x, y, kWidth, b.height, true);
  MoveNameEffect(y + b.height / 2);
  Invalidate();
}

void EyeSpySet::MoveNameEffect(int32_t cy) {
  if (!nameEffect_) return;
  Rect e;
  nameEffect_->GetBounds(e, false);
  nameEffect_->SetPosition(e.x, cy - e.height / 2);
}

EyeSpyPlaylist* EyeSpySet::Playlist() const {
  Node* parent = GetParent();
  return parent && parent->IsA(kTypeEyeSpyPlaylist) ? static_cast<EyeSpyPlaylist*>(parent)
                                                    : nullptr;
}

int32_t EyeSpySet::AreaStateOf(const EyeSpyPlaylist* playlist) {
  // Without a playlist a set acts as if in play; under a playlist without an area it gets 0, not
  // started, and stays invisible.
  return playlist ? playlist->GetAreaState() : EyeSpyArea::kStatePlay;
}

bool EyeSpySet::UpdateIdle() const {
  // An idle set still needs an update when its alpha is not 0 and the area has not started, since
  // Update then clears the alpha.
  return state_ == kStateIdle &&
         (alpha_ == 0.0f || AreaStateOf(Playlist()) != EyeSpyArea::kStateNotStarted);
}

void EyeSpySet::OnParentChanged(Node* parent) {
  Control::OnParentChanged(parent);
  OnAreaChanged();
}

void EyeSpySet::Update(float) {
  EyeSpyPlaylist* playlist = Playlist();
  const int32_t areaState = AreaStateOf(playlist);
  if (areaState == EyeSpyArea::kStateNotStarted) {
    alpha_ = 0.0f;
    return;
  }
  if (state_ == kStateFadingIn) {
    // Counted in updates, not seconds: 0.34, 0.68, then 1.02 cut to 1, so a fade from 0 takes
    // three.
    alpha_ += kFadeStep;
    if (alpha_ >= 1.0f) {
      alpha_ = 1.0f;
      state_ = kStateFadedIn;
      if (playlist) playlist->NextSet();
    }
    Invalidate();
  } else if (state_ == kStateFadedIn) {
    state_ = kStateIdle;
    alpha_ = 1.0f;
  }
  // A set may lose its last picture while others still fade in; its fade out waits here until the
  // area is in play.
  if (areaState != EyeSpyArea::kStatePlay) return;
  if (state_ == kStateFadingOut) {
    alpha_ -= kFadeStep;
    if (alpha_ <= 0.0f) {
      alpha_ = 0.0f;
      state_ = kStateFadedOut;
    }
    Invalidate();
  } else if (state_ == kStateFadedOut) {
    if (playlist) {
      ClearFlag(kFlagsShown);
      // The set must survive this call, since its state is written afterwards.
      playlist->OnSetFaded(this);
    }
    state_ = kStateIdle;
  }
}

void EyeSpySet::Draw(Canvas* canvas) {
  if (!canvas) return;
  // With three pictures and one gone, left is 2 and the key 1. During the fade out none is left,
  // and the added 1 keeps the last name on show.
  int32_t left = CountPicturesLeft() + (state_ == kStateFadingOut ? 1 : 0);
  if (left == 0) return;
  auto entry = names_.find(static_cast<int32_t>(pictures_.size()) - left);
  if (entry == names_.end()) return;
  Label& label = entry->second;

  Font* font = FitFont(entry->first, label.GetCaption(), canvas);
  Rect b;
  GetBounds(b, false);
  // The label is nobody's child: its setters only store.
  label.SetAlpha(alpha_);
  if (label.GetFont() != font) label.SetFont(font);
  if (label.GetStoredBounds() != b) label.SetBounds(b.x, b.y, b.width, b.height, true);
  if (label.GetHAlign() != Label::kCentre) label.SetHAlign(Label::kCentre);
  if (label.GetVAlign() != Label::kMiddle) label.SetVAlign(Label::kMiddle);
  label.Draw(canvas);
}

Font* EyeSpySet::FitFont(int32_t key, const std::string& name, Canvas* canvas) {
  // The choice holds until another name is shown or until AddName or SetFitFont resets the key to
  // -1, which no name has.
  if (key == fitKey_) return fitChoice_;
  Font* font = fitFonts_[2];
  if (fitFonts_[0]) {
    Font* previous = canvas->GetFont();
    int32_t slot = 0;
    int width = 0, height = 0;
    canvas->SetFont(fitFonts_[0]);
    canvas->MeasureText(name.c_str(), &width, &height);
    // Moves on while the text is too wide and a next font exists; if the last one tried is still
    // too wide, slot 2 stays the choice.
    while (width > kFitWidth && slot + 1 < kFitFontCount && fitFonts_[slot + 1] && slot < 9) {
      ++slot;
      canvas->SetFont(fitFonts_[slot]);
      // Measuring adds to the outs: each font is measured from nothing.
      width = height = 0;
      canvas->MeasureText(name.c_str(), &width, &height);
    }
    if (width < kFitWidth) font = fitFonts_[slot];
    canvas->SetFont(previous);
  }
  fitKey_ = key;
  fitChoice_ = font;
  return font;
}

// Works at creation only: fonts and pictures must be written before the set.
void GameElementFactory::ReadEyeSpySetAttributes(Node*, Node* node, const AttributeList& attributes,
                                                 IdMap& ids, int pass) {
  if (pass != 0) return;
  EyeSpySet* set = static_cast<EyeSpySet*>(node);
  std::vector<std::string> names = SplitOnCommas(AttributeText(attributes, "itemnamelist"));
  for (const std::string& name : names) set->AddName(name);
  // Counted before the object ids are added as further names below, so that GetName does not
  // return those.
  set->SetNameCount(static_cast<int32_t>(names.size()));
  set->SetNamesFont(FindFont(ids, AttributeText(attributes, "font")));
  for (int32_t i = 0; i < 3; ++i) set->SetFitFont(FindFont(ids, kFitFontIds[i]), i);
  for (const std::string& id : SplitOnCommas(AttributeText(attributes, "objects"))) {
    // An id without a picture is skipped here but still added as a name.
    if (EyeSpyImage* picture = FindEyeSpyImage(ids, id.c_str())) {
      set->AddPicture(picture);
      picture->SetSet(set);
    }
    set->AddName(id);
  }
}
