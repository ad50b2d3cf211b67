/*
 * Keeps one choice among check box children by polling them in Update, not by handling clicks.
 * Each frame compares the ticked boxes with selected_, moves the choice when another box is
 * ticked, and copies the change to the mirror boxes. The attribute reader connects those mirrors
 * by id.
 */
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

void RadioButton::CheckMirror(int32_t index, bool on) {
  CheckBox* mirror = GetMirrorCheckbox(index);
  if (mirror) mirror->SetState(on ? CheckBox::kOn : CheckBox::kOff);
}

CheckBox* RadioButton::CheckBoxAt(int32_t index) const {
  Control* child = GetChild(index);
  return child && child->IsA(kTypeCheckBox) ? static_cast<CheckBox*>(child) : nullptr;
}

void RadioButton::Update(float seconds) {
  Container::Update(seconds);
  const int32_t count = GetChildCount();
  bool anyTicked = false;
  for (int32_t i = 0; i < count; ++i) {
    CheckBox* box = CheckBoxAt(i);
    if (!box || box->GetState() != CheckBox::kOn) continue;
    anyTicked = true;
    // Skipping the current choice lets a new tick win while the old box is still on. With choice 0
    // and box 2 just ticked, box 0 and mirror 0 are cleared, then 2 is chosen. If boxes 1 and 2
    // were both new, 1 wins now and 2 in the next frame.
    if (i == selected_) continue;
    CheckBox* previous = CheckBoxAt(selected_);
    if (previous) previous->SetState(CheckBox::kOff);
    CheckMirror(selected_, false);
    selected_ = i;
    CheckMirror(i, true);
    return;
  }
  if (anyTicked) return;
  // Nothing ticked: the choice stays (a box cannot be cleared by a click).
  CheckBox* current = CheckBoxAt(selected_);
  if (!current) return;
  current->SetState(CheckBox::kOn);
  CheckMirror(selected_, true);
}

void GameElementFactory::ReadRadioButtonAttributes(Node*, Node* node, const AttributeList& attributes,
                                                   IdMap& ids, int pass) {
  if (pass != 1) return;
  static const char* const kMirrorNames[RadioButton::kMirrorCount] = {"gencheck", "malecheck",
                                                                      "femalecheck"};
  RadioButton* group = static_cast<RadioButton*>(node);
  for (int32_t i = 0; i < RadioButton::kMirrorCount; ++i) {
    // The lookup accepts only check boxes, which the static_cast below relies on.
    Node* box = FindByIdOfType(ids, AttributeText(attributes, kMirrorNames[i]), kTypeCheckBox);
    group->SetMirrorCheckbox(i, static_cast<CheckBox*>(box));
  }
}
