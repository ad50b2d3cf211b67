// JswPuzzle: the jigsaw board ("jswpuzzle"). Placed pieces become its
// children; the game adds its offset (tx, ty) to every piece's target. Its
// sounds are not owned.
#pragma once

#include <cstdint>

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class Sfx;

class JswPuzzle final : public Container {
 public:
  // Its children draw and take events; it does neither itself.
  bool DrawsNothing() const override { return true; }
  bool TakesMotion() const override { return false; }
  // Only sound 1 is read: it plays when a piece is placed.
  enum { kSoundPiecePlaced = 1, kSoundCount = 3 };

  JswPuzzle();
  ~JswPuzzle() override;

  bool IsA(uint32_t code) const override;

  // Ignores indices outside 0 to 2; the getter answers null there.
  void SetSound(int32_t index, Sfx* sound);
  Sfx* GetSound(int32_t index) const;
  // Plays sound index when it is 0 to 2 and set.
  void PlaySound(int32_t index);
  void SetTx(int32_t tx) { tx_ = tx; }
  void SetTy(int32_t ty) { ty_ = ty; }
  int32_t GetTx() const { return tx_; }
  int32_t GetTy() const { return ty_; }

  // Shuffles the pieces and gives each a random quarter-turn angle.
  void Shuffle();

 private:
  Sfx* sounds_[kSoundCount] = {};
  int32_t tx_ = 0;
  int32_t ty_ = 0;
};
