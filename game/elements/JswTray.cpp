/*
 * Runs the jigsaw's pieces between tray and board. A left press on a painted pixel lifts a piece
 * out of the tray; motion then carries it, the wheel turns it, and a second press or a long enough
 * drag drops it. Drop either places the piece or starts a glide that Update plays out before
 * putting it back. state_ decides which events and updates act, while tray_ and trayIndex_
 * remember the way back. Each move out of or into the tray ends in Scroll(0), which lays out the
 * shown slots again.
 */
#include "game/elements/JswTray.h"

#include <utility>

#include "driver/PlatformDriver.h"
#include "framework/core/Event.h"
#include "framework/core/Group.h"
#include "framework/render/Canvas.h"
#include "game/app/Game.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/JswGame.h"
#include "game/elements/JswPuzzle.h"

namespace {

// Each shown piece's slot: 130 by 80, 87 pixels apart.
const int32_t kSlotWidth = 130;
const int32_t kSlotHeight = 80;
const int32_t kSlotPitch = 87;

}  // namespace

PieceList::PieceList() : Container(kTypePieceList) {}

PieceList::~PieceList() {}

// Callers use static_cast once this answers true, so a code may be accepted here only when that
// cast holds.
bool PieceList::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void PieceList::Scroll(int32_t delta) {
  const int32_t n = GetChildCount();
  // Added in 64 bits, so a huge delta is clamped instead of overflowing.
  first_ = ClampToInt32(int64_t(first_) + delta);
  // One step past either end wraps. Lifting the last of five pieces while it is first shown leaves
  // first_ at 4 and n at 4, so Scroll(0) starts again at 0.
  if (first_ == -1) {
    first_ = n - 1;
  } else if (first_ == n) {
    first_ = 0;
  } else if (n > 0 && (first_ < 0 || first_ >= n)) {
    // The count jumped (a smaller puzzle was loaded): back into range, or
    // no piece would ever be shown again.
    first_ = (first_ % n + n) % n;
  }
  // With five pieces and first_ at 4, the shown indices are 4, 0 and 1.
  int32_t second = first_ + 1;
  if (second > n - 1) second -= n;
  int32_t third = first_ + 2;
  if (third > n - 1) third -= n;
  if (n < 1) return;
  for (int32_t k = 0; k < n; ++k) {
    Control* child = GetChild(k);
    if (!child) continue;
    // Tested in slot order: with two pieces third wraps back to first_, and that piece keeps slot
    // 0.
    int32_t slot = k == first_ ? 0 : k == second ? 1 : k == third ? 2 : -1;
    if (slot < 0) {
      child->ClearFlag(kFlagsShown);
    } else {
      child->SetFlag(kFlagsShown, true);
      // The slots start at y 0, 87 and 174, which leaves 7 pixels between them.
      child->SetBounds(0, slot * kSlotPitch, kSlotWidth, kSlotHeight, true);
    }
  }
}

// The count goes up before the owner is told, so the owner already sees the new total. Each call
// on an empty tray reports again.
void PieceList::CheckEmpty() {
  if (!owner_ || GetChildCount() != 0) return;
  ++completionsReported_;
  owner_->OnPuzzleCompleted();
}

void GameElementFactory::ReadPieceListAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  if (pass != 1) return;
  // The lookup asks for a jigsaw board by type, which is what the cast relies on.
  static_cast<PieceList*>(node)->SetPuzzle(static_cast<JswPuzzle*>(
      FindByIdOfType(ids, AttributeText(attributes, "puzzle"), kTypeJswPuzzle)));
}

namespace {

// Mouse wheel buttons.
const uint8_t kWheelUp = 4;
const uint8_t kWheelDown = 5;
// A release farther than this from the press (squared pixels) drops.
const int64_t kDragDistanceSquared = 400;
const int32_t kGlideSteps = 5;

bool Inside(const Rect& r, int32_t x, int32_t y) {
  return x >= r.x && x < r.Right() && y >= r.y && y < r.Bottom();
}

// The offset from a control's parent coordinates to the screen's.
Point ParentOrigin(Control* control) {
  Rect local;
  Rect screen;
  control->GetBounds(local, false);
  control->GetBounds(screen, true);
  return Point(ClampToInt32(int64_t(screen.x) - local.x),
               ClampToInt32(int64_t(screen.y) - local.y));
}

}  // namespace

