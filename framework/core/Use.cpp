/*
 * Forwards bounds, updates, drawing and events to target_. Container targets are walked by a
 * traverser made for the call, while other controls are called directly. The four calls share
 * busy_, so a Draw that leads back to GetBounds on the same object gets an empty rectangle.
 */
#include "framework/core/Use.h"

#include "framework/core/Container.h"
#include "framework/core/EventTraverser.h"
#include "framework/core/Region.h"
#include "framework/core/RenderTraverser.h"
#include "framework/core/UpdateTraverser.h"

class Use::Busy {
 public:
  // entered_ reads the flag before it is set, so only the outermost Busy clears it; a nested one
  // leaves it set for the call still running.
  explicit Busy(Use* use) : use_(use), entered_(!use->busy_) { use_->busy_ = true; }
  ~Busy() {
    if (entered_) use_->busy_ = false;
  }
  bool Entered() const { return entered_; }

 private:
  Use* use_;
  bool entered_;
};

Use::Use() : Control(kTypeUse) {}

Use::Use(const Use& other) : Control(other), target_(other.target_) {}

Use& Use::operator=(const Use& other) {
  target_ = other.target_;
  return *this;
}

Use::~Use() = default;

void Use::SetTarget(Node* target) {
  bool usable = target != nullptr && (target->IsA(kTypeControl) || target->IsA(kTypeContainer));
  target_ = usable ? static_cast<Control*>(target) : nullptr;
}

void Use::GetBounds(Rect& out, bool absolute) {
  Busy busy(this);
  if (target_ == nullptr || !busy.Entered()) {
    out = Rect(0, 0, 0, 0);
    return;
  }
  target_->GetBounds(out, absolute);
}

void Use::Update(float seconds) {
  Busy busy(this);
  if (target_ == nullptr || !busy.Entered()) return;
  if (target_->IsA(kTypeContainer)) {
    UpdateTraverser walk(seconds);
    walk.TraverseIfValid(target_);
  } else {
    target_->CallUpdate(seconds);
  }
}

void Use::Draw(Canvas* canvas) {
  Busy busy(this);
  if (target_ == nullptr || !busy.Entered()) return;
  Rect bounds;
  target_->GetBounds(bounds, false);
  if (target_->IsA(kTypeContainer)) {
    // The children's coordinates are the target's own, whose origin is the
    // target's top-left corner.
    Container* container = static_cast<Container*>(target_);
    // A 200 by 100 target at 30,40 gives its children the area 0,0,200,100, while its own region
    // below stays at 30,40.
    Region area(Rect(0, 0, bounds.width, bounds.height));
    for (int32_t i = 0; i < container->GetChildCount(); ++i) {
      Control* child = container->GetChild(i);
      if (child != nullptr) child->InvalidateRegion(area);
    }
    container->InvalidateRegion(Region(bounds));
    // A walk started at a container meets no document above it, so the regions have to be made
    // pending first.
    RenderTraverser walk(canvas);
    walk.TraverseIfValid(container);
  } else {
    target_->InvalidateRegion(Region(bounds));
    target_->Paint(canvas);
  }
}

bool Use::HandleEvent(const Event& event) {
  Busy busy(this);
  if (target_ == nullptr || !busy.Entered()) return false;
  if (target_->IsA(kTypeContainer)) {
    EventTraverser walk(event);
    walk.TraverseIfValid(target_);
    return false;
  }
  return target_->CallHandleEvent(event);
}
