/*
 * Builds, copies and reads one players-list entry, which is plain data on top of a control: a
 * name, a default flag and a gender number.
 */
#include "game/elements/PlayerOnList.h"

#include "game/elements/GameElementFactory.h"

PlayerOnList::PlayerOnList() : Control(kTypePlayerOnList) {}

PlayerOnList::PlayerOnList(const PlayerOnList& other)
    : Control(kTypePlayerOnList),
      name_(other.name_),
      default_(other.default_),
      gender_(other.gender_) {}

PlayerOnList::~PlayerOnList() {}

bool PlayerOnList::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void GameElementFactory::ReadPlayerOnListAttributes(Node*, Node* node, const AttributeList& attributes,
                                                    IdMap&, int pass) {
  if (pass != 1) return;
  // The cast is unchecked: node must be a PlayerOnList on pass 1.
  PlayerOnList* player = static_cast<PlayerOnList*>(node);
  player->SetName(AttributeText(attributes, "name"));
  player->SetDefault(ParseBool(AttributeText(attributes, "default")) != 0);
  player->SetGender(AttributeInt(attributes, "gender"));
}
