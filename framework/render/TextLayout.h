// The glyphs of one text as Canvas::DrawTextLines places them, kept by the
// control that draws the text so that a caption drawn again is not laid out
// again. A layout remembers what it was made from; the canvas makes it anew
// when the text, the font or the alignment differ.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Font;

class TextLayout {
 private:
  friend class Canvas;

  struct Glyph {
    int sourceX, width, x;
  };
  // Every glyph of a line has the same top row.
  struct Line {
    int top;
    uint32_t first, end;  // its glyphs
  };

  // What the layout was made from.
  bool made_ = false;
  std::string text_;
  const Font* font_ = nullptr;
  uint64_t fontRevision_ = 0;
  int height_ = 0;
  int align_ = 0, valign_ = 0;
  int x_ = 0, y_ = 0;
  // True when every place moves with the anchor pixel for pixel (whole
  // advances, nothing near int's limits): drawn at another anchor, the
  // glyphs are moved instead of laid out again.
  bool movable_ = false;

  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
};
