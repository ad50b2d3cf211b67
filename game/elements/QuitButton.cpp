#include "game/elements/QuitButton.h"

#include "game/elements/GameElementFactory.h"

QuitButton::QuitButton() : Button(kTypeQuitButton) {}

QuitButton::~QuitButton() {}

bool QuitButton::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 4; }
