// PieceList: the jigsaw tray ("piecelist"). Its children are the waiting
// pieces in tray order, three of them shown at a time from the first shown
// index, wrapping around. Its puzzle and owner are not owned.
#pragma once

#include <cstdint>

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class Game;
class JswPuzzle;

class PieceList : public Container {
 public:
  PieceList();
  ~PieceList() override;

  bool IsA(uint32_t code) const override;

  // The board placed pieces go to.
  void SetPuzzle(JswPuzzle* puzzle) { puzzle_ = puzzle; }
  JswPuzzle* GetPuzzle() const { return puzzle_; }
  void SetOwner(Game* owner) { owner_ = owner; }
  Game* GetOwner() const { return owner_; }
  int32_t GetFirstShown() const { return first_; }

  // Moves the first shown index by delta (wrapping) and lays out the three
  // shown pieces; 0 only lays out.
  void Scroll(int32_t delta);
  // Completes the puzzle when the tray is empty.
  void CheckEmpty();
  // How often the empty tray was reported to the game.
  int32_t GetCompletionsReported() const { return completionsReported_; }

 private:
  int32_t first_ = 0;
  JswPuzzle* puzzle_ = nullptr;
  Game* owner_ = nullptr;
  int32_t completionsReported_ = 0;
};
