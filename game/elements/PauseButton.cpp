/*
 * Handles a click on the pause control: it freezes the underlay, brings up the overlay and then
 * tells the game, and it reads those two links from the attributes. The links are resolved by id
 * on pass 1, and the game sets the owner later.
 */
#include "game/elements/PauseButton.h"

#include <typeinfo>

#include "framework/render/Cursor.h"
#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "game/app/Game.h"
#include "game/elements/AllButton.h"
#include "game/elements/GameElementFactory.h"

PauseButton::PauseButton() : Button(kTypePauseButton) {}

PauseButton::~PauseButton() {}

bool PauseButton::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 4; }

// The exact type is compared, so an object of a derived class answers false.
bool PauseButton::CanRest() const { return typeid(*this) == typeid(PauseButton); }

bool PauseButton::UpdateCursor(Cursor* cursor) {
  if (cursor) cursor->SetSystemCursor("hand");
  return true;
}

void PauseButton::OnClick() {
  ChangeLinkFlags(underlay_, kFlagsLive, false);
  ChangeLinkFlags(overlay_, kFlagsShown, true);
  SetState(kNormal);
  // Without an owner the click still switches both nodes.
  if (owner_) owner_->OnPauseClicked();
}

void GameElementFactory::ReadPauseButtonAttributes(Node*, Node* node,
                                                   const AttributeList& attributes, IdMap& ids,
                                                   int pass) {
  if (pass != 1) return;
  PauseButton* button = static_cast<PauseButton*>(node);
  button->SetUnderlay(FindById(ids, AttributeText(attributes, "underlay")));
  button->SetOverlay(FindById(ids, AttributeText(attributes, "overlay")));
  // A pause overlay container read after it joins this button.
  SetLastPauseButton(button);
}
