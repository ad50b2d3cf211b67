#include "game/elements/HScoreRow.h"

#include <cstring>

#include "game/elements/GameElementFactory.h"

HScoreRow::HScoreRow() : Control(kTypeHScoreRow) {
  label_.SetHAlign(Label::kCentre);
  label_.SetVAlign(Label::kMiddle);
}

HScoreRow::~HScoreRow() {}

bool HScoreRow::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void HScoreRow::SetAll(const std::string& name, int32_t score, int32_t rank, int32_t seconds,
                       int32_t keys) {
  name_ = name;
  score_ = score;
  rank_ = rank;
  time_ = static_cast<float>(seconds);
  keys_ = keys;
}

int32_t HScoreRow::ParseGender(const char* text) {
  if (!text) return kGeneric;
  if (std::strcmp(text, "male") == 0) return kMale;
  if (std::strcmp(text, "female") == 0) return kFemale;
  return kGeneric;
}

void GameElementFactory::ReadHScoreRowAttributes(Node*, Node* node, const AttributeList& attributes,
                                                 IdMap&, int pass) {
  if (pass != 1) return;
  HScoreRow* row = static_cast<HScoreRow*>(node);
  row->SetName(AttributeText(attributes, "name"));
  row->SetScore(AttributeInt(attributes, "score"));
  row->SetRank(AttributeInt(attributes, "rank"));
  row->SetTime(AttributeFloat(attributes, "time"));
  row->SetKeys(AttributeInt(attributes, "keys"));
  row->SetGender(HScoreRow::ParseGender(AttributeText(attributes, "gender")));
}
