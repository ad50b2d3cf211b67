#include "game/elements/PieceList.h"

#include "game/elements/GameElementFactory.h"
#include "game/elements/JswPuzzle.h"

PieceList::PieceList() : Container(kTypePieceList) {}

PieceList::~PieceList() {}

bool PieceList::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

// Waits for the jigsaw tray's scrolling.
void PieceList::Scroll(int32_t) {}

// Waits for the jigsaw puzzle's completion.
void PieceList::CheckEmpty() {}

void GameElementFactory::ReadPieceListAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  if (pass != 1) return;
  static_cast<PieceList*>(node)->SetPuzzle(static_cast<JswPuzzle*>(
      FindByIdOfType(ids, AttributeText(attributes, "puzzle"), kTypeJswPuzzle)));
}
