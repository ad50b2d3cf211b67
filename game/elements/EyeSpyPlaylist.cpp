#include "game/elements/EyeSpyPlaylist.h"

#include "game/elements/EyeSpyArea.h"
#include "game/elements/EyeSpySet.h"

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

// Waits for the scene's item list.
void EyeSpyPlaylist::StartList() {}

// Waits for the unlimited mode's item list refill.
void EyeSpyPlaylist::RefillList() {}

// Waits for the saved item order of a scene.
void EyeSpyPlaylist::RestoreList(const DynArray<std::string>&) {}

// Waits for the item list's fade-in.
void EyeSpyPlaylist::NextSet() {}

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

// Waits for the scene's item list.
void EyeSpyPlaylist::RemoveFromList(EyeSpySet*) {}

// Waits for the item list's fade-out of a finished set.
void EyeSpyPlaylist::OnSetFaded(EyeSpySet*) {}

// Waits for the scene's item list.
void EyeSpyPlaylist::Shuffle() {}

// Waits for the saved item order of a scene.
void EyeSpyPlaylist::ShuffleKeepingVisible() {}
