#include "framework/core/Control.h"

#include <typeinfo>

#include "framework/core/CanvasCalls.h"
#include "framework/core/Container.h"
#include "framework/core/Document.h"
#include "framework/core/Walk.h"

Control::Control() : Node(kTypeControl) { SetUpdating(true); }

Control::Control(uint32_t type) : Node(type) { SetUpdating(true); }

Control::Control(const Control& other)
    : Node(other),
      bounds_(other.bounds_),
      absoluteBounds_(other.absoluteBounds_),
      document_(other.document_),
      clip_(other.clip_),
      autoInvalidate_(other.autoInvalidate_) {
  SetUpdating(true);
}

Control& Control::operator=(const Control& other) {
  if (this != &other) {
    bounds_ = other.bounds_;
    absoluteBounds_ = other.absoluteBounds_;
    document_ = other.document_;
    clip_ = other.clip_;
    autoInvalidate_ = other.autoInvalidate_;
    // What the class copies next may be work.
    SetUpdating(true);
  }
  return *this;
}

Control::~Control() = default;

void Control::OnFlagsChanged(uint32_t) { Invalidate(); }

Point Control::AncestorOffset() {
  int64_t x = 0, y = 0;
  for (Node* node = GetParent(); node; node = node->GetParent()) {
    if (node->GetWalkKind() != kWalkContainer) continue;
    Rect b;
    static_cast<Container*>(node)->GetBounds(b, false);
    x += b.x;
    y += b.y;
  }
  return Point(ClampToInt32(x), ClampToInt32(y));
}

void Control::GetBounds(Rect& out, bool absolute) {
  if (!absolute) {
    out = bounds_;
    return;
  }
  Point offset = AncestorOffset();
  absoluteBounds_ = bounds_;
  absoluteBounds_.x = ClampToInt32(int64_t(bounds_.x) + offset.x);
  absoluteBounds_.y = ClampToInt32(int64_t(bounds_.y) + offset.y);
  out = absoluteBounds_;
}

void Control::SetBounds(int32_t x, int32_t y, int32_t width, int32_t height, bool notify) {
  Invalidate();
  bounds_ = Rect(x, y, width, height);
  if (notify) NotifyBoundsChanged();
  Invalidate();
}

void Control::Update(float) {}

bool Control::CanRest() const { return typeid(*this) == typeid(Control); }

bool Control::UpdateIdle() const { return true; }

void Control::Draw(Canvas*) {}

bool Control::HandleEvent(const Event&) { return false; }

void Control::OnBoundsChanged(int32_t, int32_t, int32_t, int32_t) {}

void Control::Paint(Canvas* canvas) {
  // Draw may add to the pending region; what it adds is dropped with the
  // rest when painting ends, as if the region were walked in place.
  // A Draw that deletes this control ends the painting.
  if (pending_.GetCount() == 0) {
    ClearPendingRegion();
    return;
  }
  Region pending;
  pending.Swap(pending_);
  SetPendingSelf(false);
  const bool clip = clip_;
  NodeGuard self(this);
  for (int32_t i = 0; i < pending.GetCount(); ++i) {
    if (clip) {
      CanvasPushClip(canvas);
      CanvasIntersectClip(canvas, pending.GetRect(i));
    }
    Draw(canvas);
    if (clip) CanvasPopClip(canvas);
    if (!self.Alive()) return;
  }
  // The painted list's block goes back, emptied, for the next frame's;
  // what Draw added goes with the local.
  pending_.Swap(pending);
  ClearPendingRegion();
}

void Control::SetPosition(int32_t x, int32_t y) {
  Invalidate();
  bounds_.x = x;
  bounds_.y = y;
  NotifyBoundsChanged();
  Invalidate();
}

void Control::SetSize(int32_t width, int32_t height) {
  Invalidate();
  bounds_.width = width;
  bounds_.height = height;
  NotifyBoundsChanged();
  Invalidate();
}

void Control::Invalidate() { InvalidateRect(bounds_); }

void Control::InvalidateRect(const Rect& rect) {
  if (!autoInvalidate_) return;
  Rect b;
  GetBounds(b, false);
  SendToDocument(rect.GetIntersection(b));
}

void Control::SendToDocument(const Rect& rect) {
  if (!autoInvalidate_ || rect.IsEmpty()) return;
  Document* document = GetDocument();
  if (document) document->InvalidateRect(LocalToScreen(rect));
}

void Control::InvalidateRegion(const Region& region) {
  Rect b;
  GetBounds(b, false);
  Region part(b);
  part.Intersect(region);
  if (part.IsEmpty()) return;
  pending_.AddRegion(part);
  SetPendingSelf(!pending_.IsEmpty());
}

void Control::InvalidateFromScreen(const Region& region, const Rect& screenBounds) {
  const Point offset = AncestorOffset();
  Rect b;
  GetBounds(b, false);
  pending_.AddPiecesOf(region, screenBounds, ClampToInt32(-int64_t(offset.x)),
                       ClampToInt32(-int64_t(offset.y)), b);
  SetPendingSelf(!pending_.IsEmpty());
}

bool Control::DrawsNothing() const { return typeid(*this) == typeid(Control); }

bool Control::TakesMotion() const { return typeid(*this) != typeid(Control); }

Rect Control::ScreenToLocal(const Rect& rect) {
  Point offset = AncestorOffset();
  return Rect(ClampToInt32(int64_t(rect.x) - offset.x), ClampToInt32(int64_t(rect.y) - offset.y),
              rect.width, rect.height);
}

Rect Control::LocalToScreen(const Rect& rect) {
  Point offset = AncestorOffset();
  return Rect(ClampToInt32(int64_t(rect.x) + offset.x), ClampToInt32(int64_t(rect.y) + offset.y),
              rect.width, rect.height);
}

Region Control::RegionScreenToLocal(const Region& region) {
  Region result(region);
  const Point offset = AncestorOffset();
  if (offset.x != 0 || offset.y != 0)
    result.Translate(ClampToInt32(-int64_t(offset.x)), ClampToInt32(-int64_t(offset.y)));
  return result;
}

Region Control::RegionLocalToScreen(const Region& region) {
  Region result(region);
  const Point offset = AncestorOffset();
  if (offset.x != 0 || offset.y != 0) result.Translate(offset.x, offset.y);
  return result;
}

void Control::NotifyBoundsChanged() {
  Node* parent = GetParent();
  if (parent && parent->IsA(kTypeContainer)) {
    static_cast<Container*>(parent)->OnChildBoundsChanged(this, bounds_.x, bounds_.y,
                                                          bounds_.width, bounds_.height);
  }
  OnBoundsChanged(bounds_.x, bounds_.y, bounds_.width, bounds_.height);
}

Document* Control::GetDocument() {
  Node* top = GetParent();
  if (top) {
    while (top->GetParent()) top = top->GetParent();
  }
  document_ = (top && top->IsA(kTypeDocument)) ? static_cast<Document*>(top) : nullptr;
  return document_;
}
