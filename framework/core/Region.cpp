#include "framework/core/Region.h"

#include <algorithm>
#include <vector>

namespace {

const int32_t kScreenWidth = 800;
const int32_t kScreenHeight = 600;

// Regions up to this size stay a plain list; larger ones keep an index.
const int32_t kIndexThreshold = 24;
// Regions inside the screen larger than this keep their pixels instead.
const int32_t kMaskThreshold = 256;

// Inclusive band cut points of span [s, s + length) around [r, r + rlength).
int CutPoints(int64_t s, int64_t length, int64_t r, int64_t rlength, int64_t* points) {
  int n = 0;
  points[n++] = s;
  if (s < r && r < s + length) {
    points[n++] = r - 1;
    points[n++] = r;
  }
  if (s <= r + rlength - 1 && r + rlength < s + length) {
    points[n++] = r + rlength - 1;
    points[n++] = r + rlength;
  }
  points[n++] = s + length - 1;
  return n;
}

// The pieces of the rectangles one cut overlaps, in order; most cuts make a
// handful, kept on the stack.
struct Pieces {
  void Add(const Rect& cell) {
    if (count < 16) {
      local[count++] = cell;
    } else {
      more.push_back(cell);
    }
  }
  template <typename F>
  void ForEach(F f) const {
    for (int i = 0; i < count; ++i) f(local[i]);
    for (const Rect& piece : more) f(piece);
  }

  Rect local[16];
  int count = 0;
  std::vector<Rect> more;
};

// The cells of s outside r, in column-band then row-band order.
void CutPieces(const Rect& s, const Rect& r, Pieces* out) {
  int64_t xs[6], ys[6];
  int nx = CutPoints(s.x, s.width, r.x, r.width, xs);
  int ny = CutPoints(s.y, s.height, r.y, r.height, ys);
  for (int cx = 0; cx + 1 < nx; cx += 2) {
    for (int cy = 0; cy + 1 < ny; cy += 2) {
      Rect cell(int32_t(xs[cx]), int32_t(ys[cy]), int32_t(xs[cx + 1] - xs[cx] + 1),
                int32_t(ys[cy + 1] - ys[cy] + 1));
      if (!r.Contains(cell)) out->Add(cell);
    }
  }
}

enum class Merge { kNone, kContained, kGrown };

// The merge test of one existing rectangle e against a new one r.
Merge TestMerge(const Rect& e, const Rect& r, Rect* grown) {
  if (e.Contains(r)) return Merge::kContained;
  if (e.x == r.x && e.width == r.width) {
    const int64_t low = int64_t(e.y) - 1, high = e.Bottom();
    const int64_t first = r.y, last = r.Bottom() - 1;
    if ((first >= low && first <= high) || (last >= low && last <= high)) {
      int64_t top = std::min<int64_t>(e.y, r.y);
      int64_t bottom = std::max(e.Bottom(), r.Bottom());
      *grown = Rect(e.x, int32_t(top), e.width, ClampToInt32(bottom - top));
      return Merge::kGrown;
    }
  } else if (e.y == r.y && e.height == r.height) {
    const int64_t low = int64_t(e.x) - 1, high = e.Right();
    const int64_t first = r.x, last = r.Right() - 1;
    if ((first >= low && first <= high) || (last >= low && last <= high)) {
      int64_t left = std::min<int64_t>(e.x, r.x);
      int64_t right = std::max(e.Right(), r.Right());
      *grown = Rect(int32_t(left), e.y, ClampToInt32(right - left), e.height);
      return Merge::kGrown;
    }
  }
  return Merge::kNone;
}

// A piece of another region moved by dx, dy and cut to within.
Rect MovedPiece(const Rect& piece, int32_t dx, int32_t dy, const Rect& within) {
  Rect moved(ClampToInt32(int64_t(piece.x) + dx), ClampToInt32(int64_t(piece.y) + dy), piece.width,
             piece.height);
  return moved.GetIntersection(within);
}

}  // namespace

// The rectangles of a large region in list order, each under a sequence
// number (its slot), with removed slots left dead until a compaction, and a
// fixed grid of cells over the screen (coordinates beyond it fall into the
// border cells) listing the live slots that touch each cell.
class Region::Index {
 public:
  static const int kCellShift = 5;  // 32-pixel cells
  static const int kColumns = 26;
  static const int kRows = 20;

