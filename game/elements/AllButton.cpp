/*
 * Carries out a command button's click: the links are switched first, then the command id goes to
 * the owner, then the button may return to its normal state. ReadAllButtonAttributes fills in what
 * OnClick uses, and ties the button to an area or a map. ChangeLinkFlags is the helper through
 * which linked nodes are switched.
 */
#include "game/elements/AllButton.h"

#include <cstring>
#include <typeinfo>

#include "framework/render/Cursor.h"
#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "game/elements/DialogParts.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/GameElementFactory.h"
#include "game/app/Game.h"
#include "game/elements/Map.h"

void ChangeLinkFlags(Node* node, uint32_t mask, bool on) {
  if (!node) return;
  node->SetFlag(mask, on);
  if (node->IsA(kTypeControl)) static_cast<Control*>(node)->Invalidate();
}

AllButton::AllButton() : LinkButton(kTypeAllButton) {}

AllButton::~AllButton() {}

bool AllButton::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 4; }

// Compares the exact dynamic type, so an object of a derived class gets false unless that class
// overrides this.
bool AllButton::CanRest() const { return typeid(*this) == typeid(AllButton); }

bool AllButton::UpdateCursor(Cursor* cursor) {
  if (GetState() == kDisabled) return false;
  if (cursor) cursor->SetSystemCursor("hand");
  return true;
}

void AllButton::OnClick() {
  // The links open even when there is no owner or the value is 0.
  OpenLinks();

  if (!owner_ || value_ == 0) return;
  // The command may free the tree holding this button only through
  // deferred deletion, so the button is still here when it returns.
  owner_->OnCommand(value_);
  if (GetState() != kDisabled && !reset_) SetState(kNormal);
}

void AllButton::CentreInParent() {
  Node* parent = GetParent();
  if (!parent || !parent->IsA(kTypeControl)) return;
  Rect own;
  Rect outer;
  GetBounds(own, false);
  static_cast<Control*>(parent)->GetBounds(outer, false);
  // The halves are taken separately: a parent 800 wide and a button 200 wide give x = 400 - 100 =
  // 300.
  SetPosition(outer.width / 2 - own.width / 2, own.y);
}

void GameElementFactory::ReadAllButtonAttributes(Node*, Node* node, const AttributeList& attributes,
                                                 IdMap& ids, int pass) {
  if (pass != 1) return;
  AllButton* button = static_cast<AllButton*>(node);
  button->SetUnderlay(FindById(ids, AttributeText(attributes, "underlay")));
  button->SetOverlay(FindById(ids, AttributeText(attributes, "overlay")));
  button->SetOverlay2(FindById(ids, AttributeText(attributes, "overlay2")));
  button->SetValue(AttributeInt(attributes, "value"));
  if (std::strcmp(AttributeText(attributes, "center"), "true") == 0) button->CentreInParent();
  // These two links run the other way: the area and the map are handed the button, and a null
  // result is skipped.
  Node* area = FindByIdOfType(ids, AttributeText(attributes, "eyespyarea"), kTypeEyeSpyArea);
  if (area) static_cast<EyeSpyArea*>(area)->SetLinkedButton(button);
  Node* map = FindByIdOfType(ids, AttributeText(attributes, "map"), kTypeMap);
  if (map) static_cast<Map*>(map)->SetLinkedButton(button);
  button->SetReset(ParseBool(AttributeText(attributes, "reset")) != 0);
}