JswPiece::JswPiece() : Control(kTypeJswPiece) {}

JswPiece::~JswPiece() {}

bool JswPiece::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void JswPiece::SetTarget(int32_t x, int32_t y, int32_t w, int32_t h) {
  targetX_ = x;
  targetY_ = y;
  targetW_ = w;
  targetH_ = h;
}

Texture* JswPiece::GetCurrentPicture() const {
  return state_ == kStateInTray ? smallPiece_ : largePiece_;
}

void JswPiece::OnBoundsChanged(int32_t x, int32_t y, int32_t width, int32_t height) {
  Control::OnBoundsChanged(x, y, width, height);
}

void JswPiece::Drop(int32_t x, int32_t y) {
  // The edges do not count: targetX_ 100 with targetW_ 20 accepts x from 101 to 119. The 64-bit
  // sums cannot overflow.
  const bool inside = int64_t(targetX_) < x && x < int64_t(targetX_) + targetW_ &&
                      int64_t(targetY_) < y && y < int64_t(targetY_) + targetH_;
  if (targetAngle_ == angle_ && inside) {
    // A placed piece keeps tray_, but no branch of HandleEvent acts on this state, so it cannot be
    // lifted again.
    state_ = kStatePlaced;
    SetPosition(targetX_, targetY_);
    if (tray_ && tray_->IsA(kTypePieceList)) {
      // The piece is no longer the tray's child: placing the last one
      // empties the tray.
      tray_->CheckEmpty();
      if (JswPuzzle* puzzle = tray_->GetPuzzle()) {
        Node* parent = GetParent();
        // Only a piece lying directly on the jigsaw screen changes parent; under another parent it
        // stays there, and the sound still plays.
        if (parent && parent->IsA(kTypeJswGame)) {
          static_cast<Container*>(parent)->RemoveChild(this);
          puzzle->AddChild(this);
        }
        puzzle->PlaySound(JswPuzzle::kSoundPiecePlaced);
      }
    }
    return;
  }
  state_ = kStateReturning;
  glideStep_ = 0;
  // Measured from the spot where PickUp lifted the piece, not from its tray slot.
  glideDx_ = ClampToInt32(int64_t(bounds_.x) - returnX_);
  glideDy_ = ClampToInt32(int64_t(bounds_.y) - returnY_);
}

void JswPiece::MoveBetweenTrayAndBoard() {
  Node* parent = GetParent();
  if (!parent) return;
  if (parent->IsA(kTypePieceList)) {
    PieceList* tray = static_cast<PieceList*>(parent);
    Node* above = tray->GetParent();
    // Without a place above the tray the piece stays where it is.
    if (!above || !(above->IsA(kTypeContainer) || above->IsA(kTypeGroup))) return;
    tray_ = tray;
    // Read before the removal, while the piece still has an index in the tray.
    trayIndex_ = tray->GetChildIndex(this);
    tray->RemoveChild(this);
    if (above->IsA(kTypeContainer)) {
      static_cast<Container*>(above)->AddChild(this);
    } else {
      static_cast<Group*>(above)->AddChild(this);
    }
    // Closes the gap, so a waiting piece moves up into the freed slot.
    tray->Scroll(0);
  } else if ((parent->IsA(kTypeJswPuzzle) || parent->IsA(kTypeJswGame)) && tray_) {
    static_cast<Container*>(parent)->RemoveChild(this);
    PieceList* tray = tray_;
    tray->InsertChild(this, trayIndex_);
    tray->Scroll(0);
    tray_ = nullptr;
  }
}

void JswPiece::RenderRotated() {
  Texture* source = GetCurrentPicture();
  if (!source || !source->GetSurface()) return;
  if (!rotated_) rotated_.reset(new Texture());
  // A copy of the picture's own pixels, turned when the angle is not 0.
  // Drawing the picture into a cleared image would not do: an alpha blit
  // keeps the target's alpha, so the copy would stay fully transparent.
  const bool turned = angle_ != 0.0f;
  DriverSurface* copy = PlatformDriver::RotateSurface(source->GetSurface(), angle_, turned ? 1 : 0);
  if (copy) {
    rotated_->SetSurface(copy);
  } else {
    // A failed turn shows the picture itself, unturned.
    *rotated_ = *source;
  }
  rotated_->SetAlpha(255, 1);
}