  explicit Index(const DynArray<Rect>& rects) : cells_(kColumns * kRows) {
    for (const Rect& r : rects) Append(r);
  }

  int32_t Count() const { return alive_; }
  // A buffer for query answers; each user is done with it before anything
  // can query again.
  std::vector<int32_t>& Scratch() { return scratch_; }
  // Live rectangles not inside the screen.
  int32_t OffScreen() const { return offScreen_; }

  void Append(const Rect& r) {
    int32_t slot = int32_t(rects_.size());
    rects_.push_back(r);
    dead_.push_back(0);
    stamps_.push_back(0);
    ++alive_;
    if (!OnScreen(r)) ++offScreen_;
    ForCells(r, [&](std::vector<int32_t>& cell) { cell.push_back(slot); });
  }

  void Kill(int32_t slot) {
    if (dead_[size_t(slot)]) return;
    dead_[size_t(slot)] = 1;
    --alive_;
    ++deadCount_;
    if (!OnScreen(rects_[size_t(slot)])) --offScreen_;
    ForCells(rects_[size_t(slot)], [slot](std::vector<int32_t>& cell) {
      for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == slot) {
          cell[i] = cell.back();
          cell.pop_back();
          break;
        }
      }
    });
  }

  const Rect& At(int32_t slot) const { return rects_[size_t(slot)]; }

  // Live slots whose rectangles overlap the area, in list order.
  void Query(const Rect& area, std::vector<int32_t>* out) {
    out->clear();
    if (area.IsEmpty()) return;
    QueryBox(area.x, area.y, area.Right(), area.Bottom(), out);
  }

  // The same for the box [x0, x1) by [y0, y1), which may reach beyond int32.
  void QueryBox(int64_t x0, int64_t y0, int64_t x1, int64_t y1, std::vector<int32_t>* out) {
    out->clear();
    if (x1 <= x0 || y1 <= y0) return;
    if (++stamp_ == 0) {
      std::fill(stamps_.begin(), stamps_.end(), 0u);
      stamp_ = 1;
    }
    ForCellsOf(x0, y0, x1, y1, [&](std::vector<int32_t>& cell) {
      for (int32_t slot : cell) {
        if (stamps_[size_t(slot)] == stamp_) continue;
        stamps_[size_t(slot)] = stamp_;
        const Rect& r = rects_[size_t(slot)];
        if (r.x < x1 && r.Right() > x0 && r.y < y1 && r.Bottom() > y0) out->push_back(slot);
      }
    });
    std::sort(out->begin(), out->end());
  }

  // Renumbers when dead slots outweigh the live ones. Slot numbers held by
  // a caller are invalid afterwards.
  void MaybeCompact() {
    if (deadCount_ < 64 || deadCount_ < alive_) return;
    std::vector<Rect> live;
    live.reserve(size_t(alive_));
    for (size_t i = 0; i < rects_.size(); ++i) {
      if (!dead_[i]) live.push_back(rects_[i]);
    }
    rects_.clear();
    dead_.clear();
    stamps_.clear();
    for (auto& cell : cells_) cell.clear();
    alive_ = 0;
    deadCount_ = 0;
    offScreen_ = 0;
    stamp_ = 0;
    for (const Rect& r : live) Append(r);
  }

  void CopyTo(DynArray<Rect>* list) const {
    list->Clear();
    list->Reserve(alive_);
    for (size_t i = 0; i < rects_.size(); ++i) {
      if (!dead_[i]) list->Append(rects_[i]);
    }
  }

 private:
  static bool OnScreen(const Rect& r) {
    return r.x >= 0 && r.y >= 0 && r.Right() <= kScreenWidth && r.Bottom() <= kScreenHeight;
  }
  static int Column(int64_t x) {
    int64_t c = x >> kCellShift;
    return int(c < 0 ? 0 : (c >= kColumns ? kColumns - 1 : c));
  }
  static int Row(int64_t y) {
    int64_t c = y >> kCellShift;
    return int(c < 0 ? 0 : (c >= kRows ? kRows - 1 : c));
  }

  template <typename F>
  void ForCells(const Rect& r, F f) {
    ForCellsOf(r.x, r.y, r.Right(), r.Bottom(), f);
  }

  template <typename F>
  void ForCellsOf(int64_t x0, int64_t y0, int64_t x1, int64_t y1, F f) {
    int c0 = Column(x0), c1 = Column(x1 - 1);
    int r0 = Row(y0), r1 = Row(y1 - 1);
    for (int row = r0; row <= r1; ++row) {
      for (int col = c0; col <= c1; ++col) f(cells_[size_t(row * kColumns + col)]);
    }
  }

  std::vector<Rect> rects_;
  std::vector<uint8_t> dead_;
  std::vector<uint32_t> stamps_;
  std::vector<std::vector<int32_t>> cells_;
  std::vector<int32_t> scratch_;
  int32_t alive_ = 0;
  int32_t deadCount_ = 0;
  int32_t offScreen_ = 0;
  uint32_t stamp_ = 0;
};

