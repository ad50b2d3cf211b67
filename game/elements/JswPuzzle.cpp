/*
 * Shuffles the jigsaw's pieces and keeps the board's offset and sounds. The attribute reader fills
 * in the placed sound and the offset on pass 1. PlaySound goes through GetSound, so an index out
 * of range or an unset sound stays silent.
 */
#include "game/elements/JswPuzzle.h"

#include "framework/controls/Sfx.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/GameRandom.h"
#include "game/elements/JswTray.h"

JswPuzzle::JswPuzzle() : Container(kTypeJswPuzzle) {}

JswPuzzle::~JswPuzzle() {}

bool JswPuzzle::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void JswPuzzle::SetSound(int32_t index, Sfx* sound) {
  if (index >= 0 && index < kSoundCount) sounds_[index] = sound;
}

Sfx* JswPuzzle::GetSound(int32_t index) const {
  return index >= 0 && index < kSoundCount ? sounds_[index] : nullptr;
}

void JswPuzzle::PlaySound(int32_t index) {
  if (Sfx* sound = GetSound(index)) sound->Play();
}

void JswPuzzle::Shuffle() {
  SeedGameRandom();
  const int32_t count = GetChildCount();
  for (int32_t i = 0; i < count - 1; ++i) {
    // Picks from the children not yet settled: with 4 children and i at 1, the remainder of 3 plus
    // 1 gives 1 to 3.
    int32_t j = GameRandom() % (count - i) + i;
    // The turn goes to the child at i before the swap.
    int32_t angle = (GameRandom() & 3) * 90;
    Control* child = GetChild(i);
    // Children that are not pieces are shuffled too, but get no angle.
    if (child && child->IsA(kTypeJswPiece)) static_cast<JswPiece*>(child)->SetAngle(angle);
    if (j != i) SwapChildren(i, j);
  }
}

void GameElementFactory::ReadJswPuzzleAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  if (pass != 1) return;
  JswPuzzle* puzzle = static_cast<JswPuzzle*>(node);
  puzzle->SetSound(JswPuzzle::kSoundPiecePlaced,
                   FindSfx(ids, AttributeText(attributes, "sfxtilesmatched")));
  puzzle->SetTx(AttributeInt(attributes, "tx"));
  puzzle->SetTy(AttributeInt(attributes, "ty"));
}