// Centres the image on the bounds: x 100, width 80 and an image 40 wide give 100 + 40 - 20 = 120.
// Until a first draw has made the rotated image, the current picture's size is used.
void JswPiece::RotatedOrigin(int32_t* x, int32_t* y) {
  Texture* image = rotated_ && rotated_->GetSurface() ? rotated_.get() : GetCurrentPicture();
  int32_t w = image ? image->GetWidth() : 0;
  int32_t h = image ? image->GetHeight() : 0;
  *x = bounds_.x + bounds_.width / 2 - w / 2;
  *y = bounds_.y + bounds_.height / 2 - h / 2;
}

void JswPiece::Draw(Canvas* canvas) {
  Texture* source = GetCurrentPicture();
  if (!canvas || !source || !source->GetSurface()) return;
  // Rebuilt on each draw, so a new angle or a switch between small and large picture needs only a
  // redraw.
  RenderRotated();
  if (!rotated_ || !rotated_->GetSurface()) return;
  int32_t x = 0;
  int32_t y = 0;
  RotatedOrigin(&x, &y);
  canvas->DrawTexture(rotated_.get(), 0, 0, rotated_->GetWidth(), rotated_->GetHeight(), x, y);
}

// The glide counts updates, not seconds. Dividing before multiplying drops the remainder: an
// offset of 103 gives 100, 80, 60, 40 and 20 over five updates. The sixth restores the tray size,
// puts the piece back and ends the glide.
void JswPiece::Update(float) {
  if (state_ != kStateReturning) return;
  if (glideStep_ < kGlideSteps) {
    const int32_t left = kGlideSteps - glideStep_;
    SetPosition(returnX_ + glideDx_ / kGlideSteps * left, returnY_ + glideDy_ / kGlideSteps * left);
    ++glideStep_;
    return;
  }
  SetBounds(returnX_, returnY_, returnW_, returnH_, true);
  MoveBetweenTrayAndBoard();
  state_ = kStateInTray;
}

bool JswPiece::PickUp(int32_t x, int32_t y) {
  const Rect before = bounds_;
  // The press point on the small picture drawn centred in the piece.
  const int32_t left = before.x + before.width / 2 - smallPiece_->GetWidth() / 2;
  const int32_t top = before.y + before.height / 2 - smallPiece_->GetHeight() / 2;
  // Tested before anything changes, so a refused press leaves the piece untouched in the tray.
  if (smallPiece_->GetPixelComponent(x - left, y - top, 3) == 0) return false;
  // The move below changes the parent, so the press is carried over in screen coordinates: x 40 in
  // a parent at 600 is 640 on the screen, and 640 again in a parent at 0.
  const Point oldOrigin = ParentOrigin(this);
  const int64_t screenX = int64_t(x) + oldOrigin.x;
  const int64_t screenY = int64_t(y) + oldOrigin.y;
  MoveBetweenTrayAndBoard();
  const Point newOrigin = ParentOrigin(this);
  const int32_t px = ClampToInt32(screenX - newOrigin.x);
  const int32_t py = ClampToInt32(screenY - newOrigin.y);
  int32_t w = largePiece_->GetWidth();
  int32_t h = largePiece_->GetHeight();
  // At 90 or 270 degrees the picture lies on its side: 80 by 40 needs bounds of 40 by 80.
  if (angle_ != 0.0f && angle_ != 180.0f) std::swap(w, h);
  // Centres the piece on the pointer. The cast cuts toward zero, so a width of 101 shifts it by
  // 50.
  const int32_t newX = px + static_cast<int32_t>(w * -0.5f);
  const int32_t newY = py + static_cast<int32_t>(h * -0.5f);
  SetBounds(newX, newY, w, h, true);
  // A failed drop glides to this spot, in the new parent's coordinates, and then takes the old
  // tray size.
  returnX_ = newX;
  returnY_ = newY;
  returnW_ = before.width;
  returnH_ = before.height;
  lastPointerX_ = pressX_ = px;
  lastPointerY_ = pressY_ = py;
  state_ = kStateHeld;
  Invalidate();
  return true;
}

