/*
 * Keeps score rows in order and shows a window of them. InsertProfile builds a row from a finished
 * profile, moves it to its place by score and calls Scroll, which alone decides which children are
 * shown and where. The child order is the ranking, so the insertion relies on the existing rows
 * being sorted from high to low. The arrow buttons are not refreshed by an insertion or a scroll;
 * UpdateArrowButtons has to be called for that.
 */
#include "game/elements/HScoreTable.h"

#include "framework/controls/Button.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/HScoreRow.h"
#include "game/elements/PlayerProfile.h"

namespace {

const int32_t kVisibleRows = 10;
const int32_t kRowPitch = 26;

bool IsRow(const Control* child) { return child && child->IsA(kTypeHScoreRow); }

}  // namespace

HScoreTable::HScoreTable() : Container(kTypeHScoreTable) {}

HScoreTable::~HScoreTable() {}

bool HScoreTable::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

bool HScoreTable::InsertProfile(PlayerProfile* profile) {
  const int32_t count = GetChildCount();
  if (count == 0 || !profile) return false;
  HScoreRow* row = new HScoreRow;
  row->SetAll(profile->GetUserName(), profile->GetScore(), profile->GetRank(),
              HScoreRow::WholeSeconds(profile->GetTime()), profile->GetKeys());
  int32_t gender = profile->GetGender();
  // Other codes are stored as generic, because the row's GenderIcon would show the male icon for
  // an unknown one.
  row->SetGender(gender == HScoreRow::kMale || gender == HScoreRow::kFemale ? gender
                                                                            : HScoreRow::kGeneric);
  row->SetFont(font_);
  // A provisional size; Scroll sets the bounds of each row it shows.
  row->SetBounds(0, 0, 800, 50, false);

  // Walk up from the bottom past every row with a lower score; an equal
  // score keeps the older row above.
  int32_t above = count - 1;
  while (above >= 0) {
    Control* child = GetChild(above);
    // A child that is not a row also stops the walk, so the new row stays below it.
    if (!IsRow(child) || static_cast<HScoreRow*>(child)->GetScore() >= row->GetScore()) break;
    --above;
  }
  AddChild(row);
  bool moved = above < count - 1;
  // The new row starts at index count and is swapped upwards to above + 1. With scores 900, 700,
  // 500 and a new 700, above stops at 1 and one swap gives 900, 700, new 700, 500. If every row is
  // lower, above ends at -1 and the new row reaches the top.
  for (int32_t i = count; moved && i > above + 1; --i) SwapChildren(i, i - 1);
  Scroll(0);
  return moved;
}

void HScoreTable::Scroll(int32_t delta) {
  const int32_t count = GetChildCount();
  // The sum is 64-bit, so a large delta is clamped instead of overflowing.
  int64_t first = int64_t(firstVisible_) + delta;
  if (first < 0) first = 0;
  // With 13 rows the window starts at 3 at most; with ten or fewer it starts at 0.
  if (first > count - kVisibleRows) first = count > kVisibleRows ? count - kVisibleRows : 0;
  firstVisible_ = static_cast<int32_t>(first);
  int32_t last = firstVisible_ + kVisibleRows - 1;
  if (last > count - 1) last = count - 1;

  Rect table;
  GetBounds(table, false);
  for (int32_t i = 0; i < count; ++i) {
    Control* child = GetChild(i);
    if (!child) continue;
    if (i >= firstVisible_ && i <= last) {
      child->SetFlag(kFlagsShown, true);
      // Rows are placed by their distance from the first visible one: with the window at 3, row 5
      // sits 52 pixels below the table's top.
      child->SetBounds(table.x, table.y + kRowPitch * (i - firstVisible_), 700, kRowPitch, true);
    } else {
      child->SetFlag(kFlagsShown, false);
    }
  }
}

void HScoreTable::UpdateArrowButtons() {
  int32_t state = GetChildCount() > kVisibleRows ? Button::kNormal : Button::kDisabled;
  for (Button* arrow : arrows_) {
    if (arrow) arrow->SetState(state);
  }
}

void HScoreTable::SetFont(Font* font) {
  font_ = font;
  // This reaches the rows present now; InsertProfile gives the stored font to the ones it adds
  // later.
  for (int32_t i = 0; i < GetChildCount(); ++i) {
    Control* child = GetChild(i);
    if (IsRow(child)) static_cast<HScoreRow*>(child)->SetFont(font);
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
  // The lookup is restricted to kTypeButton, which the cast to Button depends on.
  table->SetArrowButton(HScoreTable::kUpArrow, static_cast<Button*>(FindByIdOfType(
      ids, AttributeText(attributes, "uparrowbutton"), kTypeButton)));
  table->SetArrowButton(HScoreTable::kDownArrow, static_cast<Button*>(FindByIdOfType(
      ids, AttributeText(attributes, "downarrowbutton"), kTypeButton)));
  table->SetIcon(HScoreTable::kMaleIcon, FindTexture(ids, AttributeText(attributes, "maleic")));
  table->SetIcon(HScoreTable::kFemaleIcon, FindTexture(ids, AttributeText(attributes, "femaleic")));
  table->SetIcon(HScoreTable::kGenericIcon, FindTexture(ids, AttributeText(attributes, "genic")));
}
