#include "game/elements/FloatingPoints.h"

#include "framework/core/Container.h"
#include "framework/core/Document.h"
#include "framework/core/Group.h"
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"
#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "game/elements/GameElementFactory.h"

FloatingPoints::FloatingPoints() : Control(kTypeFloatingPoints) {
  for (Label& line : lines_) {
    line.SetHAlign(Label::kLeft);
    line.SetVAlign(Label::kMiddle);
  }
}

FloatingPoints::FloatingPoints(const FloatingPoints& other)
    : Control(other),
      seconds_(other.seconds_),
      direction_(other.direction_),
      active_(other.active_),
      lineCount_(other.lineCount_),
      placed_(other.placed_),
      offsetX_(other.offsetX_),
      offsetY_(other.offsetY_),
      lines_{other.lines_[0], other.lines_[1], other.lines_[2]} {}

FloatingPoints::~FloatingPoints() {}

bool FloatingPoints::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void FloatingPoints::SetLineText(const std::string& text, int32_t index) {
  if (index < 0 || index >= kLineCount) return;
  lines_[index].SetCaption(text);
}

void FloatingPoints::SetLineBounds(int32_t x, int32_t y, int32_t width, int32_t height,
                                   int32_t index) {
  if (index < 0 || index >= kLineCount) return;
  lines_[index].SetBounds(x, y, width, height, true);
}

void FloatingPoints::SetFont(Font* font) {
  for (Label& line : lines_) line.SetFont(font);
}

const Label* FloatingPoints::GetLine(int32_t index) const {
  return index >= 0 && index < kLineCount ? &lines_[index] : nullptr;
}

void FloatingPoints::Spawn(int32_t direction, float seconds, int32_t lines) {
  Node* parent = GetParent();
  if (!parent) return;
  bool inContainer = parent->IsA(kTypeContainer);
  if (!inContainer && !parent->IsA(kTypeGroup)) return;
  FloatingPoints* copy = new FloatingPoints(*this);
  copy->direction_ = direction;
  copy->seconds_ = seconds;
  copy->lineCount_ = lines < 1 ? 1 : lines > kLineCount ? kLineCount : lines;
  for (int i = 0; i < copy->lineCount_; ++i) {
    copy->lines_[i].SetAlpha(1.0f);
    copy->lines_[i].SetFlag(kFlagUpdate | kFlagRender, true);
  }
  copy->active_ = 1;
  copy->placed_ = 0;
  if (inContainer) {
    static_cast<Container*>(parent)->AddChild(copy);
  } else {
    static_cast<Group*>(parent)->AddChild(copy);
  }
  copy->SetBounds(0, 0, Document::kScreenWidth, Document::kScreenHeight, true);
}

void FloatingPoints::End() {
  active_ = 0;
  for (Label& line : lines_) {
    line.SetAlpha(0.0f);
    line.ClearFlag(kFlagUpdate | kFlagRender);
  }
  // Freed once the running walk is over, never while its own update runs.
  DeleteLater();
}

namespace {

const Rect kScreen(0, 0, Document::kScreenWidth, Document::kScreenHeight);

}  // namespace

bool FloatingPoints::SizesParent() const {
  Node* parent = GetParent();
  return parent && parent->IsA(kTypeContainer) && static_cast<Container*>(parent)->HasAutoSide();
}

// What a line repaints in a frame once moved by step: its new place, 10
// rows more below it, and when sinking the rows it leaves above (rising, the
// 10 rows cover the place left below).
Rect FloatingPoints::Repainted(const Rect& moved, int32_t step) {
  const int32_t left = step > 0 ? step : 0;
  return Rect(moved.x, moved.y - left, moved.width, moved.height + 10 + left);
}

void FloatingPoints::FitBounds(int32_t step) {
  Rect cover;
  for (int i = 0; i < lineCount_; ++i) {
    const Rect& b = lines_[i].GetStoredBounds();
    cover.Union(Repainted(Rect(b.x, b.y + step, b.width, b.height), step));
  }
  cover.Intersect(kScreen);
  // Stored without invalidating: the update invalidates each line itself.
  bounds_ = cover;
}

