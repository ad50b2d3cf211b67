// QuitButton: asks the game to quit.
#pragma once

#include "framework/controls/Button.h"
#include "game/elements/GameTypeCodes.h"

class Cursor;
class Game;

class QuitButton : public Button {
 public:
  QuitButton();
  ~QuitButton() override;

  bool IsA(uint32_t code) const override;
  // The hand, disabled or not.
  bool UpdateCursor(Cursor* cursor) override;
  // Sets the game's quit flag; the main loop ends on it.
  void OnClick() override;

  // Not owned; set by the game after loading.
  void SetOwner(Game* owner) { owner_ = owner; }
  Game* GetOwner() const { return owner_; }

 private:
  Game* owner_ = nullptr;
};
