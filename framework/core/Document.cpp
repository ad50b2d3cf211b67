#include "framework/core/Document.h"

namespace {

const Rect kScreen(0, 0, Document::kScreenWidth, Document::kScreenHeight);

// Past this many rectangles the region is left as it is.
const int32_t kMaxCoalesced = 64;

int64_t Area(const Rect& r) { return int64_t(r.width) * r.height; }

// Sharing an edge counts, a corner alone too.
bool Meet(const Rect& a, const Rect& b) {
  return a.x <= b.Right() && b.x <= a.Right() && a.y <= b.Bottom() && b.y <= a.Bottom();
}

// Part of the dirty region: a bounding box and the pixels of the region it
// holds (the region's rectangles never overlap, so these add up).
struct Cluster {
  Rect box;
  int64_t covered;
};

// The clusters of one coalescing, on the stack.
struct Clusters {
  Cluster at[kMaxCoalesced];
  size_t count = 0;
};

// Joins clusters a and b, with every cluster the growing box overlaps,
// when the box is worth it. The boxes stay apart from each other.
bool TryJoin(Clusters& clusters, size_t a, size_t b) {
  bool in[kMaxCoalesced] = {};
  in[a] = in[b] = true;
  Rect box = clusters.at[a].box;
  box.Union(clusters.at[b].box);
  int64_t covered = clusters.at[a].covered + clusters.at[b].covered;
  for (bool grown = true; grown;) {
    grown = false;
    for (size_t k = 0; k < clusters.count; ++k) {
      if (in[k] || !box.Overlaps(clusters.at[k].box)) continue;
      in[k] = true;
      box.Union(clusters.at[k].box);
      covered += clusters.at[k].covered;
      grown = true;
    }
  }
  if (Area(box) > covered + covered / 4 + 256) return false;
  clusters.at[a] = Cluster{box, covered};
  size_t kept = 0;
  for (size_t k = 0; k < clusters.count; ++k) {
    if (k == a || !in[k]) clusters.at[kept++] = clusters.at[k];
  }
  clusters.count = kept;
  return true;
}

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

void Document::CoalesceDirty() {
  const int32_t count = dirty_.GetCount();
  if (count < 2 || count > kMaxCoalesced) return;
  Clusters clusters;
  for (const Rect& r : dirty_.GetRects()) clusters.at[clusters.count++] = Cluster{r, Area(r)};
  bool joined = false;
  for (bool again = true; again;) {
    again = false;
    for (size_t a = 0; a < clusters.count && !again; ++a) {
      for (size_t b = a + 1; b < clusters.count && !again; ++b) {
        if (Meet(clusters.at[a].box, clusters.at[b].box) && TryJoin(clusters, a, b))
          again = joined = true;
      }
    }
  }
  if (!joined) return;
  // The clusters hold every rectangle: the region is refilled in place.
  dirty_.ClearKeepingRoom();
  for (size_t i = 0; i < clusters.count; ++i) dirty_.AddRect(clusters.at[i].box);
}
