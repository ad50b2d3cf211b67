#include "game/elements/RadioButton.h"

#include "framework/controls/CheckBox.h"
#include "game/elements/GameElementFactory.h"

RadioButton::RadioButton() : Container(kTypeRadioButton) {}

RadioButton::~RadioButton() {}

bool RadioButton::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void RadioButton::SetMirrorCheckbox(int32_t index, CheckBox* box) {
  if (index >= 0 && index < kMirrorCount) mirrors_[index] = box;
}

CheckBox* RadioButton::GetMirrorCheckbox(int32_t index) const {
  return index >= 0 && index < kMirrorCount ? mirrors_[index] : nullptr;
}

// Waits for the gender choice of the new-player dialog.
void RadioButton::CheckMirror(int32_t, bool) {}

void GameElementFactory::ReadRadioButtonAttributes(Node*, Node* node, const AttributeList& attributes,
                                                   IdMap& ids, int pass) {
  if (pass != 1) return;
  static const char* const kMirrorNames[RadioButton::kMirrorCount] = {"gencheck", "malecheck",
                                                                      "femalecheck"};
  RadioButton* group = static_cast<RadioButton*>(node);
  for (int32_t i = 0; i < RadioButton::kMirrorCount; ++i) {
    Node* box = FindByIdOfType(ids, AttributeText(attributes, kMirrorNames[i]), kTypeCheckBox);
    group->SetMirrorCheckbox(i, static_cast<CheckBox*>(box));
  }
}