// The pixels of a large region that lies inside the screen, one bit each.
// Adding a rectangle sets its bits; the rectangles are read back as the
// region's canonical cover: in each row the maximal runs of set pixels, a
// run continuing the same span of the row above extending that rectangle
// downwards; ordered by top edge, then left edge.
class Region::Mask {
 public:
  static const int kWords = (kScreenWidth + 63) / 64;

  Mask() : bits_(size_t(kWords) * kScreenHeight, 0) {}

  // The rectangle must lie inside the screen.
  void Set(const Rect& r) {
    if (r.IsEmpty()) return;
    const int x0 = r.x, x1 = r.x + r.width;
    for (int y = r.y; y < r.y + r.height; ++y) {
      uint64_t* row = &bits_[size_t(y) * kWords];
      for (int w = x0 >> 6; w <= (x1 - 1) >> 6; ++w) {
        int lo = std::max(x0 - w * 64, 0);
        int hi = std::min(x1 - w * 64, 64);
        uint64_t bits = hi >= 64 ? ~uint64_t(0) : ((uint64_t(1) << hi) - 1);
        bits &= ~((uint64_t(1) << lo) - 1);
        row[w] |= bits;
      }
    }
  }

  bool Any() const {
    for (uint64_t word : bits_) {
      if (word) return true;
    }
    return false;
  }

