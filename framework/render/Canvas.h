// The drawing context every Draw receives: bound to a target texture, with
// an origin stack, a clip stack mirrored into the driver's clip rectangle,
// a fill colour and a font with alignment for text. Every drawing call goes
// through the driver's wrappers. A canvas is made for one drawing pass and
// is not copied.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "driver/PlatformDriver.h"
#include "framework/render/TextLayout.h"

class Texture;
class Font;
struct Point;
struct Rect;

class Canvas {
 public:
  // Clip 0, 0, target width, target height; nothing is drawn until the clip
  // is first applied (SetClip, IntersectClip or Translate). A null target,
  // or one without a surface, makes a canvas that never draws.
  explicit Canvas(Texture* target);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Saves the origin. PopOrigin restores the last one saved, keeping the
  // clip where it is on the target; on an empty stack it changes nothing.
  void PushOrigin();
  void PopOrigin();
  // Moves the origin; the clip keeps its place on the target.
  void Translate(int dx, int dy);
  int GetOriginX() const { return originX_; }
  int GetOriginY() const { return originY_; }

  // Text settings. Alignment: 0 left, 1 centre, 2 right. Vertical placement
  // (as Font::DrawGlyph): 0 bottom, 1 baseline, 2 middle, other top at y.
  void SetFont(Font* font) { font_ = font; }
  Font* GetFont() const { return font_; }
  void SetTextAlign(int align) { textAlign_ = align; }
  int GetTextAlign() const { return textAlign_; }
  void SetTextVAlign(int placement) { textVAlign_ = placement; }
  int GetTextVAlign() const { return textVAlign_; }
  void SetTextAlpha(int alpha) { textAlpha_ = alpha; }
  int GetTextAlpha() const { return textAlpha_; }

  // Adds the summed glyph widths and the summed glyph heights of the UTF-8
  // text (no escapes, no kerning) to the outs; either out may be null.
  void MeasureText(const char* text, int* width, int* height) const;
  // Draws UTF-8 text with the font, aligned per line; "\n" starts a line
  // 3/4 of the font height lower, "\sa" + digits one that many pixels lower.
  void DrawTextLines(const char* text, int x, int y);
  // The same, keeping the glyphs' places in `layout` between calls: they
  // are laid out again only when the text, font or alignments differ from
  // the ones it was made with (or the anchor, for a layout that cannot be
  // moved). Draws exactly what DrawTextLines draws.
  void DrawTextLines(const char* text, int x, int y, TextLayout* layout);

  // Saves the clip. PopClip restores and applies the last one saved; on an
  // empty stack it changes nothing.
  void PushClip();
  void PopClip();
  // Replaces the clip (relative to the origin) and applies it.
  void SetClip(const Rect& clip);
  void SetClip(int x, int y, int w, int h);
  Rect GetClip() const;
  // Shrinks the clip to its intersection with a non-empty rectangle; an
  // empty one changes nothing.
  void IntersectClip(const Rect& rect);
  void IntersectClip(int x, int y, int w, int h);
  // True while nothing may be drawn (zero-sized clip, or never applied).
  bool IsClipEmpty() const { return clipEmpty_; }

  // Blits the source rectangle of the texture at x, y (relative to the
  // origin) with the texture's surface alpha. A null texture or one
  // without a surface is skipped, and so is a rectangle wholly outside the
  // clip: the driver is not called for it.
  void DrawTexture(Texture* texture, int sourceX, int sourceY, int sourceW, int sourceH,
                   int x, int y);
  void DrawTexture(Texture* texture, const Rect& source, int x, int y);

  // Fill colour, components 0 to 255.
  void SetColor(int red, int green, int blue);
  int GetRed() const { return red_; }
  int GetGreen() const { return green_; }
  int GetBlue() const { return blue_; }
  void SetAlpha(int alpha) { alpha_ = alpha; }
  int GetAlpha() const { return alpha_; }

  // Alpha-blended box in the fill colour covering w by h pixels; nothing
  // when w or h is below 1 or the box is wholly outside the clip.
  void FillRect(const Rect& rect);
  void FillRect(int x, int y, int w, int h);
  // Raw fill of w by h pixels with a pixel value, no blending; not held
  // back by an empty clip (the driver's clip still applies).
  void ClearRect(const Rect& rect, uint32_t value);
  void ClearRect(int x, int y, int w, int h, uint32_t value);

  Texture* GetTarget() const { return target_; }

 private:
  struct Offset {
    int x, y;
  };
  struct Box {
    int x, y, w, h;
  };
  struct Line {
    int width, height;
  };
  // A text escape: "\n" (down 3/4 of the font height), "\sa" + digits
  // (down that many pixels), or a "\s" without "a" (dropped).
  struct Escape {
    enum Kind { kNone, kDropped, kLineFeed, kLineAdvance } kind;
    size_t length;  // units consumed; 0 for kNone
    int advance;    // kLineAdvance's number, saturated
  };

  bool HasTarget() const;
  // False when w by h pixels at left, top (target coordinates) lie wholly
  // outside the clip, or w or h is below 1.
  bool Reaches(int left, int top, int w, int h) const;
  void ApplyClip();
  void DrawOnTarget(const DrawCommand& command);
  static Escape ReadEscape(const std::u16string& units, size_t i);
  void MeasureLines(const std::u16string& units, std::vector<Line>* lines) const;
  int LineStart(int x, int width) const;
  // Whether the layout holds this text at x, y with the current font and
  // alignments.
  bool Fits(const TextLayout& layout, const char* text, int x, int y) const;
  void MakeLayout(const char* text, int x, int y, TextLayout* layout);
  // Draws the layout moved by dx, dy.
  void DrawLayout(const TextLayout& layout, int dx, int dy);

  std::vector<Offset> originStack_;
  int originX_ = 0, originY_ = 0;
  Font* font_ = nullptr;
  int textAlign_ = 0;
  int textVAlign_ = 1;
  int textAlpha_ = 255;
  std::vector<Box> clipStack_;
  Box clip_{0, 0, 0, 0};
  bool clipEmpty_ = true;
  // The text being measured or drawn and its lines, kept between calls so
  // that their storage is reused.
  mutable std::u16string units_;
  std::vector<Line> lines_;
  TextLayout scratch_;  // for DrawTextLines without a layout of its own
  int red_ = 0, green_ = 0, blue_ = 0;
  int alpha_ = 255;
  Texture* target_;
};
