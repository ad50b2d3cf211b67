/*
 * Picks which of its child sets are listed, stacks them and starts their fades. StartList,
 * RefillList and RestoreList fill the visible list from the children, and Layout gives the listed
 * sets their places. The fade in is a relay: NextSet starts one set, which calls NextSet again
 * once it is fully in, until the list is through and the area goes into play. A set that has faded
 * out comes back through OnSetFaded.
 */
#include "game/elements/EyeSpyPlaylist.h"

#include "game/elements/EyeSpyArea.h"
#include "game/elements/EyeSpySet.h"
#include "game/elements/GameRandom.h"

namespace {

// The area two levels up, or null.
EyeSpyArea* AreaAbove(const Node* node) {
  Node* parent = node->GetParent();
  Node* grandparent = parent ? parent->GetParent() : nullptr;
  return grandparent && grandparent->IsA(kTypeEyeSpyArea) ? static_cast<EyeSpyArea*>(grandparent)
                                                          : nullptr;
}

}  // namespace

EyeSpyPlaylist::EyeSpyPlaylist() : Container(kTypeEyeSpyPlaylist) {}

EyeSpyPlaylist::~EyeSpyPlaylist() {}

bool EyeSpyPlaylist::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void EyeSpyPlaylist::OnAreaChanged() {
  for (int32_t i = 0; i < GetChildCount(); ++i) {
    Control* child = GetChild(i);
    if (child && child->IsA(kTypeEyeSpySet)) static_cast<EyeSpySet*>(child)->OnAreaChanged();
  }
}

void EyeSpyPlaylist::OnParentChanged(Node* parent) {
  Container::OnParentChanged(parent);
  OnAreaChanged();
}

namespace {

// The child at a position that wraps around at the child count, when it is
// a set.
EyeSpySet* SetAt(const Container* list, int32_t position) {
  int32_t count = list->GetChildCount();
  if (count <= 0) return nullptr;
  Control* child = list->GetChild(position % count);
  return child && child->IsA(kTypeEyeSpySet) ? static_cast<EyeSpySet*>(child) : nullptr;
}

// Saved names a later visit takes at most.
const int32_t kSavedNames = 10;

}  // namespace

// Each set starts where the one above ends: with heights of 20 the tops are 131, 151 and 171. A
// set before firstShown is placed and shown, but its pictures are left as they are.
void EyeSpyPlaylist::Layout(int32_t firstShown) {
  int32_t y = kListTop;
  for (int32_t i = 0; i < visible_.GetCount(); ++i) {
    EyeSpySet* set = visible_[i];
    set->SetTop(y);
    Rect b;
    set->GetBounds(b, false);
    y += b.height;
    set->SetFlag(kFlagsShown, true);
    if (i >= firstShown) set->ShowPictures();
  }
}

void EyeSpyPlaylist::StartList() {
  for (EyeSpySet* set : visible_) {
    set->ClearFlag(kFlagsShown);
    set->FreezePictures();
  }
  visible_.Clear();
  int32_t count = GetChildCount();
  // The children are reshuffled only when the cursor is back at 0. With 25 of them and no refill
  // between, the lists take 0 to 9, 10 to 19, then 20 to 24 and, wrapped by SetAt, 0 to 4; the
  // cursor reaches 30 and returns to 0.
  if (cursor_ == 0) Shuffle();
  int32_t take = count < kVisibleSets ? count : kVisibleSets;
  for (int32_t k = 0; k < take; ++k) {
    if (EyeSpySet* set = SetAt(this, cursor_ + k)) visible_.Append(set);
  }
  Layout(0);
  cursor_ += take;
  if (cursor_ >= count) cursor_ = 0;
  fadeIndex_ = 0;
  NextSet();
}

// Unlike StartList this does not wrap around. With 25 children, the cursor at 10 and 7 sets
// listed, it takes 10, 11 and 12 and leaves the cursor at 13.
void EyeSpyPlaylist::RefillList() {
  int32_t count = GetChildCount();
  if (count <= kVisibleSets || cursor_ >= count) return;
  int32_t need = kVisibleSets - visible_.GetCount();
  int32_t firstNew = visible_.GetCount();
  for (int32_t taken = 0, position = cursor_; taken < need && position < count; ++taken, ++position) {
    if (EyeSpySet* set = SetAt(this, position)) visible_.Append(set);
  }
  Layout(firstNew);
  cursor_ += need;
  if (cursor_ > count) cursor_ = 0;
}

