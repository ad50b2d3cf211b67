#include "game/elements/Key.h"

#include "game/elements/GameElementFactory.h"

Key::Key() : Image(kTypeKey) {}

Key::~Key() {}

bool Key::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 9; }

// Waits for the keys' pick and flight.
void Key::Collect() {}

// Waits for the keys' pick and flight.
void Key::ToggleHome() {}

void GameElementFactory::ReadKeyAttributes(Node*, Node* node, const AttributeList& attributes,
                                           IdMap&, int pass) {
  if (pass != 1) return;
  static_cast<Key*>(node)->SetStartAngle(AttributeFloat(attributes, "startangle"));
}
