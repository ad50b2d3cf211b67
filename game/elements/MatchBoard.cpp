/*
 * Plays the match game one try at a time. Mouse motion picks the hovered tile, a left press turns
 * it into the first or second tile, and Update then waits for the flip, runs the compare delay,
 * compares, and releases both tiles when they have stopped turning. A click during one of these
 * waits completes the outstanding step at once, so a fast player is not held up. The compare delay
 * and the win delay share timer_. After the last pair the win delay runs out and the parent
 * MatchGame starts its end sequence.
 */
#include "game/elements/MatchBoard.h"

#include <cstring>
#include <string>

#include "framework/controls/Label.h"
#include "framework/controls/Sfx.h"
#include "framework/core/Event.h"
#include "game/app/Game.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/GameHitTester.h"
#include "game/elements/GameRandom.h"
#include "game/elements/MatchGame.h"
#include "game/elements/Score.h"
#include "game/elements/Tile.h"

namespace {

// The board's grid: 6 columns, 85 pixels apart; 36 places.
const int32_t kColumns = 6;
const int32_t kPitch = 85;
// Two tiles for each of the 18 pairs.
const int32_t kPlaces = 36;
// Seconds from the second tile's turn to the comparison, and from the
// 18th pair to the win sound.
const float kCompareDelay = 0.35f;
const float kWinDelay = 3.3f;

}  // namespace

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
  // The count is only kept for GetPairsCount; Compare tests for the win against kPairs.
  if (count >= 1 && count <= kPairs) pairsCount_ = count;
}

void MatchBoard::PlaySound(int32_t index) {
  // GetSound answers null for an unset sound or a bad index, so a board without sounds still
  // plays.
  if (Sfx* sound = GetSound(index)) sound->Play();
}

void MatchBoard::ShowMessage(int32_t index) {
  // Checked before the labels are cleared, so a bad index keeps the current message. A valid index
  // whose label is null hides them all.
  if (index < 0 || index >= kLabelCount) return;
  for (Label* label : labels_) {
    if (label) label->ClearFlag(kFlagsShown);
  }
  if (labels_[index]) labels_[index]->SetFlag(kFlagsShown, true);
}

void MatchBoard::Reset() {
  pairsFound_ = 0;
  tries_ = 0;
  // The match type doubles as a label index: types 0 to 3 and the rule labels 0 to 3 must keep the
  // same order.
  if (matchType_ >= kMatchIdentical && matchType_ <= kMatchUsedTogether) ShowMessage(matchType_);
  ForgetTiles();
}

void MatchBoard::ForgetTiles() {
  firstTile_ = nullptr;
  hoveredTile_ = nullptr;
  secondTile_ = nullptr;
}

// The layout must follow the shuffle, because a tile's position comes from its child index and
// swapping alone would leave the picture unchanged.
void MatchBoard::Shuffle() {
  SeedGameRandom();
  ShuffleTiles();
  LayOutTiles();
}

void MatchBoard::ShuffleTiles() {
  const int32_t count = GetChildCount();
  // The random range is 36 - i: it must stay above 0.
  for (int32_t i = 0; i < count - 1 && i < kPlaces; ++i) {
    // Picks j from i to 35: from 0 to 35 for the first place, 34 or 35 for i = 34. The upper end
    // does not depend on the child count, so this expects 36 tiles.
    int32_t j = GameRandom() % (kPlaces - i) + i;
    if (j != i) SwapChildren(i, j);
  }
}

void MatchBoard::LayOutTiles() {
  const int32_t count = GetChildCount();
  for (int32_t i = 0; i < count; ++i) {
    Control* child = GetChild(i);
    // Child 8 is in column 2 of row 1, so it goes to (170, 85).
    if (child) child->SetPosition((i % kColumns) * kPitch, (i / kColumns) * kPitch);
  }
}

