#include "game/elements/MainMenu.h"

#include "game/elements/GameElementFactory.h"

MainMenu::MainMenu() : Container(kTypeMainMenu) {}

MainMenu::~MainMenu() {}

bool MainMenu::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void GameElementFactory::ReadMainMenuAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