void FloatingPoints::Update(float seconds) {
  if (!active_) return;
  const int32_t step = direction_ == 1 ? -2 : direction_ == 2 ? 2 : 0;
  // Until the first draw has placed the lines the copy covers the screen,
  // and the lines stay where they are.
  const int32_t moved = placed_ ? step : 0;
  if (placed_ && !SizesParent()) FitBounds(moved);
  for (int i = 0; i < lineCount_; ++i) {
    Label& line = lines_[i];
    const Rect& b = line.GetStoredBounds();
    if (moved != 0) line.SetPosition(b.x, b.y + moved);
    InvalidateRect(Repainted(b, moved));
  }
  seconds_ -= seconds;
  // A copy whose time has run out, or come to exactly 0, ends here: the fade
  // below divides by the time left.
  if (!(seconds_ > 0.0f)) {
    End();
    return;
  }
  for (int i = 0; i < lineCount_; ++i) {
    Label& line = lines_[i];
    line.SetAlpha(line.GetAlpha() * (1.0f - seconds / seconds_));
  }
}

void FloatingPoints::Place(Canvas* canvas) {
  Font* font = lines_[0].GetFont();
  canvas->SetFont(font);
  const Rect& first = lines_[0].GetStoredBounds();
  int width = 0;
  canvas->MeasureText(lines_[0].GetCaption().c_str(), &width, nullptr);
  int64_t left = first.x;
  int64_t top = first.y;
  int64_t right = left + width;
  int64_t bottom = top + (font ? font->GetHeight() : 0);
  for (int i = 1; i < lineCount_; ++i) {
    const Rect& b = lines_[i].GetStoredBounds();
    int w = 0, h = 0;
    canvas->SetFont(lines_[i].GetFont());
    canvas->MeasureText(lines_[i].GetCaption().c_str(), &w, &h);
    if (int64_t(b.x) + w > right) right = int64_t(b.x) + w;
    if (int64_t(b.y) + h > bottom) bottom = int64_t(b.y) + h;
  }
  int64_t boxWidth = right - left;
  int64_t boxHeight = bottom - top;
  const int64_t screenRight = kScreen.Right(), screenBottom = kScreen.Bottom();
  int64_t x = left, y = top;
  if (x + boxWidth > screenRight) {
    x = screenRight - boxWidth;
  } else if (x < kScreen.x) {
    x = kScreen.x;
  }
  if (y < kScreen.y) {
    y = kScreen.y;
  } else if (y + boxHeight > screenBottom) {
    y = screenBottom - boxHeight;
  }
  offsetX_ = int32_t(x - left);
  offsetY_ = int32_t(y - top);
  for (int i = 0; i < lineCount_; ++i) {
    const Rect& b = lines_[i].GetStoredBounds();
    lines_[i].SetPosition(b.x + offsetX_, b.y + offsetY_);
  }
}

void FloatingPoints::Draw(Canvas* canvas) {
  if (!canvas || !active_) return;
  const bool first = !placed_;
  if (first) Place(canvas);
  // The draw runs once for each dirty rectangle, clipped to it: a line
  // outside the clip would draw nothing. A line draws clipped to its bounds.
  const Rect clip = canvas->GetClip();
  for (int i = 0; i < lineCount_; ++i) {
    Label& line = lines_[i];
    const Rect& b = line.GetStoredBounds();
    if (!b.Overlaps(clip)) continue;
    canvas->PushClip();
    canvas->IntersectClip(b);
    line.Draw(canvas);
    canvas->PopClip();
  }
  if (first) {
    placed_ = 1;
    offsetX_ = 0;
    offsetY_ = 0;
  }
}

void GameElementFactory::ReadFloatingPointsAttributes(Node*, Node* node,
                                                      const AttributeList& attributes,
                                                      IdMap& ids, int pass) {
  if (pass != 1) return;
  static_cast<FloatingPoints*>(node)->SetFont(FindFont(ids, AttributeText(attributes, "font")));
}