  // The canonical cover of the part inside the window (screen coordinates),
  // handed to sink in order.
  template <typename Sink>
  void Cover(const Rect& window, Sink sink) const {
    const Rect area = window.GetIntersection(Rect(0, 0, kScreenWidth, kScreenHeight));
    if (area.IsEmpty()) return;
    struct Open {
      int x0, x1, y0;
    };
    std::vector<Open> open, next;
    std::vector<Rect> done;
    std::vector<std::pair<int, int>> runs;
    for (int y = area.y; y <= area.y + area.height; ++y) {
      runs.clear();
      if (y < area.y + area.height) Runs(y, area.x, area.x + area.width, &runs);
      next.clear();
      size_t i = 0;
      for (const auto& run : runs) {
        while (i < open.size() && open[i].x0 < run.first) {
          done.push_back(Rect(open[i].x0, open[i].y0, open[i].x1 - open[i].x0, y - open[i].y0));
          ++i;
        }
        if (i < open.size() && open[i].x0 == run.first && open[i].x1 == run.second) {
          next.push_back(open[i++]);
        } else {
          next.push_back(Open{run.first, run.second, y});
        }
      }
      for (; i < open.size(); ++i) {
        done.push_back(Rect(open[i].x0, open[i].y0, open[i].x1 - open[i].x0, y - open[i].y0));
      }
      open.swap(next);
    }
    std::sort(done.begin(), done.end(), [](const Rect& a, const Rect& b) {
      return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    for (const Rect& r : done) sink(r);
  }

 private:
  // Maximal runs [start, end) of set bits of row y within [x0, x1).
  void Runs(int y, int x0, int x1, std::vector<std::pair<int, int>>* out) const {
    const uint64_t* row = &bits_[size_t(y) * kWords];
    int x = x0;
    while (x < x1) {
      // Skip clear bits.
      while (x < x1) {
        uint64_t word = row[x >> 6] >> (x & 63);
        if (word == 0) {
          x = (x | 63) + 1;
          continue;
        }
        x += __builtin_ctzll(word);
        break;
      }
      if (x >= x1) break;
      int start = x;
      // Skip set bits.
      while (x < x1) {
        uint64_t word = ~row[x >> 6] >> (x & 63);
        if (word == 0) {
          x = (x | 63) + 1;
          continue;
        }
        x += __builtin_ctzll(word);
        break;
      }
      out->push_back(std::make_pair(start, std::min(x, x1)));
    }
  }

  std::vector<uint64_t> bits_;
};

Region::Region() = default;

Region::Region(const Rect& rect) { rects_.Append(rect); }

Region::Region(const Region& other)
    : rects_(other.GetRects()), mask_(other.mask_ ? new Mask(*other.mask_) : nullptr) {}

Region& Region::operator=(const Region& other) {
  if (this != &other) {
    DynArray<Rect> copy(other.GetRects());
    index_.reset();
    mask_.reset(other.mask_ ? new Mask(*other.mask_) : nullptr);
    listStale_ = false;
    rects_.Swap(copy);
  }
  return *this;
}

Region::Region(Region&& other) noexcept
    : rects_(std::move(other.rects_)),
      listStale_(other.listStale_),
      index_(std::move(other.index_)),
      mask_(std::move(other.mask_)) {
  other.listStale_ = false;
}

Region& Region::operator=(Region&& other) noexcept {
  if (this != &other) {
    rects_ = std::move(other.rects_);
    listStale_ = other.listStale_;
    index_ = std::move(other.index_);
    mask_ = std::move(other.mask_);
    other.listStale_ = false;
  }
  return *this;
}

Region::~Region() = default;

void Region::Swap(Region& other) noexcept {
  rects_.Swap(other.rects_);
  std::swap(listStale_, other.listStale_);
  index_.swap(other.index_);
  mask_.swap(other.mask_);
}

int32_t Region::GetCount() const {
  if (index_) return index_->Count();
  return GetRects().GetCount();
}

bool Region::IsEmpty() const {
  if (mask_) return !mask_->Any();
  return GetCount() == 0;
}

const DynArray<Rect>& Region::GetRects() const {
  if (listStale_) RenewList();
  return rects_;
}

void Region::RenewList() const {
  if (index_) {
    index_->CopyTo(&rects_);
  } else if (mask_) {
    rects_.Clear();
    mask_->Cover(Rect(0, 0, kScreenWidth, kScreenHeight),
                 [this](const Rect& r) { rects_.Append(r); });
  }
  listStale_ = false;
}

void Region::ToPlainList() {
  if (!index_ && !mask_) return;
  GetRects();
  index_.reset();
  mask_.reset();
}

void Region::MaybeBuildIndex() {
  if (index_ || mask_ || rects_.GetCount() <= kIndexThreshold) return;
  // Only for lists AddRect keeps: every rectangle non-empty.
  for (const Rect& r : rects_) {
    if (r.IsEmpty()) return;
  }
  index_.reset(new Index(rects_));
  MaybeUseMask();
}

void Region::MaybeUseMask() {
  if (!index_ || index_->Count() <= kMaskThreshold || index_->OffScreen() != 0) return;
  GetRects();
  index_.reset();
  mask_.reset(new Mask);
  for (const Rect& r : rects_) mask_->Set(r);
  listStale_ = true;
}

void Region::Clear() {
  rects_.Clear();
  ClearKeepingRoom();  // the rest of the emptying; no block is left to keep
}

void Region::ClearKeepingRoom() {
  index_.reset();
  mask_.reset();
  listStale_ = false;
  rects_.RemoveAll();
}

void Region::ClipToScreen() {
  if (mask_) return;  // already inside the screen
  ToPlainList();
  for (int32_t i = 0; i < rects_.GetCount();) {
    Rect& r = rects_[i];
    int64_t x = r.x, y = r.y, w = r.width, h = r.height;
    if (x < 0) {
      w += x;
      x = 0;
    }
    if (y < 0) {
      h += y;
      y = 0;
    }
    if (x + w > kScreenWidth) w = kScreenWidth - x;
    if (y + h > kScreenHeight) h = kScreenHeight - y;
    if (w < 0) w = 0;
    if (h < 0) h = 0;
    r = Rect(int32_t(x), int32_t(y), int32_t(w), int32_t(h));
    if (r.IsEmpty()) {
      rects_.Erase(i);
    } else {
      ++i;
    }
  }
}

void Region::Intersect(const Region& other) {
  ToPlainList();
  DynArray<Rect> result;
  const DynArray<Rect>& theirs = other.GetRects();
  for (const Rect& own : rects_) {
    for (const Rect& t : theirs) {
      Rect piece = own.GetIntersection(t);
      if (!piece.IsEmpty()) result.Append(piece);
    }
  }
  rects_.Swap(result);
}

void Region::IntersectRect(const Rect& rect) {
  ToPlainList();
  DynArray<Rect> result;
  for (const Rect& own : rects_) {
    Rect piece = own.GetIntersection(rect);
    if (!piece.IsEmpty()) result.Append(piece);
  }
  rects_.Swap(result);
}

Region Region::GetIntersection(const Region& other) const {
  Region copy(*this);
  copy.Intersect(other);
  return copy;
}

Region Region::GetIntersectionRect(const Rect& rect) const {
  Region copy(*this);
  copy.IntersectRect(rect);
  return copy;
}

Region Region::GetAddedIntersection(const Rect& rect) const {
  if (mask_ || index_) return KeptAddedIntersection(rect);
  Region result;
  for (const Rect& r : rects_) {
    Rect piece = r.GetIntersection(rect);
    if (!piece.IsEmpty()) result.AddRect(piece);
  }
  return result;
}

Region Region::KeptAddedIntersection(const Rect& rect) const {
  Region result;
  if (mask_) {
    mask_->Cover(rect, [&result](const Rect& r) { result.AddRect(r); });
    return result;
  }
  // Rectangles that miss the area add nothing; the others in list order.
  std::vector<int32_t> hits;
  index_->Query(rect, &hits);
  for (int32_t slot : hits) result.AddRect(index_->At(slot).GetIntersection(rect));
  return result;
}

void Region::AddPiecesOf(const Region& source, const Rect& area, int32_t dx, int32_t dy,
                         const Rect& within) {
  if (source.mask_ || source.index_) {
    AddKeptPiecesOf(source, area, dx, dy, within);
    return;
  }
  for (const Rect& r : source.rects_) {
    Rect piece = r.GetIntersection(area);
    if (piece.IsEmpty()) continue;
    Rect cut = MovedPiece(piece, dx, dy, within);
    if (!cut.IsEmpty()) AddRect(cut);
  }
}

void Region::AddKeptPiecesOf(const Region& source, const Rect& area, int32_t dx, int32_t dy,
                             const Rect& within) {
  auto add = [&](const Rect& piece) {
    Rect cut = MovedPiece(piece, dx, dy, within);
    if (!cut.IsEmpty()) AddRect(cut);
  };
  if (source.mask_) {
    source.mask_->Cover(area, add);
    return;
  }
  std::vector<int32_t> hits;
  source.index_->Query(area, &hits);
  for (int32_t slot : hits) add(source.index_->At(slot).GetIntersection(area));
}

bool Region::Touches(const Rect& rect) const {
  if (rect.IsEmpty()) return false;
  if (mask_ || index_) return KeptTouches(rect);
  for (const Rect& r : rects_)
    if (!r.GetIntersection(rect).IsEmpty()) return true;
  return false;
}

bool Region::KeptTouches(const Rect& rect) const {
  if (mask_) {
    bool any = false;
    mask_->Cover(rect, [&any](const Rect&) { any = true; });
    return any;
  }
  std::vector<int32_t> hits;
  index_->Query(rect, &hits);
  for (int32_t slot : hits)
    if (!index_->At(slot).GetIntersection(rect).IsEmpty()) return true;
  return false;
}

void Region::AddRect(const Rect& rect) {
  if (mask_ && AddToMask(rect)) return;
  if (TryMergeRect(rect)) return;
  CutAround(rect);
  // The additions inside CutAround may have changed how the region is kept.
  if (mask_ || index_) {
    AppendKept(rect);
    return;
  }
  rects_.Append(rect);
  MaybeBuildIndex();
}

bool Region::AddToMask(const Rect& rect) {
  if (rect.IsEmpty()) return true;
  if (Rect(0, 0, kScreenWidth, kScreenHeight).Contains(rect)) {
    mask_->Set(rect);
    listStale_ = true;
    return true;
  }
  // A rectangle beyond the screen: back to a list, indexed.
  ToPlainList();
  index_.reset(new Index(rects_));
  return false;
}

void Region::AppendKept(const Rect& rect) {
  if (mask_ && AddToMask(rect)) return;
  index_->Append(rect);
  listStale_ = true;
  MaybeUseMask();
}

void Region::AddRegion(const Region& other) {
  if (&other == this) return;  // adding a region to itself changes nothing
  const DynArray<Rect>& theirs = other.GetRects();
  for (int32_t i = 0; i < theirs.GetCount(); ++i) AddRect(theirs[i]);
}

bool Region::TryMergeRect(const Rect& r) {
  if (r.IsEmpty()) return true;
  if (index_) return TryMergeIndexed(r);
  Rect grown;
  for (int32_t i = 0; i < rects_.GetCount(); ++i) {
    Merge m = TestMerge(rects_[i], r, &grown);
    if (m == Merge::kContained) return true;
    if (m == Merge::kGrown) {
      rects_.Erase(i);
      AddRect(grown);
      return true;
    }
  }
  return false;
}

bool Region::TryMergeIndexed(const Rect& r) {
  // r grown by one pixel on every side: every rectangle that r could merge
  // with, or that contains r, meets it.
  std::vector<int32_t>& near = index_->Scratch();
  index_->QueryBox(int64_t(r.x) - 1, int64_t(r.y) - 1, r.Right() + 1, r.Bottom() + 1, &near);
  Rect grown;
  for (int32_t slot : near) {
    Merge m = TestMerge(index_->At(slot), r, &grown);
    if (m == Merge::kContained) return true;
    if (m == Merge::kGrown) {
      index_->Kill(slot);
      listStale_ = true;
      AddRect(grown);
      return true;
    }
  }
  return false;
}

void Region::CutAround(const Rect& r) {
  if (mask_ || index_) {
    CutAroundKept(r);
    return;
  }
  // The overlapped rectangles leave the list in order, then their pieces
  // outside r are added back one by one.
  Pieces pieces;
  for (int32_t i = 0; i < rects_.GetCount();) {
    const Rect s = rects_[i];
    if (!s.Overlaps(r)) {
      ++i;
      continue;
    }
    rects_.Erase(i);
    CutPieces(s, r, &pieces);
  }
  pieces.ForEach([this](const Rect& piece) { AddRect(piece); });
}

void Region::CutAroundKept(const Rect& r) {
  // Pixels cannot be cut by pieces: work on the cover as an indexed list
  // (the pieces added back may turn it into pixels again).
  if (mask_) {
    ToPlainList();
    index_.reset(new Index(rects_));
  }
  Pieces pieces;
  std::vector<int32_t>& hits = index_->Scratch();
  index_->Query(r, &hits);
  for (int32_t slot : hits) {
    CutPieces(index_->At(slot), r, &pieces);
    index_->Kill(slot);
    listStale_ = true;
  }
  index_->MaybeCompact();
  pieces.ForEach([this](const Rect& piece) { AddRect(piece); });
}

Region Region::GetDifference(const Rect& r) const {
  Region copy(*this);
  copy.CutAround(r);
  return copy;
}

Region Region::GetDifferenceRegion(const Region& other) const {
  Region result(*this);
  const DynArray<Rect>& theirs = other.GetRects();
  for (int32_t i = 0; i < theirs.GetCount(); ++i) result.CutAround(theirs[i]);
  return result;
}

void Region::Translate(int32_t dx, int32_t dy) {
  ToPlainList();
  for (Rect& r : rects_) {
    r.x = ClampToInt32(int64_t(r.x) + dx);
    r.y = ClampToInt32(int64_t(r.y) + dy);
  }
}

Rect Region::GetBoundingBox() const {
  Rect box;
  for (const Rect& r : GetRects()) box.Union(r);
  return box;
}
