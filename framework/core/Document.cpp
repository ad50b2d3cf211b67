#include "framework/core/Document.h"

namespace {

const Rect kScreen(0, 0, Document::kScreenWidth, Document::kScreenHeight);

}  // namespace

Document::Document() : Group(kTypeDocument) {}

Document::Document(const Document&) : Group(kTypeDocument) {}

Document& Document::operator=(const Document&) { return *this; }

Document::~Document() { dirty_.Clear(); }

void Document::InvalidateAll() { dirty_.AddRect(kScreen); }

void Document::InvalidateRect(const Rect& rect) {
  dirty_.AddRect(rect.GetIntersection(kScreen));
  dirty_.ClipToScreen();
}

void Document::InvalidateRegion(const Region& region) {
  dirty_.AddRegion(region.GetIntersectionRect(kScreen));
  dirty_.ClipToScreen();
}

Region Document::GetDirtyIn(const Rect& rect) const {
  Region result;
  for (const Rect& dirty : dirty_.GetRects()) {
    Rect piece = dirty.GetIntersection(rect);
    if (!piece.IsEmpty()) result.AddRect(piece);
  }
  return result;
}
