#include "game/elements/JswPuzzle.h"

#include "game/elements/GameElementFactory.h"

JswPuzzle::JswPuzzle() : Container(kTypeJswPuzzle) {}

JswPuzzle::~JswPuzzle() {}

bool JswPuzzle::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void JswPuzzle::SetSound(int32_t index, Sfx* sound) {
  if (index >= 0 && index < kSoundCount) sounds_[index] = sound;
}

Sfx* JswPuzzle::GetSound(int32_t index) const {
  return index >= 0 && index < kSoundCount ? sounds_[index] : nullptr;
}

// Waits for the jigsaw puzzle's play.
void JswPuzzle::PlaySound(int32_t) {}

// Waits for the jigsaw puzzle's shuffle.
void JswPuzzle::Shuffle() {}

void GameElementFactory::ReadJswPuzzleAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  if (pass != 1) return;
  JswPuzzle* puzzle = static_cast<JswPuzzle*>(node);
  puzzle->SetSound(JswPuzzle::kSoundPiecePlaced,
                   FindSfx(ids, AttributeText(attributes, "sfxtilesmatched")));
  puzzle->SetTx(AttributeInt(attributes, "tx"));
  puzzle->SetTy(AttributeInt(attributes, "ty"));
}
