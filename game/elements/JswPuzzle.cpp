#include "game/elements/JswPuzzle.h"

#include "game/elements/GameElementFactory.h"

JswPuzzle::JswPuzzle() : Container(kTypeJswPuzzle) {}

JswPuzzle::~JswPuzzle() {}

bool JswPuzzle::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void GameElementFactory::ReadJswPuzzleAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
