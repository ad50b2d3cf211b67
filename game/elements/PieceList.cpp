/*
 * Keeps the jigsaw tray scrolled and reports when it has run out of pieces. Scroll moves the first
 * shown index and lays out up to three children from it; CheckEmpty tells the game once no child
 * is left. The reader only links the puzzle board.
 */
#include "game/elements/PieceList.h"

#include "game/app/Game.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/JswPuzzle.h"

namespace {

// Each shown piece's slot: 130 by 80, 87 pixels apart.
const int32_t kSlotWidth = 130;
const int32_t kSlotHeight = 80;
const int32_t kSlotPitch = 87;

}  // namespace

PieceList::PieceList() : Container(kTypePieceList) {}

PieceList::~PieceList() {}

bool PieceList::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void PieceList::Scroll(int32_t delta) {
  const int32_t n = GetChildCount();
  first_ = ClampToInt32(int64_t(first_) + delta);
  if (first_ == -1) {
    first_ = n - 1;
  } else if (first_ == n) {
    first_ = 0;
  } else if (n > 0 && (first_ < 0 || first_ >= n)) {
    // The count jumped (a smaller puzzle was loaded): back into range, or
    // no piece would ever be shown again.
    first_ = (first_ % n + n) % n;
  }
  // The next two indices wrap: with 5 pieces and the first at 4, they become 0 and 1.
  int32_t second = first_ + 1;
  if (second > n - 1) second -= n;
  int32_t third = first_ + 2;
  if (third > n - 1) third -= n;
  if (n < 1) return;
  for (int32_t k = 0; k < n; ++k) {
    Control* child = GetChild(k);
    if (!child) continue;
    // The first match wins, so in a tray of two pieces, where the first and third index coincide,
    // the piece keeps the upper slot.
    int32_t slot = k == first_ ? 0 : k == second ? 1 : k == third ? 2 : -1;
    if (slot < 0) {
      child->ClearFlag(kFlagsShown);
    } else {
      child->SetFlag(kFlagsShown, true);
      child->SetBounds(0, slot * kSlotPitch, kSlotWidth, kSlotHeight, true);
    }
  }
}

void PieceList::CheckEmpty() {
  // Nothing latches here: calling again on an empty tray reports again.
  if (!owner_ || GetChildCount() != 0) return;
  ++completionsReported_;
  owner_->OnPuzzleCompleted();
}

void GameElementFactory::ReadPieceListAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  if (pass != 1) return;
  static_cast<PieceList*>(node)->SetPuzzle(static_cast<JswPuzzle*>(
      FindByIdOfType(ids, AttributeText(attributes, "puzzle"), kTypeJswPuzzle)));
}
