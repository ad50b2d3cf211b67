// MatchBoard: the board of the match game ("matchboard"). Its children are
// the 36 tiles; it runs the selection and comparison of two tiles, shows the
// rule, miss, match and win messages, plays the board's sounds and gives
// pair points to the score. None of its pointers is owned.
#pragma once

#include <cstdint>

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class Game;
class Label;
class Score;
class Sfx;
class Texture;
class Tile;

class MatchBoard final : public Container {
 public:
  // Its children draw; it draws nothing itself.
  bool DrawsNothing() const override { return true; }
  // Sounds: a tile is turned, a pair is found, the board is won.
  enum { kSoundTileClicked = 0, kSoundTilesMatched = 1, kSoundLevelWin = 2, kSoundCount = 3 };
  // Face-down textures, indexed by a tile's highlight.
  enum { kTextureBack = 0, kTextureHighlight = 1, kTextureSelect = 2, kTextureCount = 3 };
  // Message labels: 0 to 3 the rule texts of the match types, 4 a miss,
  // 5 a match (6 to 8 its pieces), 9 the win (10 and 11 its pieces).
  enum {
    kLabelIdentical = 0,
    kLabelSameColor = 1,
    kLabelSameType = 2,
    kLabelUsedTogether = 3,
    kLabelMiss = 4,
    kLabelMatch = 5,
    kLabelMatch1 = 6,
    kLabelMatch2 = 7,
    kLabelMatch3 = 8,
    kLabelEnd = 9,
    kLabelEnd1 = 10,
    kLabelEnd2 = 11,
    kLabelCount = 12
  };
  // Match types; each selects a rule text, not how tiles pair.
  enum { kMatchIdentical = 0, kMatchSameColor = 1, kMatchSameType = 2, kMatchUsedTogether = 3 };
  // The board is always won at this many pairs.
  static constexpr int32_t kPairs = 18;

  MatchBoard();
  ~MatchBoard() override;

  bool IsA(uint32_t code) const override;

  // Index setters ignore indices outside their range; getters answer null
  // there.
  void SetTexture(int32_t index, Texture* texture);
  Texture* GetTexture(int32_t index) const;
  void SetSound(int32_t index, Sfx* sound);
  Sfx* GetSound(int32_t index) const;
  void SetLabel(int32_t index, Label* label);
  Label* GetLabel(int32_t index) const;
  void SetScore(Score* score) { score_ = score; }
  Score* GetScore() const { return score_; }
  void SetOwner(Game* owner) { owner_ = owner; }
  Game* GetOwner() const { return owner_; }
  void SetMatchType(int32_t type) { matchType_ = type; }
  int32_t GetMatchType() const { return matchType_; }
  // Stored only for 1 to 18; 0 until set.
  void SetPairsCount(int32_t count);
  int32_t GetPairsCount() const { return pairsCount_; }
  int32_t GetPairsFound() const { return pairsFound_; }
  int32_t GetTries() const { return tries_; }

  // Shows message label index (0 to 11) alone; any other index changes
  // nothing.
  void ShowMessage(int32_t index);
  // A new game: counters 0, the rule text of the match type, no tiles
  // chosen.
  void Reset();
  // Seeds the game's random generator, shuffles the tiles and lays them
  // out in 6 rows of 6.
  void Shuffle();
  // Swaps each of the first 36 places with a random later one.
  void ShuffleTiles();
  // Child i at ((i % 6) * 85, (i / 6) * 85).
  void LayOutTiles();

  // The flip wait, the win delay, the compare delay and the release.
  void Update(float seconds) override;
  // Hover on motion, a try on a left press; never handled.
  bool HandleEvent(const Event& event) override;

  // Steps of a try.
  void ComparePair();
  void OnTileClicked(Tile* tile);
  void SetHoveredTile(Tile* tile);
  // The top-most visible tile directly under the point, or null.
  Tile* TileAt(int32_t x, int32_t y);
  void ShowMatchText();
  void ShowWinText();

  // Clears the first, hovered and second tile (the tiles are going away).
  void ForgetTiles();

  Tile* GetFirstTile() const { return firstTile_; }
  Tile* GetHoveredTile() const { return hoveredTile_; }
  Tile* GetSecondTile() const { return secondTile_; }
  bool IsWaitingForFlip() const { return waitingForFlip_; }
  bool IsComparePending() const { return comparePending_; }
  bool IsReleasePending() const { return releasePending_; }
  bool IsWon() const { return won_; }
  float GetTimer() const { return timer_; }

 private:
  // One comparison of the first and second tile; the board's own timer
  // freezes the side panel at the 18th pair. A missing tile only ends the
  // pending compare.
  void Compare(bool fromTimer);
  void PlaySound(int32_t index);

  Sfx* sounds_[kSoundCount] = {};
  Tile* firstTile_ = nullptr;
  Tile* hoveredTile_ = nullptr;
  Tile* secondTile_ = nullptr;
  Game* owner_ = nullptr;
  Texture* textures_[kTextureCount] = {};
  Label* labels_[kLabelCount] = {};
  Score* score_ = nullptr;
  bool waitingForFlip_ = false;
  // Seconds of the compare delay or the win delay still to run.
  float timer_ = 0.0f;
  bool comparePending_ = false;
  int32_t pairsCount_ = 0;
  int32_t pairsFound_ = 0;
  int32_t tries_ = 0;
  int32_t matchType_ = kMatchIdentical;
  bool won_ = false;
  bool releasePending_ = false;
  // The last left-button press on the board, where pair points show.
  int32_t lastClickX_ = 0;
  int32_t lastClickY_ = 0;
};
