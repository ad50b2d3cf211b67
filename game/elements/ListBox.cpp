#include "game/elements/ListBox.h"

#include "game/elements/GameElementFactory.h"

ListBox::ListBox() : Control(kTypeListBox) {}

ListBox::~ListBox() {}

bool ListBox::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void ListBox::AddRow(int32_t, const char* text, int32_t value, int32_t icon) {
  AddRow(text, value, icon);
}

void ListBox::AddRow(const char* text, int32_t value, int32_t icon) {
  ListBoxRow row;
  row.text = text ? text : "";
  row.value = value;
  row.icon = icon;
  rows_.Append(row);
}

const ListBoxRow* ListBox::GetRow(int32_t index) const {
  return index >= 0 && index < rows_.GetCount() ? &rows_[index] : nullptr;
}

std::string ListBox::GetSelectedText() const {
  const ListBoxRow* row = GetRow(selectedRow_);
  return row ? row->text : std::string();
}

int32_t ListBox::FindRow(const char* text) const {
  if (!text) return -1;
  for (int32_t i = 0; i < rows_.GetCount(); ++i) {
    if (rows_[i].text == text) return i;
  }
  return -1;
}

// Waits for the players list's selection.
void ListBox::SelectRow(int32_t) {}

// Waits for the players list's arrow keys.
void ListBox::MoveSelection(int32_t) {}

// Waits for the player deletion.
void ListBox::RemoveRow(int32_t) {}

void ListBox::SetFont(Font* font) {
  font_ = font;
  Invalidate();
}

void ListBox::SetIcon(int32_t index, Texture* texture) {
  if (index >= 0 && index < kIconCount) icons_[index] = texture;
}

Texture* ListBox::GetIcon(int32_t index) const {
  return index >= 0 && index < kIconCount ? icons_[index] : nullptr;
}

void GameElementFactory::ReadListBoxAttributes(Node*, Node* node, const AttributeList& attributes,
                                               IdMap& ids, int pass) {
  if (pass != 1) return;
  ListBox* list = static_cast<ListBox*>(node);
  list->SetFont(FindFont(ids, AttributeText(attributes, "font")));
  list->SetHighlight(FindTexture(ids, AttributeText(attributes, "highlight")));
  list->SetIcon(0, FindTexture(ids, AttributeText(attributes, "generic")));
  list->SetIcon(1, FindTexture(ids, AttributeText(attributes, "male")));
  list->SetIcon(2, FindTexture(ids, AttributeText(attributes, "female")));
}