// A set takes the entry of the first saved name it answers to; every
// restored set shows its pictures.
void EyeSpyPlaylist::RestoreList(const DynArray<std::string>& names) {
  for (EyeSpySet* set : visible_) {
    set->ClearFlag(kFlagsShown);
    set->FreezePictures();
  }
  visible_.Clear();
  int32_t saved = names.GetCount() < kSavedNames ? names.GetCount() : kSavedNames;
  // One slot for each saved name keeps the saved order, whatever order the children are in; a name
  // without a set leaves a null, skipped below.
  EyeSpySet* entries[kSavedNames] = {};
  for (int32_t c = 0; c < GetChildCount(); ++c) {
    Control* child = GetChild(c);
    if (!child || !child->IsA(kTypeEyeSpySet)) continue;
    EyeSpySet* set = static_cast<EyeSpySet*>(child);
    for (int32_t j = 0; j < saved; ++j) {
      bool match = false;
      if (set->GetNameCount() < 2) {
        match = set->GetCurrentName().GetCaption() == names[j];
      } else {
        for (int32_t n = 0; n < set->GetNameCount() && !match; ++n) {
          match = set->GetName(n).GetCaption() == names[j];
        }
      }
      if (match) {
        entries[j] = set;
        break;
      }
    }
  }
  for (EyeSpySet* set : entries) {
    if (set) visible_.Append(set);
  }
  Layout(0);
  // Must follow the filling of the list, whose sets it keeps out of the shuffle.
  ShuffleKeepingVisible();
  cursor_ += kVisibleSets;
  if (cursor_ > GetChildCount()) cursor_ = 0;
  fadeIndex_ = 0;
  NextSet();
}

// An empty list puts the area in play at once.
void EyeSpyPlaylist::NextSet() {
  if (fadeIndex_ >= visible_.GetCount()) {
    SetAreaState(EyeSpyArea::kStatePlay);
    return;
  }
  if (EyeSpySet* set = visible_[fadeIndex_]) set->SetState(EyeSpySet::kStateFadingIn);
  ++fadeIndex_;
}

int32_t EyeSpyPlaylist::GetAreaState() const {
  EyeSpyArea* area = AreaAbove(this);
  return area ? area->GetState() : 0;
}

void EyeSpyPlaylist::SetAreaState(int32_t state) {
  if (EyeSpyArea* area = AreaAbove(this)) area->SetState(state);
}

EyeSpySet* EyeSpyPlaylist::GetVisibleSet(int32_t index) const {
  if (index < 0 || index >= visible_.GetCount()) return nullptr;
  return visible_[index];
}

void EyeSpyPlaylist::RemoveFromList(EyeSpySet* set) {
  int32_t index = visible_.Find(set);
  if (index >= 0) visible_.Erase(index);
}

// The set leaves before the layout closes its gap and before the area is told, so that the area
// finds the list already without it.
void EyeSpyPlaylist::OnSetFaded(EyeSpySet* set) {
  RemoveFromList(set);
  Layout(0);
  if (EyeSpyArea* area = AreaAbove(this)) area->OnSetFinished();
}

void EyeSpyPlaylist::Shuffle() {
  SeedGameRandom();
  int32_t count = GetChildCount();
  for (int32_t i = 0; i + 1 < count; ++i) {
    // Draws from i to the last child, so that a place once filled is not touched again: with 5
    // children and i at 2, a remainder of 0 to 2 gives 2 to 4.
    int32_t j = GameRandom() % (count - i) + i;
    if (j != i) SwapChildren(i, j);
  }
}

void EyeSpyPlaylist::ShuffleKeepingVisible() {
  for (int32_t i = 0; i < visible_.GetCount(); ++i) {
    int32_t index = GetChildIndex(visible_[i]);
    if (index >= 0 && index != i) SwapChildren(i, index);
  }
  SeedGameRandom();
  int32_t count = GetChildCount();
  for (int32_t i = visible_.GetCount(); i + 1 < count; ++i) {
    int32_t j = GameRandom() % (count - i) + i;
    if (j != i) SwapChildren(i, j);
  }
}
