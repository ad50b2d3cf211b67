/*
 * Gives the jigsaw screen's root container its type code and type test.
 */
#include "game/elements/JswGame.h"

#include "game/elements/GameElementFactory.h"

JswGame::JswGame() : Container(kTypeJswGame) {}

JswGame::~JswGame() {}

bool JswGame::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }
