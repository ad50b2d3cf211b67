/*
 * Turns drawing requests made relative to a movable origin into driver commands in target
 * coordinates. The clip is kept relative to the origin, so moving the origin rewrites it to hold
 * its place on the target; ApplyClip hands it to the driver and decides whether textures, fills
 * and text may be drawn. The target's surface is made the render target just around a driver call,
 * and the previous one is put back. Text is converted to UTF-16, split into lines, laid out as
 * glyph places and drawn through DrawTexture, and a layout is reused while its text and settings
 * still match.
 */
#include "framework/render/Canvas.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "framework/core/Geometry.h"
#include "framework/render/Font.h"
#include "framework/render/Saturate.h"
#include "framework/render/Texture.h"
#include "framework/render/Utf8.h"

namespace {

// Coordinates far outside any surface are held within float's exact
// integers, so the driver never rounds a value it cannot convert back.
const int kCoordinateLimit = 1 << 24;

// Text places this far from 0 move with their anchor without reaching
// int's limits.
const int kMovableRange = 1 << 28;

// Keeps plain int sums in DrawLayout from overflowing: two anchors in range differ by less than
// 2^29, and adding that to a glyph place in range stays below 3 * 2^28, well under INT_MAX.
bool InMovableRange(long long value) { return value > -kMovableRange && value < kMovableRange; }

float Coordinate(int value) {
  if (value > kCoordinateLimit) value = kCoordinateLimit;
  if (value < -kCoordinateLimit) value = -kCoordinateLimit;
  return static_cast<float>(value);
}

// The braces zero the command, so u and v stay 0 unless the caller sets them, and the colour goes
// into the first vertex alone. Whether x1, y1 lie inside the box is the caller's choice: FillRect
// passes inclusive corners, DrawTexture and ClearRect pass corners one past the end.
DrawCommand RectangleCommand(int x0, int y0, int x1, int y1, uint32_t colour) {
  DrawCommand command{};
  command.kind = kDrawRectangle;
  command.vertex[0].x = Coordinate(x0);
  command.vertex[0].y = Coordinate(y0);
  command.vertex[0].colour = colour;
  command.vertex[1].x = Coordinate(x1);
  command.vertex[1].y = Coordinate(y1);
  return command;
}

// Wraps rather than clamps: 256 gives 0 and -1 gives 255.
uint32_t Byte(int value) { return static_cast<uint32_t>(value) & 0xFFu; }

bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

}  // namespace

Canvas::Canvas(Texture* target) : target_(target) {
  if (target_) {
    clip_.w = target_->GetWidth();
    clip_.h = target_->GetHeight();
  }
  // A frame's walk nests a few levels: room for them at once, instead of
  // the stacks growing step by step in every frame.
  originStack_.reserve(8);
  clipStack_.reserve(8);
}

Canvas::~Canvas() = default;

bool Canvas::HasTarget() const { return target_ && target_->GetSurface(); }

// Compares half-open ranges in long long, so no sum wraps. With a clip covering 0 to 99, a box at
// left 100 fails 100 < 100, and one at left -10 with w 10 fails 0 < 0: touching edges do not
// count.
bool Canvas::Reaches(int left, int top, int w, int h) const {
  if (w < 1 || h < 1) return false;
  const long long clipX = static_cast<long long>(clip_.x) + originX_;
  const long long clipY = static_cast<long long>(clip_.y) + originY_;
  return left < clipX + clip_.w && clipX < static_cast<long long>(left) + w &&
         top < clipY + clip_.h && clipY < static_cast<long long>(top) + h;
}

void Canvas::ApplyClip() {
  // Negative sizes become 0 before the emptiness test, so clipEmpty_ and the driver see the same
  // box. The flag is updated even without a target.
  if (clip_.w < 0) clip_.w = 0;
  if (clip_.h < 0) clip_.h = 0;
  clipEmpty_ = clip_.w == 0 || clip_.h == 0;
  if (!HasTarget()) return;
  DriverSurface* previous = PlatformDriver::SetRenderTarget(target_->GetSurface());
  // The driver takes target coordinates, hence the origin is added here; the stored clip_ stays
  // relative.
  PlatformDriver::SetClipRect(SaturatingAdd(clip_.x, originX_), SaturatingAdd(clip_.y, originY_),
                              clip_.w, clip_.h);
  PlatformDriver::SetRenderTarget(previous);
}

