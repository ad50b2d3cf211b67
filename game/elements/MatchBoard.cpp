#include "game/elements/MatchBoard.h"

#include <cstring>

#include "game/elements/GameElementFactory.h"
#include "game/elements/Score.h"

MatchBoard::MatchBoard() : Container(kTypeMatchBoard) {}

MatchBoard::~MatchBoard() {}

bool MatchBoard::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void MatchBoard::SetTexture(int32_t index, Texture* texture) {
  if (index >= 0 && index < kTextureCount) textures_[index] = texture;
}

Texture* MatchBoard::GetTexture(int32_t index) const {
  return index >= 0 && index < kTextureCount ? textures_[index] : nullptr;
}

void MatchBoard::SetSound(int32_t index, Sfx* sound) {
  if (index >= 0 && index < kSoundCount) sounds_[index] = sound;
}

Sfx* MatchBoard::GetSound(int32_t index) const {
  return index >= 0 && index < kSoundCount ? sounds_[index] : nullptr;
}

void MatchBoard::SetLabel(int32_t index, Label* label) {
  if (index >= 0 && index < kLabelCount) labels_[index] = label;
}

Label* MatchBoard::GetLabel(int32_t index) const {
  return index >= 0 && index < kLabelCount ? labels_[index] : nullptr;
}

void MatchBoard::SetPairsCount(int32_t count) {
  if (count >= 1 && count <= kPairs) pairsCount_ = count;
}

// Waits for the match game's messages.
void MatchBoard::ShowMessage(int32_t) {}

// Waits for the match game's play.
void MatchBoard::Reset() {}

// Waits for the match game's shuffle.
void MatchBoard::Shuffle() {}

// Waits for the match game's play.
void MatchBoard::ComparePair() {}

// Waits for the match game's play.
void MatchBoard::OnTileClicked(Tile*) {}

// Waits for the match game's play.
void MatchBoard::SetHoveredTile(Tile*) {}

// Waits for the match game's play.
Tile* MatchBoard::TileAt(int32_t, int32_t) { return nullptr; }

// Waits for the match game's messages.
void MatchBoard::ShowMatchText() {}

// Waits for the match game's messages.
void MatchBoard::ShowWinText() {}

void GameElementFactory::ReadMatchBoardAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  if (pass != 1) return;
  MatchBoard* board = static_cast<MatchBoard*>(node);
  board->SetPairsCount(AttributeInt(attributes, "pairscount"));

  board->SetTexture(MatchBoard::kTextureBack, FindTexture(ids, AttributeText(attributes, "tileback")));
  board->SetTexture(MatchBoard::kTextureSelect, FindTexture(ids, AttributeText(attributes, "select")));
  board->SetTexture(MatchBoard::kTextureHighlight,
                    FindTexture(ids, AttributeText(attributes, "highlight")));

  static const char* const kSounds[MatchBoard::kSoundCount] = {"sfxtileclicked", "sfxtilesmatched",
                                                               "levelwinsfx"};
  for (int32_t i = 0; i < MatchBoard::kSoundCount; ++i)
    board->SetSound(i, FindSfx(ids, AttributeText(attributes, kSounds[i])));

  // Any other text keeps the type.
  const char* type = AttributeText(attributes, "type");
  if (std::strcmp(type, "identical") == 0) {
    board->SetMatchType(MatchBoard::kMatchIdentical);
  } else if (std::strcmp(type, "samecolor") == 0) {
    board->SetMatchType(MatchBoard::kMatchSameColor);
  } else if (std::strcmp(type, "usedtogether") == 0) {
    board->SetMatchType(MatchBoard::kMatchUsedTogether);
  } else if (std::strcmp(type, "sametype") == 0) {
    board->SetMatchType(MatchBoard::kMatchSameType);
  }

  // "labelindentical" is spelled so in the documents.
  static const struct {
    const char* name;
    int32_t index;
  } kLabels[] = {
      {"labelindentical", MatchBoard::kLabelIdentical},
      {"labelsamecolor", MatchBoard::kLabelSameColor},
      {"labelusedtogether", MatchBoard::kLabelUsedTogether},
      {"labelsametype", MatchBoard::kLabelSameType},
      {"labelmiss", MatchBoard::kLabelMiss},
      {"labelmatch", MatchBoard::kLabelMatch},
      {"labelmatch1", MatchBoard::kLabelMatch1},
      {"labelmatch2", MatchBoard::kLabelMatch2},
      {"labelmatch3", MatchBoard::kLabelMatch3},
      {"labelend", MatchBoard::kLabelEnd},
      {"labelend1", MatchBoard::kLabelEnd1},
      {"labelend2", MatchBoard::kLabelEnd2},
  };
  for (const auto& label : kLabels)
    board->SetLabel(label.index, FindLabel(ids, AttributeText(attributes, label.name)));

  board->SetScore(
      static_cast<Score*>(FindByIdOfType(ids, AttributeText(attributes, "score"), kTypeScore)));
}
