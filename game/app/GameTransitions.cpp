// The game object's one transition machine: full-screen fades and element
// transitions over a frozen picture of the screen, stepped once per frame.
#include "framework/core/Container.h"
#include "framework/core/Control.h"
#include "framework/core/Group.h"
#include "framework/core/InvalidateTraverser.h"
#include "framework/core/RenderTraverser.h"
#include "framework/render/Canvas.h"
#include "game/app/AppGame.h"
#include "game/app/Game.h"

namespace {

const int kWidth = Document::kScreenWidth;
const int kHeight = Document::kScreenHeight;
// The darkening of a dialog's background.
const int kVeilAlpha = 165;
// 255 times 0.65: at alpha 1 the product cuts to 165, so a veil that grows with alpha ends exactly
// at kVeilAlpha.
const float kVeilScale = 165.75f;

void FillBlack(Canvas& canvas, int alpha) {
  canvas.SetColor(0, 0, 0);
  canvas.SetAlpha(alpha);
  canvas.FillRect(0, 0, kWidth, kHeight);
}

Point PositionOf(Control* control) {
  Rect bounds;
  control->GetBounds(bounds, false);
  return Point(bounds.x, bounds.y);
}

}  // namespace

// A call while another transition runs is dropped whole: nothing changes and its callback is never
// called.
void Game::Fade(float startAlpha, float targetAlpha, TransitionCallback callback,
                void* argument) {
  if (transitionKind_ != kTransitionNone) return;
  targetAlpha_ = targetAlpha;
  startAlpha_ = startAlpha;
  alpha_ = startAlpha;
  callbackArgument_ = argument;
  callback_ = callback;
  transitionKind_ = kTransitionFade;
  // The picture is taken by the next TransitionFrame past the delay, since only that has the
  // screen texture.
  capturePending_ = true;
  completionPending_ = false;
  ResetActiveScreenButtons();
  // CompleteTransition starts the clock again, unless clockHeld_ is set.
  SetClockPaused(true);
}

void Game::StartElementTransition(Node* element, float startAlpha, float targetAlpha, int flags,
                                  TransitionCallback callback, void* argument, bool reposition,
                                  float step) {
  if (transitionKind_ != kTransitionNone || !element) return;
  transitionFlags_ = flags;
  startAlpha_ = startAlpha;
  targetAlpha_ = targetAlpha;
  alpha_ = startAlpha;
  callback_ = callback;
  callbackArgument_ = argument;
  step_ = step;
  reposition_ = reposition;
  transitionKind_ = kTransitionElement;
  capturePending_ = true;
  completionPending_ = false;
  element_ = element;
  savedFlags_ = element->GetFlags();
  // Stays -1 when the element had no parent to be lifted from; CompleteTransition then has no
  // place to put it back.
  elementIndex_ = -1;

  Node* parent = element->GetParent();
  bool inContainer = false;
  if (parent && parent->IsA(kTypeGroup)) {
    Group* group = static_cast<Group*>(parent);
    // The index must be read before the removal, as it is the slot the element returns to.
    elementIndex_ = group->GetChildIndex(element);
    group->RemoveChild(element);
  } else if (parent && parent->IsA(kTypeContainer) && element->IsA(kTypeControl)) {
    Container* container = static_cast<Container*>(parent);
    Control* control = static_cast<Control*>(element);
    elementIndex_ = container->GetChildIndex(control);
    container->RemoveChild(control);
    inContainer = true;
  }
  // A control's position counts from its container, so the container's offset is added to keep it
  // in place on the screen: 20,10 inside a container at 100,50 becomes 120,60. CompleteTransition
  // subtracts it again.
  if (reposition && inContainer) {
    Control* control = static_cast<Control*>(element);
    Point own = PositionOf(control);
    Point offset = PositionOf(static_cast<Control*>(parent));
    control->SetPosition(own.x + offset.x, own.y + offset.y);
  }
  element->SetFlags(kFlagTraverse | kFlagRender);
  elementParent_ = parent;
  transitionDocument_.AddChild(element);
  transitionDocument_.InvalidateAll();
  ResetContainerButtons(element);
  DrawElementLayer();
}

// Draws the lifted element into elementLayer_ once. The frames afterwards change only the layer's
// alpha, so a change to the element shows only if this runs again.
void Game::DrawElementLayer() {
  InvalidateTraverser invalidate;
  invalidate.Traverse(&transitionDocument_);
  Canvas canvas(&elementLayer_);
  canvas.SetClip(0, 0, kWidth, kHeight);
  elementLayer_.SetAlpha(255, 0);
  canvas.ClearRect(0, 0, kWidth, kHeight, 0);
  RenderTraverser render(&canvas);
  render.Traverse(&transitionDocument_);
  elementLayer_.SetAlpha(255, 1);
}

