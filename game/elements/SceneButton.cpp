#include "game/elements/SceneButton.h"

#include <cstring>

#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/render/Font.h"
#include "game/elements/GameElementFactory.h"

SceneButton::SceneButton() : Button(kTypeSceneButton) {}

SceneButton::~SceneButton() {}

bool SceneButton::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 4; }

void SceneButton::SetImage(int32_t index, Image* image) {
  if (index >= 0 && index < kImageCount) images_[index] = image;
}

Image* SceneButton::GetImage(int32_t index) const {
  return index >= 0 && index < kImageCount ? images_[index] : nullptr;
}

void SceneButton::SetLabel(int32_t index, Label* label) {
  if (index >= 0 && index < kLabelCount) labels_[index] = label;
}

Label* SceneButton::GetLabel(int32_t index) const {
  return index >= 0 && index < kLabelCount ? labels_[index] : nullptr;
}

void SceneButton::SetFont(int32_t index, Font* font) {
  if (index >= 0 && index < kFontCount) fonts_[index] = font;
}

Font* SceneButton::GetFont(int32_t index) const {
  return index >= 0 && index < kFontCount ? fonts_[index] : nullptr;
}

// Waits for the map's glowing scene buttons.
void SceneButton::SetGlow(bool, bool) {}

void SceneButton::CentreInParent() {
  Node* parent = GetParent();
  if (!parent || !parent->IsA(kTypeControl)) return;
  Rect parentBounds;
  static_cast<Control*>(parent)->GetBounds(parentBounds, false);
  const Rect& own = GetStoredBounds();
  SetPosition(parentBounds.width / 2 - own.width / 2, own.y);
}

void GameElementFactory::ReadSceneButtonAttributes(Node*, Node* node,
                                                   const AttributeList& attributes, IdMap& ids,
                                                   int pass) {
  if (pass != 1) return;
  SceneButton* button = static_cast<SceneButton*>(node);
  button->SetUnderlay(FindById(ids, AttributeText(attributes, "underlay")));
  button->SetOverlay(FindById(ids, AttributeText(attributes, "overlay")));
  button->SetOverlay2(FindById(ids, AttributeText(attributes, "overlay2")));
  button->SetValue(AttributeInt(attributes, "value"));
  button->SetImage(0, FindImage(ids, AttributeText(attributes, "glow")));
  button->SetImage(1, FindImage(ids, AttributeText(attributes, "glow2")));
  button->SetFont(0, FindFont(ids, AttributeText(attributes, "fontlabelsml")));
  button->SetFont(1, FindFont(ids, AttributeText(attributes, "fontlabellrg")));
  button->SetFont(3, FindFont(ids, AttributeText(attributes, "fontup")));
  button->SetFont(2, FindFont(ids, AttributeText(attributes, "fontover")));
  button->SetImage(2, FindImage(ids, AttributeText(attributes, "labelback")));
  button->SetLabel(0, FindLabel(ids, AttributeText(attributes, "labelname")));
  button->SetLabel(1, FindLabel(ids, AttributeText(attributes, "labelitemcount")));
  button->SetName(AttributeText(attributes, "name"));
  if (std::strcmp(AttributeText(attributes, "center"), "true") == 0) button->CentreInParent();
}
