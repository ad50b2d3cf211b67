#include "game/elements/EyeSpyHint.h"

#include "game/elements/EyeSpyArea.h"
#include "game/elements/GameElementFactory.h"

EyeSpyHint::EyeSpyHint() : Button(kTypeEyeSpyHint) {}

EyeSpyHint::~EyeSpyHint() {}

bool EyeSpyHint::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 4; }

void GameElementFactory::ReadEyeSpyHintAttributes(Node*, Node* node, const AttributeList& attributes,
                                                  IdMap& ids, int pass) {
  if (pass != 1) return;
  static_cast<EyeSpyHint*>(node)->SetArea(static_cast<EyeSpyArea*>(
      FindByIdOfType(ids, AttributeText(attributes, "area"), kTypeEyeSpyArea)));
}
