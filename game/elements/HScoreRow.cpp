/*
 * Holds one high-score entry and draws it as an icon and five texts. The values come from SetAll
 * or from the attribute reader at the end; ColumnText formats them at each draw, so a setter needs
 * no refresh of cached text. Draw passes the texts one after another through the single embedded
 * label. The icon belongs to the parent table, so the row must be a child of one to show it.
 */
#include "game/elements/HScoreRow.h"

#include <cmath>
#include <cstring>

#include "framework/core/Region.h"
#include "framework/render/Canvas.h"
#include "framework/render/Texture.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/GameNumbers.h"
#include "game/elements/HScoreTable.h"

namespace {

// The text columns: left edge from the row's x, width.
struct Column {
  int32_t x, width;
};
// Each column starts where the one before it ends. The first leaves 21 pixels for the icon, and
// the last ends at 620.
const Column kColumns[HScoreRow::kColumnCount] = {
    {21, 139}, {160, 140}, {300, 110}, {410, 100}, {510, 110}};
const int32_t kColumnHeight = 26;

// A count of zero or more with a leading zero below 10 ("%.02d").
std::string AtLeastTwoDigits(int64_t value) {
  std::string digits = std::to_string(value);
  return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace

int32_t HScoreRow::WholeSeconds(float time) {
  if (!std::isfinite(time) || time <= 0.0f) return 0;
  // As a float this constant rounds to 2147483648, so the cast below sees only values that fit an
  // int32_t.
  if (time >= 2147483647.0f) return 2147483647;
  return static_cast<int32_t>(time);
}

HScoreRow::HScoreRow() : Control(kTypeHScoreRow) {
  label_.SetHAlign(Label::kCentre);
  label_.SetVAlign(Label::kMiddle);
}

HScoreRow::~HScoreRow() {}

bool HScoreRow::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

// The gender is left as it was, so a caller sets it separately, as HScoreTable::InsertProfile
// does.
void HScoreRow::SetAll(const std::string& name, int32_t score, int32_t rank, int32_t seconds,
                       int32_t keys) {
  name_ = name;
  score_ = score;
  rank_ = rank;
  // A float holds whole seconds exactly up to 16777216; beyond that they may be rounded.
  time_ = static_cast<float>(seconds);
  keys_ = keys;
}

std::string HScoreRow::ColumnText(int32_t column) const {
  switch (column) {
    case kNameColumn:
      return name_;
    case kScoreColumn:
      return GroupDigits(score_);
    case kRankColumn:
      return "QVX " + std::to_string(rank_);
    case kTimeColumn: {
      // 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 5 seconds: "01:02:05". Hours are not
      // wrapped, so 360000 gives "100:00:00".
      int64_t t = WholeSeconds(time_);
      return AtLeastTwoDigits(t / 3600) + ":" + AtLeastTwoDigits(t % 3600 / 60) + ":" +
             AtLeastTwoDigits(t % 60);
    }
    case kKeysColumn:
      return std::to_string(keys_) + " of 20";
    default:
      return std::string();
  }
}

Texture* HScoreRow::GenderIcon() const {
  Node* parent = GetParent();
  // The type check must come before the cast, since a row may stand in some other parent.
  if (!parent || !parent->IsA(kTypeHScoreTable)) return nullptr;
  const HScoreTable* table = static_cast<const HScoreTable*>(parent);
  switch (gender_) {
    case kFemale:
      return table->GetIcon(HScoreTable::kFemaleIcon);
    case kGeneric:
      return table->GetIcon(HScoreTable::kGenericIcon);
    default:
      return table->GetIcon(HScoreTable::kMaleIcon);
  }
}

void HScoreRow::Draw(Canvas* canvas) {
  Rect b;
  GetBounds(b, false);
  Texture* icon = GenderIcon();
  if (icon) canvas->DrawTexture(icon, 0, 0, 21, 24, b.x, b.y + 1);
  for (int32_t c = 0; c < kColumnCount; ++c) {
    // The label is shared by all columns, so its bounds and caption are replaced before each
    // paint. The region is built from the stored bounds and therefore has to follow SetBounds.
    label_.SetBounds(b.x + kColumns[c].x, b.y, kColumns[c].width, kColumnHeight, true);
    label_.SetCaption(ColumnText(c));
    label_.InvalidateRegion(Region(label_.GetStoredBounds()));
    label_.Paint(canvas);
  }
}

int32_t HScoreRow::ParseGender(const char* text) {
  if (!text) return kGeneric;
  if (std::strcmp(text, "male") == 0) return kMale;
  if (std::strcmp(text, "female") == 0) return kFemale;
  return kGeneric;
}

void GameElementFactory::ReadHScoreRowAttributes(Node*, Node* node, const AttributeList& attributes,
                                                 IdMap&, int pass) {
  // Attributes are applied in pass 1 alone; other passes leave the row untouched.
  if (pass != 1) return;
  HScoreRow* row = static_cast<HScoreRow*>(node);
  row->SetName(AttributeText(attributes, "name"));
  row->SetScore(AttributeInt(attributes, "score"));
  row->SetRank(AttributeInt(attributes, "rank"));
  // A hand-edited file may hold a negative time; it counts as none.
  float time = AttributeFloat(attributes, "time");
  row->SetTime(time > 0.0f ? time : 0.0f);
  row->SetKeys(AttributeInt(attributes, "keys"));
  row->SetGender(HScoreRow::ParseGender(AttributeText(attributes, "gender")));
}
