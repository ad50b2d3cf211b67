// Loading and unloading of the match boards and the jigsaw puzzle.
#include "framework/core/Container.h"
#include "framework/render/Texture.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/app/GameNames.h"
#include "game/elements/JswGame.h"
#include "game/elements/JswPuzzle.h"
#include "game/elements/JswTray.h"
#include "game/elements/Level.h"
#include "game/elements/MatchBoard.h"
#include "game/elements/MatchGame.h"
#include "game/elements/PlayerProfile.h"

namespace {

// The clue index comes from the profile file: kept to the 20 clues.
int ClueIndexOf(int32_t clues) {
  int index = clues < 1 ? 0 : clues - 1;
  return index > MatchGame::kClueCount - 1 ? MatchGame::kClueCount - 1 : index;
}

// Takes out and frees every child of a container.
void DeleteChildren(Container* container) {
  while (container->GetChildCount() > 0) {
    Control* child = container->RemoveChildAt(0);
    if (!child) break;
    child->DeleteLater();
  }
}

}  // namespace

void Game::RestoreBoardTextures() {
  for (int i = 0; i < MatchBoard::kTextureCount; ++i) {
    // Only a texture this board still holds from the loaded document goes
    // back; the loaded document is alive here, so its textures are known.
    if (matchBoard_ && boardLoadedTextures_[i] &&
        matchBoard_->GetTexture(i) == boardLoadedTextures_[i])
      matchBoard_->SetTexture(i, boardOwnTextures_[i]);
    boardLoadedTextures_[i] = nullptr;
    boardOwnTextures_[i] = nullptr;
  }
}

void Game::LoadMatchBoard(const std::string& name) {
  if (!matchGame_ || !matchBoard_) return;
  UnloadMatchBoard();
  Node* document = LoadXui(name);
  if (document) {
    if (MatchBoard* loaded = FindFirst<MatchBoard>(document)) {
      matchBoard_->SetMatchType(loaded->GetMatchType());
      matchBoard_->SetPairsCount(loaded->GetPairsCount());
      for (int i = 0; i < MatchBoard::kTextureCount; ++i) {
        Texture* texture = loaded->GetTexture(i);
        if (!texture) continue;
        boardOwnTextures_[i] = matchBoard_->GetTexture(i);
        boardLoadedTextures_[i] = texture;
        matchBoard_->SetTexture(i, texture);
      }
      while (loaded->GetChildCount() > 0) {
        Control* tile = loaded->RemoveChildAt(0);
        if (!tile) break;
        matchBoard_->AddChild(tile);
      }
    }
    matchBoardDocument_ = document;
  }
  root_.InvalidateAll();
}

void Game::UnloadMatchBoard() {
  if (!matchGame_ || !matchBoard_) return;
  // The chosen tiles are about to go.
  matchBoard_->ForgetTiles();
  DeleteChildren(matchBoard_);
  RestoreBoardTextures();
  ReleaseMatchBoardDocument();
}

void Game::ReleaseMatchBoardDocument() {
  RestoreBoardTextures();
  if (matchBoardDocument_) matchBoardDocument_->DeleteLater();
  matchBoardDocument_ = nullptr;
}

void Game::LoadLevelMatchBoard() {
  if (currentLevel_) {
    const std::string& bonus = currentLevel_->GetBonus();
    if (IsSafeDataName(bonus)) {
      LoadMatchBoard(bonus + ".qvl");
    } else if (matchGame_ && matchBoard_) {
      // A refused name is a board that does not load.
      UnloadMatchBoard();
      root_.InvalidateAll();
    }
  }
  if (matchBoard_) matchBoard_->Reset();
  if (matchGame_ && profile_) matchGame_->SelectClue(ClueIndexOf(profile_->GetClues()));
}

void Game::LoadPuzzle(const std::string& name) {
  if (!jswGame_ || !pieceList_ || !jswPuzzle_) return;
  UnloadPuzzle();
  Node* document = LoadXui(name);
  if (!document) {
    pieceList_->Scroll(0);
    root_.InvalidateAll();
    return;
  }
  JswPuzzle* loaded = FindFirst<JswPuzzle>(document);
  if (!loaded) {
    document->DeleteLater();
    return;
  }
  loaded->Shuffle();
  while (loaded->GetChildCount() > 0) {
    Control* child = loaded->RemoveChildAt(0);
    if (!child) break;
    if (child->IsA(kTypeTexture) || !child->IsA(kTypeJswPiece)) {
      puzzleLeftovers_.Append(child);
      continue;
    }
    JswPiece* piece = static_cast<JswPiece*>(child);
    piece->SetTargetX(ClampToInt32(int64_t(piece->GetTargetX()) + jswPuzzle_->GetTx()));
    piece->SetTargetY(ClampToInt32(int64_t(piece->GetTargetY()) + jswPuzzle_->GetTy()));
    pieceList_->AddChild(piece);
  }
  puzzleDocument_ = document;
  pieceList_->Scroll(0);
  root_.InvalidateAll();
}

void Game::UnloadPuzzle() {
  if (jswGame_ && pieceList_ && jswPuzzle_) {
    DeleteChildren(pieceList_);
    DeleteChildren(jswPuzzle_);
    // Pieces held or gliding back stand on the jigsaw screen itself.
    for (int32_t i = 0; i < jswGame_->GetChildCount();) {
      Control* child = jswGame_->GetChild(i);
      if (child && child->IsA(kTypeJswPiece)) {
        jswGame_->RemoveChild(child);
        child->DeleteLater();
      } else {
        ++i;
      }
    }
  }
  // Pieces refer to textures among these and in the document: they go last.
  for (int32_t i = 0; i < puzzleLeftovers_.GetCount(); ++i) puzzleLeftovers_[i]->DeleteLater();
  puzzleLeftovers_.Clear();
  if (puzzleDocument_) puzzleDocument_->DeleteLater();
  puzzleDocument_ = nullptr;
}