void MatchBoard::Compare(bool fromTimer) {
  if (!firstTile_ || !secondTile_) {
    comparePending_ = false;
    return;
  }
  // Counts pairs and misses alike, but not calls that lack a tile.
  ++tries_;
  const int32_t firstGroup = firstTile_->GetGroup();
  // Equal values pair unless both tiles carry the same nonzero group. Value 4 in groups 1 and 2 is
  // a pair, value 4 twice in group 1 is not, and group 0 pairs with any group.
  const bool pair = firstTile_->GetValue() == secondTile_->GetValue() &&
                    (firstGroup == 0 || firstGroup != secondTile_->GetGroup());
  if (pair) {
    PlaySound(kSoundTilesMatched);
    firstTile_->ClearFlag(kFlagsShown);
    secondTile_->ClearFlag(kFlagsShown);
    ++pairsFound_;
    if (score_) score_->AddPairPoints(lastClickX_, lastClickY_);
    if (pairsFound_ == kPairs) {
      won_ = true;
      ShowWinText();
      ShowMessage(kLabelEnd);
      timer_ = kWinDelay;
      if (fromTimer && owner_) owner_->SetHudFrozen(true);
    } else {
      ShowMatchText();
      ShowMessage(kLabelMatch);
    }
  } else {
    ShowMessage(kLabelMiss);
    // The highlight selects the face-down texture, so it is cleared before the tiles turn back to
    // show the plain back.
    firstTile_->SetHighlight(Tile::kHighlightNone);
    secondTile_->SetHighlight(Tile::kHighlightNone);
    firstTile_->Flip();
    secondTile_->Flip();
  }
  // On the timer path the tiles stay chosen until Update sees their flips end. On the click path
  // they are dropped at once, so that the same click can choose a new first tile.
  if (fromTimer) {
    releasePending_ = true;
  } else {
    firstTile_ = nullptr;
    secondTile_ = nullptr;
  }
}

void MatchBoard::ComparePair() { Compare(false); }

void MatchBoard::OnTileClicked(Tile* tile) {
  if (!tile) return;
  // These three blocks finish the previous try before the click is looked at; each clears its own
  // flag first, so Update does not repeat the step.
  if (comparePending_) {
    comparePending_ = false;
    ComparePair();
  }
  if (releasePending_) {
    releasePending_ = false;
    firstTile_ = nullptr;
    secondTile_ = nullptr;
  }
  if (waitingForFlip_) {
    waitingForFlip_ = false;
    if (secondTile_) {
      // The flip is cut short and the tile set face up, so that a miss turns it back from a
      // completed state.
      secondTile_->StopFlip();
      secondTile_->SetFaceUp(true);
      ComparePair();
    }
  }
  // Only a tile already taken by SetHoveredTile can be chosen; that method refuses tiles that are
  // face up or turning.
  if (tile != hoveredTile_) return;
  if (!firstTile_) {
    firstTile_ = hoveredTile_;
    firstTile_->Flip();
    PlaySound(kSoundTileClicked);
    // Dropped without resetting the highlight, so later mouse motion leaves the chosen tile's
    // highlight alone until Compare clears it on a miss.
    hoveredTile_ = nullptr;
    if (pairsFound_ == 0) ShowMessage(matchType_);
  } else if (firstTile_ != tile && !secondTile_) {
    secondTile_ = hoveredTile_;
    secondTile_->Flip();
    hoveredTile_ = nullptr;
    PlaySound(kSoundTileClicked);
    waitingForFlip_ = true;
  }
}

void MatchBoard::SetHoveredTile(Tile* tile) {
  // Moving onto a chosen tile or the same tile changes nothing. Null passes on and clears the
  // hover.
  if (tile && (tile == hoveredTile_ || tile == firstTile_ || tile == secondTile_)) return;
  if (hoveredTile_) {
    hoveredTile_->SetHighlight(Tile::kHighlightNone);
    hoveredTile_->Invalidate();
  }
  hoveredTile_ = nullptr;
  if (tile && tile != firstTile_ && !tile->IsFaceUp() && !tile->IsFlipping()) {
    hoveredTile_ = tile;
    tile->SetHighlight(Tile::kHighlightHovered);
    tile->Invalidate();
  }
}

Tile* MatchBoard::TileAt(int32_t x, int32_t y) {
  GameHitTester tester;
  Node* hit = tester.Find(this, x, y, 1);
  return hit && hit->IsA(kTypeTile) ? static_cast<Tile*>(hit) : nullptr;
}

