#include "game/elements/SceneButton.h"

#include "game/elements/GameElementFactory.h"

SceneButton::SceneButton() : Button(kTypeSceneButton) {}

SceneButton::~SceneButton() {}

bool SceneButton::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 4; }

void GameElementFactory::ReadSceneButtonAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