// Turns the bounds so that the same spot stays under the pointer. With bounds 100, 100, 80 by 40
// and the pointer at 120, 110, a forward turn gives 90, 90, 40 by 80: the 10 pixels above the
// pointer are now to its right. Turning back undoes this.
void JswPiece::Turn(bool back, int32_t px, int32_t py) {
  const Rect b = bounds_;
  if (back) {
    angle_ -= 90.0f;
    if (angle_ < 0.0f) angle_ = 270.0f;
    SetBounds(px - py + b.y, px + py - b.x - b.width, b.height, b.width, true);
  } else {
    angle_ += 90.0f;
    // A full turn must read 0 again, because Drop compares the angles for equality and 360 would
    // not match 0.
    if (angle_ >= 360.0f) angle_ = 0.0f;
    SetBounds(px + py - b.y - b.height, py - px + b.x, b.height, b.width, true);
  }
  Invalidate();
}

bool JswPiece::HandleEvent(const Event& event) {
  Texture* picture = GetCurrentPicture();
  // PickUp uses both pictures without checking them, so a piece lacking either takes no events.
  if (!picture || !smallPiece_ || !largePiece_ || state_ < kStateInTray || state_ > kStatePlaced)
    return false;
  const Rect b = bounds_;
  switch (event.type) {
    case Event::kMouseMotion: {
      if (state_ != kStateHeld) return false;
      // The cast makes a 16-bit value such as 65535 read as -1, for a pointer left of the origin.
      const int32_t mx = int16_t(event.motion.x);
      const int32_t my = int16_t(event.motion.y);
      // Moves by the pointer's change since the last event, so the grip stays the same. The
      // pointer need not be inside the bounds, which lets a fast drag keep its piece.
      SetPosition(b.x + (mx - lastPointerX_), b.y + (my - lastPointerY_));
      lastPointerX_ = mx;
      lastPointerY_ = my;
      return true;
    }
    case Event::kMouseButtonDown: {
      const int32_t x = int16_t(event.button.x);
      const int32_t y = int16_t(event.button.y);
      if (event.button.button == Event::kButtonLeft) {
        if (!Inside(b, x, y)) return false;
        if (state_ == kStateInTray) return PickUp(x, y);
        // A piece picked up with a plain click is still held, and this second press drops it.
        if (state_ == kStateHeld) {
          Drop(x, y);
          return true;
        }
        return false;
      }
      if (state_ == kStateHeld &&
          (event.button.button == kWheelUp || event.button.button == kWheelDown)) {
        Turn(event.button.button == kWheelUp, x, y);
        return true;
      }
      return false;
    }
    case Event::kMouseButtonUp: {
      if (state_ != kStateHeld || event.button.button != Event::kButtonLeft) return false;
      const int32_t x = int16_t(event.button.x);
      const int32_t y = int16_t(event.button.y);
      int32_t left = 0;
      int32_t top = 0;
      RotatedOrigin(&left, &top);
      const Rect drawn(left, top, picture->GetWidth(), picture->GetHeight());
      const int64_t dx = int64_t(x) - pressX_;
      const int64_t dy = int64_t(y) - pressY_;
      // The limit is 20 pixels: a move of 12 by 16 gives exactly 400 and keeps the piece held,
      // while 13 by 16 gives 425 and drops it.
      if (Inside(drawn, x, y) && dx * dx + dy * dy > kDragDistanceSquared) {
        Drop(x, y);
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

void GameElementFactory::ReadJswPieceAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  if (pass != 1) return;
  JswPiece* piece = static_cast<JswPiece*>(node);
  piece->SetTarget(AttributeInt(attributes, "targetx"), AttributeInt(attributes, "targety"),
                   AttributeInt(attributes, "targetw"), AttributeInt(attributes, "targeth"));
  piece->SetTargetAngle(AttributeFloat(attributes, "targetangle"));
  piece->SetSmallPiece(FindTexture(ids, AttributeText(attributes, "smallpiece")));
  piece->SetLargePiece(FindTexture(ids, AttributeText(attributes, "largepiece")));
}
