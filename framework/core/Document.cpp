#include "framework/core/Document.h"

namespace {

const Rect kScreen(0, 0, Document::kScreenWidth, Document::kScreenHeight);

}  // namespace

Document::Document() : Group(kTypeDocument) {}

Document::Document(const Document&) : Group(kTypeDocument) {}

Document& Document::operator=(const Document&) { return *this; }

Document::~Document() { dirty_.Clear(); }

void Document::InvalidateAll() { dirty_.AddRect(kScreen); }

// What is added is cut to the screen first, and merging and cutting never
// reach outside what was added, so the region never needs clipping again.
void Document::InvalidateRect(const Rect& rect) { dirty_.AddRect(rect.GetIntersection(kScreen)); }

void Document::InvalidateRegion(const Region& region) {
  dirty_.AddRegion(region.GetIntersectionRect(kScreen));
}

Region Document::GetDirtyIn(const Rect& rect) const { return dirty_.GetAddedIntersection(rect); }
