/*
 * Runs the game object's lifetime, its per-frame work and its input gate. Each frame updates the
 * tree under root_ first, then either repaints that tree's dirty region or, while transitionKind_
 * is set, hands the drawing to the transition code. The same field decides whether input events
 * reach the tree. InitAudioAndBuffers gives the two transition textures their surfaces after
 * construction.
 */
#include "game/app/Game.h"

#include "framework/core/Container.h"
#include "framework/controls/Image.h"
#include "framework/core/Control.h"
#include "framework/core/Event.h"
#include "framework/core/EventTraverser.h"
#include "framework/core/InvalidateTraverser.h"
#include "framework/core/Log.h"
#include "framework/core/RenderTraverser.h"
#include "framework/core/UpdateTraverser.h"
#include "framework/render/Canvas.h"
#include "game/app/AppGame.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/Map.h"
#include "game/elements/PlayerOnList.h"

Game::Game() : capture_(nullptr), elementLayer_(nullptr) {
  MakeSaveFolder();
  strings_.Load("strings.txt");
}

// The player entries are raw pointers, so they are deleted before the array is cleared. Loaded
// documents go before UnbindUi, which clears the bound element pointers. root_ and the textures
// are members and outlive this body.
Game::~Game() {
  for (int32_t i = 0; i < players_.GetCount(); ++i) delete players_[i];
  players_.Clear();
  ReleaseLevels();
  UnloadPuzzle();
  ReleaseMatchBoardDocument();
  UnbindUi();
  delete startupRoot_;
  startupRoot_ = nullptr;
  dialogQueue_.Clear();
}

void Game::InitAudioAndBuffers() {
  MuteLog();
  ApplyMusicVolume();
  ApplySoundVolume();
  capture_.Resize(Document::kScreenWidth, Document::kScreenHeight, 0);
  capture_.SetAlpha(255, 0);
  elementLayer_.Resize(Document::kScreenWidth, Document::kScreenHeight, 0);
  elementLayer_.SetAlpha(255, 0);
}

void Game::Frame(Texture* screen, float seconds, FramePaint* painted) {
  linkOpener_.Reap();
  UpdateCursor();
  UpdateHover();
  UpdateTraverser update(seconds);
  update.Traverse(&root_);
  // This and the steps below run before drawing, so what they change can show in this same frame,
  // and they go on during a transition.
  if (map_) map_->UpdateUnlimitedReveal(seconds);
  if (musicRestart_) OnMusicEnded();
  if (arrowBobbing_ && eyeSpyArea_ && eyeSpyArea_->GetArrow()) BobArrow();
  if (transitionKind_ == kTransitionNone) {
    InvalidateTraverser invalidate;
    invalidate.Traverse(&root_);
    if (root_.IsDirty()) {
      LogFormat("RENDERING TRAVERSAL %d", ++renderCount_);
      if (painted) {
        // Room for all of them first: grown rectangle by rectangle, the
        // frame's new list would be reallocated several times.
        const DynArray<Rect>& dirty = root_.DirtyRegion().GetRects();
        painted->rects.reserve(painted->rects.size() + size_t(dirty.GetCount()));
        // Appends, so rectangles already in the list are kept.
        for (const Rect& r : dirty) painted->rects.push_back(r);
      }
      Canvas canvas(screen);
      canvas.SetClip(0, 0, Document::kScreenWidth, Document::kScreenHeight);
      RenderTraverser render(&canvas);
      render.Traverse(&root_);
    }
  } else {
    TransitionFrame(screen, seconds, painted);
  }
}

// The scene's arrow swings between x 157 and 173, 2 pixels a frame.
void Game::BobArrow() {
  Image* arrow = eyeSpyArea_->GetArrow();
  arrow->SetFlags(arrow->GetFlags() | 14u);
  Rect bounds;
  arrow->GetBounds(bounds, false);
  int32_t x = bounds.x;
  if (x < 157) {
    bobbingRight_ = true;
  } else {
    // Moving right from 171 gives 173, which turns the swing; the next frame gives 171 again.
    // Moving left, 159 gives 157 and turns it back.
    if (x <= 173) x += bobbingRight_ ? 2 : -2;
    if (x <= 157) bobbingRight_ = true;
    if (x >= 173) bobbingRight_ = false;
  }
  eyeSpyArea_->ShowArrow(true, x, bounds.y);
}

void Game::DispatchEvent(const Event& event) {
  if (transitionKind_ != kTransitionNone && !introFlag_) return;
  EventTraverser walk(event);
  walk.Traverse(&root_);
  // Comes after the traversal, so the tree has handled the press first.
  if (event.type == Event::kMouseButtonDown) SkipIntroWait();
}

void Game::SetFullScreenState(bool fullScreen) {
  fullScreenState_ = fullScreen;
  // Without a button or a screen mode, only the stored state changes.
  if (windowedModeButton_ && mode_ != kModeNone) {
    windowedModeButton_->SetFlag(kFlagRender, fullScreen);
  }
}

Rect Game::GetLinkRect() {
  Rect bounds;
  if (linkImage_) linkImage_->GetBounds(bounds, true);
  return bounds;
}