void Game::TransitionFrame(Texture* screen, float seconds, FramePaint* painted) {
  // The frame that uses up the delay draws nothing either: with 0.05 left and frames of 0.033, two
  // are skipped and the third paints.
  if (delay_ > 0.0f) {
    delay_ -= seconds;
    return;
  }
  // An element has left its parent by now, so the capture shows what lies behind it. With flags 16
  // or 32 the veil is painted into the capture and stays constant.
  if (capturePending_) {
    capturePending_ = false;
    Canvas canvas(&capture_);
    canvas.SetClip(0, 0, kWidth, kHeight);
    canvas.DrawTexture(screen, 0, 0, kWidth, kHeight, 0, 0);
    root_.InvalidateAll();
    InvalidateTraverser invalidate;
    invalidate.Traverse(&root_);
    RenderTraverser render(&canvas);
    render.Traverse(&root_);
    if (transitionFlags_ & (16 | 32)) FillBlack(canvas, kVeilAlpha);
  }

  Canvas canvas(screen);
  canvas.SetClip(0, 0, kWidth, kHeight);
  // Starting from the untouched capture each frame keeps the black layers from adding up.
  canvas.DrawTexture(&capture_, 0, 0, kWidth, kHeight, 0, 0);
  if (transitionKind_ == kTransitionFade) {
    FillBlack(canvas, int(alpha_ * 255.0f));
  } else {
    // Flags 1 and 2 let the veil follow alpha, 82 at alpha 0.5; flags 4 and 8 show it at full
    // strength from the first frame.
    if (transitionFlags_ & (1 | 2)) {
      FillBlack(canvas, int(alpha_ * kVeilScale));
    } else if (transitionFlags_ & (4 | 8)) {
      FillBlack(canvas, kVeilAlpha);
    }
    int layerAlpha = alpha_ < 0.0f ? 0 : alpha_ >= 1.0f ? 255 : int(alpha_ * 255.0f);
    elementLayer_.SetAlpha(layerAlpha, 1);
    canvas.DrawTexture(&elementLayer_, 0, 0, kWidth, kHeight, 0, 0);
  }
  if (painted) painted->whole = true;

  // The exact comparison works because the clamps below assign targetAlpha_ itself. Alpha moves
  // after painting: from 0 to 1 in steps of 0.4 the frames show 0, 0.4, 0.8, 1 and 1, and the
  // fifth completes.
  if (alpha_ == targetAlpha_) {
    if (completionPending_) {
      completionPending_ = false;
      CompleteTransition();
    } else {
      // The final picture stays for one frame.
      completionPending_ = true;
    }
  } else if (startAlpha_ <= targetAlpha_) {
    alpha_ += step_;
    if (alpha_ > targetAlpha_) alpha_ = targetAlpha_;
  } else {
    alpha_ -= step_;
    if (alpha_ < targetAlpha_) alpha_ = targetAlpha_;
  }
}

void Game::CompleteTransition() {
  int kind = transitionKind_;
  if (kind == kTransitionFade && !clockHeld_) SetClockPaused(false);
  if (dialogState_ == kDialogOpening) {
    dialogState_ = kDialogOpen;
  } else if (dialogState_ == kDialogClosing) {
    dialogState_ = kDialogNone;
  }
  // Cleared before the callback runs, or a transition started from there would be refused.
  transitionKind_ = kTransitionNone;
  transitionFlags_ = 0;
  if (kind == kTransitionElement && element_ && elementParent_ && elementIndex_ != -1) {
    element_->SetFlags(savedFlags_);
    // The element leaves the transition document before its old parent takes it back at the saved
    // index.
    transitionDocument_.RemoveChild(element_);
    bool inContainer = false;
    if (elementParent_->IsA(kTypeGroup)) {
      static_cast<Group*>(elementParent_)->InsertChild(element_, elementIndex_);
    } else if (elementParent_->IsA(kTypeContainer) && element_->IsA(kTypeControl)) {
      static_cast<Container*>(elementParent_)
          ->InsertChild(static_cast<Control*>(element_), elementIndex_);
      inContainer = true;
    }
    if (reposition_ && inContainer) {
      Control* control = static_cast<Control*>(element_);
      Point own = PositionOf(control);
      Point offset = PositionOf(static_cast<Control*>(elementParent_));
      control->SetPosition(own.x - offset.x, own.y - offset.y);
      reposition_ = false;
    }
  }
  // An element without a parent stays in the transition document.
  element_ = nullptr;
  savedFlags_ = 0;
  elementParent_ = nullptr;
  elementIndex_ = -1;
  // Copied and cleared first, so that a callback which starts the next transition does not lose
  // the callback it has just set.
  TransitionCallback callback = callback_;
  callback_ = nullptr;
  if (callback) callback(callbackArgument_);
  if (deferredPause_) {
    deferredPause_ = false;
    Pause();
  }
}