void Canvas::DrawOnTarget(const DrawCommand& command) {
  DriverSurface* previous = PlatformDriver::SetRenderTarget(target_->GetSurface());
  PlatformDriver::DrawPrimitive(&command);
  PlatformDriver::SetRenderTarget(previous);
}

void Canvas::PushOrigin() { originStack_.push_back({originX_, originY_}); }

void Canvas::PopOrigin() {
  if (originStack_.empty()) return;
  Offset top = originStack_.back();
  originStack_.pop_back();
  // Keeps clip plus origin constant: with origin 30 and clip 5 (35 on the target), going back to
  // origin 10 makes the clip 25. The driver's rectangle is in target coordinates and so needs no
  // new ApplyClip.
  clip_.x = SaturatingAdd(clip_.x, static_cast<long long>(originX_) - top.x);
  clip_.y = SaturatingAdd(clip_.y, static_cast<long long>(originY_) - top.y);
  originX_ = top.x;
  originY_ = top.y;
}

void Canvas::Translate(int dx, int dy) {
  // The clip's place on the target has to be taken before the origin moves. With origin 10, clip 5
  // and dx 20, it is 15; the origin becomes 30 and the clip -15, which is still 15 on the target.
  int absoluteX = SaturatingAdd(clip_.x, originX_);
  int absoluteY = SaturatingAdd(clip_.y, originY_);
  originX_ = SaturatingAdd(originX_, dx);
  originY_ = SaturatingAdd(originY_, dy);
  clip_.x = SaturatingAdd(absoluteX, -static_cast<long long>(originX_));
  clip_.y = SaturatingAdd(absoluteY, -static_cast<long long>(originY_));
  ApplyClip();
}

// Stores the numbers relative to the current origin, without that origin. PopClip puts them back
// under whatever origin is current then, so a push and its pop must happen at the same origin for
// the clip to return to the same place.
void Canvas::PushClip() { clipStack_.push_back(clip_); }

void Canvas::PopClip() {
  if (clipStack_.empty()) return;
  clip_ = clipStack_.back();
  clipStack_.pop_back();
  ApplyClip();
}

void Canvas::SetClip(int x, int y, int w, int h) {
  // Replaces the clip without regard to the former one, so it can also widen it; callers that must
  // stay inside the present clip use IntersectClip.
  clip_ = {x, y, w, h};
  ApplyClip();
}

void Canvas::SetClip(const Rect& clip) { SetClip(clip.x, clip.y, clip.width, clip.height); }

Rect Canvas::GetClip() const { return Rect(clip_.x, clip_.y, clip_.w, clip_.h); }

void Canvas::IntersectClip(const Rect& rect) {
  if (rect.IsEmpty()) return;
  Rect clip = GetClip();
  clip.Intersect(rect);
  clip_ = {clip.x, clip.y, clip.width, clip.height};
  ApplyClip();
}

void Canvas::IntersectClip(int x, int y, int w, int h) { IntersectClip(Rect(x, y, w, h)); }

void Canvas::DrawTexture(Texture* texture, int sourceX, int sourceY, int sourceW, int sourceH,
                         int x, int y) {
  if (clipEmpty_ || !HasTarget() || !texture || !texture->GetSurface()) return;
  DriverSurface* surface = texture->GetSurface();
  int left = SaturatingAdd(x, originX_);
  int top = SaturatingAdd(y, originY_);
  // Tested before any state is changed, so a rejected blit leaves the driver as it was.
  if (!Reaches(left, top, sourceW, sourceH)) return;
  DrawCommand command = RectangleCommand(left, top, SaturatingAdd(left, sourceW),
                                         SaturatingAdd(top, sourceH), surface->alpha);
  // Texture coordinates are in pixels of the source, not fractions of its size, and the far corner
  // is one past the last pixel, matching the target corner.
  command.vertex[0].u = Coordinate(sourceX);
  command.vertex[0].v = Coordinate(sourceY);
  command.vertex[1].u = Coordinate(SaturatingAdd(sourceX, sourceW));
  command.vertex[1].v = Coordinate(SaturatingAdd(sourceY, sourceH));
  PlatformDriver::EnableStates(kStateTextureAlpha);
  PlatformDriver::BindTexture(surface);
  DrawOnTarget(command);
  PlatformDriver::BindTexture(nullptr);
}

void Canvas::DrawTexture(Texture* texture, const Rect& source, int x, int y) {
  DrawTexture(texture, source.x, source.y, source.width, source.height, x, y);
}

void Canvas::SetColor(int red, int green, int blue) {
  red_ = red;
  green_ = green;
  blue_ = blue;
}

void Canvas::FillRect(int x, int y, int w, int h) {
  // The corners are inclusive, so an empty box would still reach the
  // driver as a box one or two pixels wide.
  if (clipEmpty_ || !HasTarget() || w < 1 || h < 1) return;
  int left = SaturatingAdd(x, originX_);
  int top = SaturatingAdd(y, originY_);
  if (!Reaches(left, top, w, h)) return;
  // Packs red in the highest byte and alpha in the lowest: 255, 128, 0 with alpha 255 gives
  // 0xFF8000FF.
  uint32_t colour = Byte(red_) << 24 | Byte(green_) << 16 | Byte(blue_) << 8 | Byte(alpha_);
  // Both corners are inside the box.
  DrawCommand command = RectangleCommand(left, top, SaturatingAdd(left, static_cast<long long>(w) - 1),
                                         SaturatingAdd(top, static_cast<long long>(h) - 1), colour);
  // A box is drawn with texturing off. The states are put back in reverse order after the draw,
  // because DrawTexture does not enable kStateTextured itself and counts on finding it on.
  PlatformDriver::DisableStates(kStateTextured);
  PlatformDriver::EnableStates(kStateBox);
  DrawOnTarget(command);
  PlatformDriver::DisableStates(kStateBox);
  PlatformDriver::EnableStates(kStateTextured);
}

void Canvas::FillRect(const Rect& rect) { FillRect(rect.x, rect.y, rect.width, rect.height); }

void Canvas::ClearRect(int x, int y, int w, int h, uint32_t value) {
  if (!HasTarget()) return;
  int left = SaturatingAdd(x, originX_);
  int top = SaturatingAdd(y, originY_);
  // Unlike FillRect, the far corner is one past the last pixel, and the value goes to the driver
  // unchanged, without the fill colour or alpha_.
  DrawCommand command =
      RectangleCommand(left, top, SaturatingAdd(left, w), SaturatingAdd(top, h), value);
  PlatformDriver::EnableStates(kStateFilled);
  DrawOnTarget(command);
  PlatformDriver::DisableStates(kStateFilled);
}

void Canvas::ClearRect(const Rect& rect, uint32_t value) {
  ClearRect(rect.x, rect.y, rect.width, rect.height, value);
}

void Canvas::MeasureText(const char* text, int* width, int* height) const {
  if (!text) return;
  // Overwrites units_, which MakeLayout shares; the text must not be needed there across this
  // call.
  Utf8ToUtf16(text, std::strlen(text), &units_);
  for (char16_t unit : units_) {
    int w = 0, h = 0;
    if (font_) font_->GetGlyphSize(unit, &w, &h);
    if (width) *width = SaturatingAdd(*width, w);
    if (height) *height = SaturatingAdd(*height, h);
  }
}

