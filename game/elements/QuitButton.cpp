/*
 * Shows the hand cursor and passes a click on as the quit flag of the game set as owner; without
 * an owner the click does nothing.
 */
#include "game/elements/QuitButton.h"

#include "framework/render/Cursor.h"
#include "game/app/Game.h"
#include "game/elements/GameElementFactory.h"

QuitButton::QuitButton() : Button(kTypeQuitButton) {}

QuitButton::~QuitButton() {}

bool QuitButton::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 4; }

bool QuitButton::UpdateCursor(Cursor* cursor) {
  if (cursor) cursor->SetSystemCursor("hand");
  return true;
}

void QuitButton::OnClick() {
  if (owner_) owner_->SetQuit(true);
}
