#include "game/elements/Tile.h"

#include <cstring>

#include "game/elements/GameElementFactory.h"

Tile::Tile() : Control(kTypeTile) {}

Tile::~Tile() {}

bool Tile::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void Tile::SetValue(int32_t value) {
  value_ = value;
  textureDirty_ = true;
  Invalidate();
}

void Tile::SetHighlight(int32_t highlight) {
  highlight_ = highlight;
  textureDirty_ = true;
  Invalidate();
}

void Tile::SetFaceUp(bool faceUp) {
  if (flipping_ || faceUp == faceUp_) return;
  faceUp_ = faceUp;
  textureDirty_ = true;
  Invalidate();
}

// Waits for the match game's tile turning.
void Tile::Flip() {}

// Waits for the match game's tile turning.
void Tile::StopFlip() {}

void GameElementFactory::ReadTileAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  if (pass != 1) return;
  Tile* tile = static_cast<Tile*>(node);
  tile->SetValue(AttributeInt(attributes, "value"));
  tile->SetImage(FindTexture(ids, AttributeText(attributes, "image")));
  // Any other text keeps the group.
  const char* group = AttributeText(attributes, "group");
  if (std::strcmp(group, "first") == 0) {
    tile->SetGroup(1);
  } else if (std::strcmp(group, "second") == 0) {
    tile->SetGroup(2);
  } else if (std::strcmp(group, "third") == 0) {
    tile->SetGroup(3);
  }
}
