/*
 * Sets the play mode of a level set from its mode attribute in pass 1; the two known words are
 * matched exactly, case included, and a new Levels node is in kModeLevels until then.
 */
#include "game/elements/Levels.h"

#include <cstring>

#include "game/elements/GameElementFactory.h"

Levels::Levels() : Container(kTypeLevels) {}

Levels::~Levels() {}

bool Levels::IsA(uint32_t code) const { return code == Node::GetType() || code == 6; }

void GameElementFactory::ReadLevelsAttributes(Node*, Node* node, const AttributeList& attributes,
                                              IdMap&, int pass) {
  if (pass != 1) return;
  Levels* levels = static_cast<Levels*>(node);
  // Any other value keeps the mode.
  const char* mode = AttributeText(attributes, "mode");
  if (std::strcmp(mode, "unlimited") == 0) {
    levels->SetMode(Levels::kModeUnlimited);
  } else if (std::strcmp(mode, "seekfind") == 0) {
    levels->SetMode(Levels::kModeLevels);
  }
}
