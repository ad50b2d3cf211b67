// The dialog queue, the music per screen, and the pointer shape and hover
// highlights of the game object.
#include "framework/controls/Button.h"
#include "framework/controls/Dialog.h"
#include "framework/controls/Image.h"
#include "framework/controls/MusicPlayer.h"
#include "framework/core/Container.h"
#include "framework/core/Control.h"
#include "framework/core/Use.h"
#include "framework/render/Cursor.h"
#include "game/app/Game.h"
#include "game/elements/EditBox.h"
#include "game/elements/FinaleClock.h"
#include "game/elements/FinaleHotspot.h"
#include "game/elements/GameHitTester.h"
#include "game/elements/LeaveDialog.h"
#include "game/elements/Map.h"
#include "game/elements/SceneButton.h"

namespace {

// Alpha step per frame of a dialog's fade.
const float kDialogStep = 0.2f;

// The sum of the positions of the node (when it is a container) and of
// every container above it: where its children's coordinates start.
Point ContainerOrigin(Node* node) {
  Point origin(0, 0);
  // A container at (10, 20) inside one at (100, 50) gives (110, 70). Nodes of other types add
  // nothing, and a null node gives (0, 0).
  for (Node* n = node; n; n = n->GetParent()) {
    if (!n->IsA(kTypeContainer)) continue;
    Rect bounds;
    static_cast<Control*>(n)->GetBounds(bounds, false);
    origin.x += bounds.x;
    origin.y += bounds.y;
  }
  return origin;
}

}  // namespace

// ---- dialogs -------------------------------------------------------------------

void Game::ShowDialog(Dialog* dialog, int flags, TransitionCallback callback, void* argument) {
  if (!dialog) return;
  if (dialogBusy_) {
    // Held back while the rank-up display is up, with the code of now.
    DialogRequest request;
    request.dialog = dialog;
    request.flags = flags;
    request.callback = callback;
    request.argument = argument;
    request.pendingAction = pendingAction_;
    dialogQueue_.Append(request);
    return;
  }
  dialog->Open(0);
  // A dialog without an overlay is opened, but dialogState_ stays as it was and the callback is
  // not passed on, so no follow-up may depend on it.
  if (Node* overlay = dialog->GetOverlay()) {
    dialogState_ = kDialogOpening;
    FadeElementIn(overlay, flags, callback, argument, kDialogStep);
  }
}

void Game::HideDialog(Dialog* dialog, int flags, TransitionCallback callback, void* argument) {
  if (!dialog) return;
  // Closing does not look at dialogBusy_: unlike showing, it is never queued. The overlay is faded
  // after Close, and again the callback depends on there being one.
  dialog->Close(0);
  if (Node* overlay = dialog->GetOverlay()) {
    dialogState_ = kDialogClosing;
    FadeElementOut(overlay, flags, callback, argument, kDialogStep);
  }
}

void Game::ShowSceneCompleteDialog() {
  // Too early, the request is only remembered; command 340 later checks the flag and continues
  // with code 60.
  if (!sceneCompleteAllowed_) {
    sceneCompletePending_ = true;
    return;
  }
  ShowDialog(dialogs_[50], 0);
}

// ---- music ---------------------------------------------------------------------

void Game::PlayMusicFor(int kind) {
  // Asking again for the kind already playing leaves the track running, unless a start was missed
  // during a pause and musicRestart_ is set.
  if (kind == musicKind_ && !musicRestart_) return;
  switch (kind) {
    case 1:
      PlayTrack("mainmenu");
      break;
    case 2:
      // The two scene tracks take turns, "eyespy2" first.
      PlayTrack(eyeSpyToggle_ ? "eyespy1" : "eyespy2");
      eyeSpyToggle_ = !eyeSpyToggle_;
      break;
    case 3:
      PlayTrack("bonusgame");
      break;
    default:
      // An unknown kind changes neither the track nor the remembered kind.
      return;
  }
  // Stored even if PlayTrack was held back by the pause, so the later restart knows which kind is
  // wanted.
  musicKind_ = kind;
}

void Game::PlayTrack(const std::string& name) {
  if (musicPaused_) {
    // The name itself is not kept; the flag lets a later PlayMusicFor with the same kind get past
    // its first test and choose the track again.
    musicRestart_ = true;
    return;
  }
  if (musicPlayer_) musicPlayer_->Play(name.c_str());
}

void Game::FadeOutMusic() {
  if (!musicPlayer_) return;
  if (MusicTrack* track = musicPlayer_->GetCurrentTrack()) musicPlayer_->FadeOut(track);
}

void Game::OnMusicEnded() {
  if (musicPaused_) return;
  // Flipped back, so that the same scene track is chosen again.
  if (musicKind_ == 2) eyeSpyToggle_ = !eyeSpyToggle_;
  if (musicPlayer_) musicPlayer_->PauseCurrent();
  PlayMusicFor(musicKind_);
  // Cleared only after PlayMusicFor, which needs the flag to accept an unchanged kind.
  musicRestart_ = false;
}

// ---- pointer and hover -----------------------------------------------------------

bool Game::IsNodeChainActive(Node* node, bool check) {
  // With check false the chain is not walked at all and counts as active. Otherwise a single node
  // lacking any of the flags, up to the root, makes the result false.
  if (!check || !node) return true;
  for (Node* n = node; n; n = n->GetParent()) {
    if (!n->HasFlags(kFlagsAll)) return false;
  }
  return true;
}

void Game::UpdateCursor() {
  if (!cursor_ || !cursorEnabled_ || transitionKind_ != kTransitionNone) return;
  const Point pointer = cursor_->GetMousePosition();
  GameHitTester tester;
  Node* hit = tester.Find(&root_, pointer.x, pointer.y, -1);
  bool direct = true;
  bool enabled = true;
  if (hit && hit->IsA(kTypeUse)) {
    Use* use = static_cast<Use*>(hit);
    Node* target = use->GetTarget();
    if (!target || !target->HasFlags(kFlagEvents)) enabled = false;
    // The elements around the use element decide whether the target can be used, so each parent
    // below the document must accept events.
    for (Node* n = use->GetParent(); n && !n->IsA(kTypeDocument); n = n->GetParent()) {
      if (!n->HasFlags(kFlagEvents)) {
        enabled = false;
        break;
      }
    }
    // The target is drawn in the coordinates of the use element's parent.
    const Point origin = ContainerOrigin(use->GetParent());
    // With the pointer at (120, 80) and an origin of (100, 50), the target is searched at (20,
    // 30).
    hit = tester.Find(target, pointer.x - origin.x, pointer.y - origin.y, -1);
    // What was hit now has the target's parents, not those of the place where it is drawn. The
    // chain test is therefore skipped below and enabled decides instead.
    direct = false;
  }

  // During a drag the hand stays, whatever lies under the pointer.
  if (finalClock_ && finalClock_->GetState() == FinaleClock::kDragging) {
    cursor_->SetSystemCursor("hand");
    return;
  }
  bool shapeSet = false;
  if (hit) {
    if (hit->IsA(kTypeButton)) {
      if (IsNodeChainActive(hit, direct) && (direct || enabled)) {
        // The button reports whether it set a shape; if not, the arrow at the end applies.
        shapeSet = static_cast<Button*>(hit)->UpdateCursor(cursor_);
      }
    } else if (hit->IsA(kTypeEditBox)) {
      if (IsNodeChainActive(hit, direct) && (direct || enabled)) {
        shapeSet = static_cast<EditBox*>(hit)->UpdateCursor(cursor_);
      }
    } else if ((windowedModeButton_ && hit == windowedModeButton_) ||
               (linkImage_ && hit == linkImage_ && HasLink())) {
      cursor_->SetSystemCursor("hand");
      shapeSet = true;
    } else if (hit->IsA(kTypeFinaleHotspot)) {
      FinaleHotspot* hotspot = static_cast<FinaleHotspot*>(hit);
      bool opened = hotspot->GetActionType() == FinaleHotspot::kActionImageOpen &&
                    hotspot->IsOpen();
      cursor_->SetSystemCursor(opened ? "arrow" : "hand");
      shapeSet = true;
    } else if (finalClock_ && finalClock_->GetLargeHand() &&
               hit == finalClock_->GetLargeHand() && hit->HasFlags(kFlagRender)) {
      cursor_->SetSystemCursor("hand");
      shapeSet = true;
    }
  }
  if (!shapeSet) cursor_->SetSystemCursor("arrow");
}

void Game::UpdateHover() {
  // Only the map's scene buttons hover.
  if (!cursor_ || mode_ != kModeMap || !map_) return;
  Point pointer = cursor_->GetMousePosition();
  // The scene buttons' bounds are in the map's coordinates.
  const Point origin = ContainerOrigin(map_);
  pointer.x -= origin.x;
  pointer.y -= origin.y;
  HoverSceneButtonAt(pointer);
}

void Game::UpdateHoverAt(const Node* parent, Point local) {
  // For a point already in the parent's coordinates, so no origin is subtracted; any parent but
  // the map is ignored.
  if (parent && parent == map_) HoverSceneButtonAt(local);
}

void Game::HoverSceneButtonAt(Point inMap) {
  if (!cursor_ || !cursorEnabled_ || transitionKind_ != kTransitionNone) return;
  if (mode_ != kModeMap || !map_) return;
  GameHitTester tester;
  bool found = false;
  // Runs from the last child down, so the later one wins where buttons overlap. The loop goes on
  // after a hit because the remaining buttons must lose their highlight.
  for (int32_t i = map_->GetChildCount() - 1; i >= 0; --i) {
    Control* child = map_->GetChild(i);
    if (!child || !child->IsA(kTypeSceneButton)) continue;
    SceneButton* button = static_cast<SceneButton*>(child);
    bool hovered = !found && tester.Find(button, inMap.x, inMap.y, -1) != nullptr;
    if (hovered) found = true;
    button->SetHovered(hovered);
  }
}

void Game::UpdateButtonHover(Node* node) { LeaveDialog::RefreshButtonHover(node, false); }