void MatchBoard::ShowMatchText() {
  Label* label = labels_[kLabelMatch];
  Label* one = labels_[kLabelMatch1];
  Label* two = labels_[kLabelMatch2];
  Label* three = labels_[kLabelMatch3];
  // All four labels are needed; otherwise the old caption stays. With the pieces "You have", "of"
  // and "pairs" and 3 found, it reads "You have 3 of 18 pairs". The 18 is fixed text here and in
  // ShowWinText, so a change to kPairs must be repeated in both.
  if (!label || !one || !two || !three) return;
  label->SetCaption(one->GetCaption() + " " + std::to_string(pairsFound_) + " " +
                    two->GetCaption() + " 18 " + three->GetCaption());
}

void MatchBoard::ShowWinText() {
  Label* label = labels_[kLabelEnd];
  Label* one = labels_[kLabelEnd1];
  Label* two = labels_[kLabelEnd2];
  if (!label || !one || !two) return;
  // Compare has already raised tries_, so the winning try is included.
  label->SetCaption("18 " + one->GetCaption() + " " + std::to_string(tries_) + " " +
                    two->GetCaption());
}

void MatchBoard::Update(float seconds) {
  // The delay starts once the second tile lies still, and this same call already takes its seconds
  // off. Calls of 0.1 leave 0.25, 0.15 and 0.05, and the fourth compares.
  if (waitingForFlip_ && secondTile_ && !secondTile_->IsFlipping()) {
    waitingForFlip_ = false;
    timer_ = kCompareDelay;
    comparePending_ = true;
  }
  // Stands before the compare block, so a win found there starts its delay with the next call and
  // the full 3.3 seconds.
  if (won_) {
    timer_ -= seconds;
    if (timer_ < 0.0f) {
      timer_ = 0.0f;
      PlaySound(kSoundLevelWin);
      Node* parent = GetParent();
      if (parent && parent->IsA(kTypeMatchGame))
        static_cast<MatchGame*>(parent)->StartEndSequence();
      // Cleared so that the sound and the end sequence come once per win.
      won_ = false;
    }
  }
  if (comparePending_) {
    timer_ -= seconds;
    if (timer_ < 0.0f) {
      comparePending_ = false;
      Compare(true);
    }
  }
  // A matched pair that is not turning is released in the same call as its comparison; a missed
  // pair waits until both tiles have turned back.
  if (releasePending_ && firstTile_ && secondTile_ && !firstTile_->IsFlipping() &&
      !secondTile_->IsFlipping()) {
    releasePending_ = false;
    firstTile_ = nullptr;
    secondTile_ = nullptr;
  }
}

bool MatchBoard::HandleEvent(const Event& event) {
  if (event.type == Event::kMouseMotion) {
    SetHoveredTile(TileAt(int16_t(event.motion.x), int16_t(event.motion.y)));
  } else if (event.type == Event::kMouseButtonDown && event.button.button == Event::kButtonLeft) {
    // Stored before the click is processed, since a comparison run by OnTileClicked passes this
    // position to the score.
    lastClickX_ = int16_t(event.button.x);
    lastClickY_ = int16_t(event.button.y);
    OnTileClicked(TileAt(lastClickX_, lastClickY_));
  }
  return false;
}

void GameElementFactory::ReadMatchBoardAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  if (pass != 1) return;
  MatchBoard* board = static_cast<MatchBoard*>(node);
  board->SetPairsCount(AttributeInt(attributes, "pairscount"));

  board->SetTexture(MatchBoard::kTextureBack, FindTexture(ids, AttributeText(attributes, "tileback")));
  board->SetTexture(MatchBoard::kTextureSelect, FindTexture(ids, AttributeText(attributes, "select")));
  board->SetTexture(MatchBoard::kTextureHighlight,
                    FindTexture(ids, AttributeText(attributes, "highlight")));

  // Listed in the order of the sound enum, as the loop uses the position as the index.
  static const char* const kSounds[MatchBoard::kSoundCount] = {"sfxtileclicked", "sfxtilesmatched",
                                                               "levelwinsfx"};
  for (int32_t i = 0; i < MatchBoard::kSoundCount; ++i)
    board->SetSound(i, FindSfx(ids, AttributeText(attributes, kSounds[i])));

  // Any other text keeps the type.
  const char* type = AttributeText(attributes, "type");
  // The comparison is exact and case-sensitive, so "Identical" would leave the type unchanged.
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
    // Each row carries its own index, so the order of rows is free: "labelusedtogether" has index
    // 3 yet stands before "labelsametype" with 2.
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