// The escape starting at units[i]: "\n" and "\sa" + digits start a line;
// a "\s" not followed by "a" is consumed without effect, in measuring as in
// drawing.
Canvas::Escape Canvas::ReadEscape(const std::u16string& units, size_t i) {
  // In "\sa12b" the escape has length 5 and advance 12, leaving "b" as text. "\sa" without digits
  // has length 3 and advance 0, a new line at the same height. A backslash at the end, or before
  // another character, is kNone and is treated as an ordinary character.
  size_t count = units.size();
  if (units[i] != u'\\' || i + 1 >= count) return Escape{Escape::kNone, 0, 0};
  if (units[i + 1] == u'n') return Escape{Escape::kLineFeed, 2, 0};
  if (units[i + 1] != u's') return Escape{Escape::kNone, 0, 0};
  size_t end = i + 2;
  if (end >= count || units[end] != u'a') return Escape{Escape::kDropped, 2, 0};
  ++end;
  int advance = 0;  // saturates instead of overflowing
  for (; end < count && IsDigit(units[end]); ++end) {
    int digit = units[end] - u'0';
    // The bound is checked before multiplying. At 214748364 a digit 7 still fits and gives INT_MAX
    // exactly, while an 8 lowers the bound to 214748363 and saturates. Further digits are still
    // consumed, so they are not drawn as text.
    advance = advance > (INT_MAX - digit) / 10 ? INT_MAX : advance * 10 + digit;
  }
  return Escape{Escape::kLineAdvance, end - i, advance};
}

// One entry per line, in the lines the escapes make.
void Canvas::MeasureLines(const std::u16string& units, std::vector<Line>* lines) const {
  // There is at least one entry even for empty text, which MakeLayout relies on when it reads
  // lines[0].
  lines->assign(1, Line{0, 0});
  size_t count = units.size();
  for (size_t i = 0; i < count;) {
    Escape escape = ReadEscape(units, i);
    if (escape.kind != Escape::kNone) {
      // Must start lines on the same escapes as MakeLayout, which indexes these entries by its own
      // line counter.
      if (escape.kind != Escape::kDropped) lines->push_back(Line{0, 0});
      i += escape.length;
      continue;
    }
    int w = 0, h = 0;
    if (font_) font_->GetGlyphSize(units[i], &w, &h);
    Line& line = lines->back();
    line.width = SaturatingAdd(line.width, w);
    line.height = SaturatingAdd(line.height, h);
    ++i;
  }
}

int Canvas::LineStart(int x, int width) const {
  // With x 100 and width 51, a centred line starts at 75 and a right-aligned one at 49. The width
  // is the sum of glyph widths, without kerning.
  if (textAlign_ == 1) return SaturatingAdd(x, -static_cast<long long>(width / 2));
  if (textAlign_ == 2) return SaturatingAdd(x, -static_cast<long long>(width));
  return x;
}

void Canvas::DrawTextLines(const char* text, int x, int y) { DrawTextLines(text, x, y, &scratch_); }

void Canvas::DrawTextLines(const char* text, int x, int y, TextLayout* layout) {
  if (clipEmpty_ || !HasTarget() || !text || !font_) return;
  if (!layout) layout = &scratch_;
  if (!Fits(*layout, text, x, y)) MakeLayout(text, x, y, layout);
  // The shift is 0 for a layout just made or still at its anchor. Otherwise Fits has required both
  // anchors to be in the movable range, so the subtraction cannot overflow.
  DrawLayout(*layout, x - layout->x_, y - layout->y_);
}

bool Canvas::Fits(const TextLayout& layout, const char* text, int x, int y) const {
  // Needs a font, which DrawTextLines has checked. The revision and height catch a font that
  // changed behind the same pointer.
  if (!layout.made_ || layout.font_ != font_ || layout.fontRevision_ != font_->GetRevision() ||
      layout.height_ != font_->GetHeight() || layout.align_ != textAlign_ ||
      layout.valign_ != textVAlign_ || layout.text_ != text)
    return false;
  if (x == layout.x_ && y == layout.y_) return true;
  return layout.movable_ && InMovableRange(x) && InMovableRange(y);
}

