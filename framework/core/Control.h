// Control: the base of everything visible. Bounds are relative to the
// nearest container ancestor (groups and documents add nothing). A change on
// screen reaches the document's dirty region in two ways: Invalidate and
// InvalidateRect send screen rectangles straight to the document, while
// InvalidateRegion fills the pending region, which the invalidation walk
// copies to the document and the render walk paints and empties.
#pragma once

#include "framework/core/Geometry.h"
#include "framework/core/Node.h"
#include "framework/core/Region.h"

class Canvas;
class Document;
class Event;

class Control : public Node {
 public:
  Control();
  // The base constructor of the classes derived from Control.
  explicit Control(uint32_t type);
  // Copies type, flags, both rectangles, document, clip and auto-invalidate;
  // the copy has no parent and an empty pending region.
  Control(const Control& other);
  // Copies the rectangles, the document, clip and auto-invalidate only.
  Control& operator=(const Control& other);
  ~Control() override;

  // A flag change repaints the control's area.
  void OnFlagsChanged(uint32_t flags) override;

  // Without absolute: the bounds. With absolute: the bounds moved by the
  // position of every container ancestor (screen coordinates under a
  // document).
  virtual void GetBounds(Rect& out, bool absolute);
  // Invalidate, store, NotifyBoundsChanged when notify, Invalidate.
  virtual void SetBounds(int32_t x, int32_t y, int32_t width, int32_t height, bool notify);
  // Advances time by seconds; empty here.
  virtual void Update(float seconds);
  // Draws in the parent container's coordinates; empty here.
  virtual void Draw(Canvas* canvas);
  // True means handled: the event walk stops. False here.
  virtual bool HandleEvent(const Event& event);
  // Called by NotifyBoundsChanged with the current bounds; empty here.
  virtual void OnBoundsChanged(int32_t x, int32_t y, int32_t width, int32_t height);

  // What the walks call.
  void CallUpdate(float seconds) { Update(seconds); }
  bool CallHandleEvent(const Event& event) { return HandleEvent(event); }
  // Draw once per pending rectangle (clipped to it when clip is on), then
  // the pending region is emptied. Nothing is drawn while it is empty.
  void Paint(Canvas* canvas);

  // The stored bounds (no layout, no ancestors).
  const Rect& GetStoredBounds() const { return bounds_; }
  Size GetSize() const { return Size(bounds_.width, bounds_.height); }
  // Each: Invalidate, store, NotifyBoundsChanged, Invalidate.
  void SetPosition(int32_t x, int32_t y);
  void SetSize(int32_t width, int32_t height);
  void SetSize(const Size& size) { SetSize(size.width, size.height); }
  // As the virtual SetBounds.
  void SetBounds(const Point& position, const Size& size, bool notify) {
    SetBounds(position.x, position.y, size.width, size.height, notify);
  }

  void SetClip(bool on) { clip_ = on; }
  bool GetClip() const { return clip_; }
  void SetAutoInvalidate(bool on) { autoInvalidate_ = on; }
  bool GetAutoInvalidate() const { return autoInvalidate_; }

  // InvalidateRect of the bounds.
  void Invalidate();
  // Rectangle in the parent container's coordinates: its part over the
  // bounds goes to the document's dirty region in screen coordinates.
  // Nothing without a document or while auto-invalidate is off.
  void InvalidateRect(const Rect& rect);
  // Region in the parent container's coordinates: its part over the bounds
  // is added to the pending region (auto-invalidate is not consulted).
  void InvalidateRegion(const Region& region);
  // The part of a screen region over the control's screen bounds (as
  // GetBounds gives them) to the pending region, as InvalidateRegion of it
  // moved to local coordinates would add it, without the copies.
  void InvalidateFromScreen(const Region& region, const Rect& screenBounds);
  void ClearPendingRegion() {
    pending_.ClearKeepingRoom();
    SetPendingSelf(false);
  }
  Region GetPendingRegion() const { return pending_; }
  const Region& PendingRegion() const { return pending_; }

  // Between this control's local coordinates (those of its bounds) and the
  // screen's.
  Rect ScreenToLocal(const Rect& rect);
  Rect LocalToScreen(const Rect& rect);
  Region RegionScreenToLocal(const Region& region);
  Region RegionLocalToScreen(const Region& region);

  // True when Draw (and a container's DrawOver) draw nothing for this
  // object's class: the render walk then gives it no part of the dirty
  // region. Here: for a plain control only. A class whose drawing is
  // empty, and which no class derives from, may answer true.
  virtual bool DrawsNothing() const;
  // DrawsNothing, asked once.
  bool PaintsNothing() const {
    if (drawsNothing_ < 0) drawsNothing_ = DrawsNothing() ? 1 : 0;
    return drawsNothing_ != 0;
  }
  // False when HandleEvent, for this object's class, answers false to
  // pointer motion and changes nothing: the event walk then passes motion
  // by without calling it. Here false for a plain control only; a class
  // that ignores motion answers false for itself exactly (a class derived
  // from it may take motion).
  virtual bool TakesMotion() const;
  // Not TakesMotion, asked once.
  bool IgnoresMotion() const {
    if (ignoresMotion_ < 0) ignoresMotion_ = TakesMotion() ? 0 : 1;
    return ignoresMotion_ != 0;
  }

  // Whether the update walk calls Update: on from construction and after
  // an assignment. For a class that may rest, the walk turns it off once
  // UpdateIdle answers true; the control's class turns it on again
  // (SetUpdating) when it gives itself work. The walk passes by a subtree
  // where it is off throughout.
  bool IsUpdating() const { return GetUpdateSelf(); }
  // True when the class's update is idle at times, as UpdateIdle tells;
  // the walk asks nothing of the other classes. Here: for a plain control
  // only. A class answers for itself exactly: a class derived from it may
  // update on its own.
  virtual bool CanRest() const;
  // CanRest, asked once.
  bool MayRest() const {
    if (mayRest_ < 0) mayRest_ = CanRest() ? 1 : 0;
    return mayRest_ != 0;
  }
  // Asked of a class that may rest: true when Update, called now, would
  // change nothing, and only a call that turns updating on again (a fade
  // started, a picture found) would give it work. Here always.
  virtual bool UpdateIdle() const;

  // Tells the parent container (OnChildBoundsChanged), then OnBoundsChanged.
  void NotifyBoundsChanged();
  // The topmost ancestor when it is a document, else null (recomputed on
  // every call).
  Document* GetDocument();

 protected:
  friend class UpdateTraverser;

  // Sends a rectangle of the parent container's coordinates to the
  // document (clipped to the screen there); nothing when empty or detached.
  void SendToDocument(const Rect& rect);
  // See IsUpdating.
  void SetUpdating(bool on) { SetUpdateSelf(on); }

  Rect bounds_;

 private:
  // Sum of the positions of every container ancestor.
  Point AncestorOffset();

  Rect absoluteBounds_;
  Region pending_;
  Document* document_ = nullptr;
  bool clip_ = true;
  bool autoInvalidate_ = true;
  mutable int8_t drawsNothing_ = -1;  // -1 until PaintsNothing first asks
  mutable int8_t ignoresMotion_ = -1;  // -1 until IgnoresMotion first asks
  mutable int8_t mayRest_ = -1;        // -1 until MayRest first asks
};
