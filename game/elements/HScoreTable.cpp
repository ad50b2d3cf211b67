#include "game/elements/HScoreTable.h"

#include "framework/controls/Button.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/HScoreRow.h"

HScoreTable::HScoreTable() : Container(kTypeHScoreTable) {}

HScoreTable::~HScoreTable() {}

bool HScoreTable::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

// Waits for the high-score entry of a finished game.
bool HScoreTable::InsertProfile(PlayerProfile*) { return false; }

// Waits for the high-score scrolling.
void HScoreTable::Scroll(int32_t) {}

// Waits for the high-score scrolling.
void HScoreTable::UpdateArrowButtons() {}

void HScoreTable::SetFont(Font* font) {
  font_ = font;
  for (int32_t i = 0; i < GetChildCount(); ++i) {
    Control* child = GetChild(i);
    if (child && child->IsA(kTypeHScoreRow)) static_cast<HScoreRow*>(child)->SetFont(font);
  }
}

void HScoreTable::SetArrowButton(int32_t index, Button* button) {
  if (index >= 0 && index < kArrowCount) arrows_[index] = button;
}

Button* HScoreTable::GetArrowButton(int32_t index) const {
  return index >= 0 && index < kArrowCount ? arrows_[index] : nullptr;
}

void HScoreTable::SetIcon(int32_t index, Texture* texture) {
  if (index >= 0 && index < kIconCount) icons_[index] = texture;
}

Texture* HScoreTable::GetIcon(int32_t index) const {
  return index >= 0 && index < kIconCount ? icons_[index] : nullptr;
}

void GameElementFactory::ReadHScoreTableAttributes(Node*, Node* node, const AttributeList& attributes,
                                                   IdMap& ids, int pass) {
  if (pass != 1) return;
  HScoreTable* table = static_cast<HScoreTable*>(node);
  table->SetFont(FindFont(ids, AttributeText(attributes, "font")));
  table->SetArrowButton(HScoreTable::kUpArrow, static_cast<Button*>(FindByIdOfType(
      ids, AttributeText(attributes, "uparrowbutton"), kTypeButton)));
  table->SetArrowButton(HScoreTable::kDownArrow, static_cast<Button*>(FindByIdOfType(
      ids, AttributeText(attributes, "downarrowbutton"), kTypeButton)));
  table->SetIcon(HScoreTable::kMaleIcon, FindTexture(ids, AttributeText(attributes, "maleic")));
  table->SetIcon(HScoreTable::kFemaleIcon, FindTexture(ids, AttributeText(attributes, "femaleic")));
  table->SetIcon(HScoreTable::kGenericIcon, FindTexture(ids, AttributeText(attributes, "genic")));
}
