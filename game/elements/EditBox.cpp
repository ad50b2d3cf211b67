#include "game/elements/EditBox.h"

#include "game/elements/GameElementFactory.h"

EditBox::EditBox() : Control(kTypeEditBox) {}

EditBox::~EditBox() {}

bool EditBox::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void EditBox::SetText(const std::string& text) {
  text_ = text;
  Invalidate();
}

// Waits for the name entry's pointer shape.
bool EditBox::UpdateCursor(Cursor*) { return false; }

void GameElementFactory::ReadEditBoxAttributes(Node*, Node* node, const AttributeList& attributes,
                                               IdMap& ids, int pass) {
  if (pass != 1) return;
  EditBox* box = static_cast<EditBox*>(node);
  box->SetFont(FindFont(ids, AttributeText(attributes, "font")));
  box->SetText(AttributeText(attributes, "caption"));
  box->SetCaretTexture(FindTexture(ids, AttributeText(attributes, "caretcursor")));
}