// The glyphs DrawTextLines draws, line by line: the lines as measured,
// each aligned at x, the pen moving by each character's advance and the
// kerning with the unit after it.
void Canvas::MakeLayout(const char* text, int x, int y, TextLayout* layout) {
  // The fields stored first are the ones Fits compares. A new setting that affects glyph places
  // must be recorded here and compared there, or stale layouts would be drawn.
  layout->made_ = true;
  layout->text_ = text;
  layout->font_ = font_;
  layout->fontRevision_ = font_->GetRevision();
  layout->height_ = font_->GetHeight();
  layout->align_ = textAlign_;
  layout->valign_ = textVAlign_;
  layout->x_ = x;
  layout->y_ = y;
  layout->glyphs_.clear();
  layout->lines_.clear();
  Utf8ToUtf16(text, std::strlen(text), &units_);
  const std::u16string& units = units_;
  std::vector<Line>& lines = lines_;
  MeasureLines(units, &lines);
  bool movable = InMovableRange(x) && InMovableRange(y);
  size_t line = 0;
  int penX = LineStart(x, lines[0].width);
  int penY = y;
  auto startLine = [&]() {
    const int top = font_->GlyphTop(penY, textVAlign_);
    movable = movable && InMovableRange(penX) && InMovableRange(top);
    // The line begins as an empty range of glyphs; its end grows as glyphs are added, and
    // DrawLayout skips a line that stays empty.
    const uint32_t first = uint32_t(layout->glyphs_.size());
    layout->lines_.push_back(TextLayout::Line{top, first, first});
  };
  startLine();
  size_t count = units.size();
  for (size_t i = 0; i < count;) {
    char16_t unit = units[i];
    Escape escape = ReadEscape(units, i);
    if (escape.kind != Escape::kNone) {
      if (escape.kind != Escape::kDropped) {
        // Computed in long long and rounded down: a font height of 15 moves the pen 45 / 4 = 11
        // pixels.
        long long down = escape.kind == Escape::kLineFeed ? 3LL * font_->GetHeight() / 4
                                                          : escape.advance;
        penY = SaturatingAdd(penY, down);
        ++line;
        penX = LineStart(x, lines[line].width);
        startLine();
      }
      i += escape.length;
      continue;
    }
    int sourceX = 0, glyphWidth = 0;
    // A character without a glyph stores nothing, but the pen still moves by its width and kerning
    // below.
    if (font_->FindGlyph(unit, &sourceX, &glyphWidth)) {
      layout->glyphs_.push_back(TextLayout::Glyph{sourceX, glyphWidth, penX});
      layout->lines_.back().end = uint32_t(layout->glyphs_.size());
    }
    int width = 0;
    font_->GetGlyphSize(unit, &width, nullptr);
    // The last character is paired with 0, and one before an escape is paired with the backslash.
    char16_t next = i + 1 < count ? units[i + 1] : 0;
    float kerning = font_->GetKerning(unit & 0xFF, next & 0xFF);
    // A fractional advance truncates differently once the pen is moved.
    if (kerning != std::trunc(kerning)) movable = false;
    penX = TruncateToInt(static_cast<double>(penX) + width + kerning);
    movable = movable && InMovableRange(penX);
    ++i;
  }
  layout->movable_ = movable;
}

void Canvas::DrawLayout(const TextLayout& layout, int dx, int dy) {
  Texture* glyphs = font_->GetTexture();
  // The alpha is set on every draw and is not part of the layout, so changing it needs no new
  // layout.
  if (glyphs) glyphs->SetAlpha(textAlpha_, 1);
  const int glyphHeight = layout.height_;
  // Testing one pixel at the clip's own left edge makes the horizontal check pass, so Reaches
  // decides by rows alone. Glyphs off to the side are rejected singly in DrawTexture.
  const int clipLeft = SaturatingAdd(clip_.x, originX_);
  for (const TextLayout::Line& line : layout.lines_) {
    if (line.first == line.end) continue;
    const int top = line.top + dy;
    // Every glyph of a line covers the same rows: a line whose rows miss
    // the clip draws nothing.
    if (!Reaches(clipLeft, SaturatingAdd(top, originY_), 1, glyphHeight)) continue;
    for (uint32_t g = line.first; g < line.end; ++g) {
      const TextLayout::Glyph& glyph = layout.glyphs_[g];
      DrawTexture(glyphs, glyph.sourceX, 0, glyph.width, glyphHeight, glyph.x + dx, top);
    }
  }
}
