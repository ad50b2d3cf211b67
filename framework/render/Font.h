// A proportional bitmap font cut out of one texture: the glyphs stand side
// by side in one row, separated by (nearly) transparent columns. A
// character set names the glyphs in order; without one they are the
// characters from 33 upward. Spacing, a space width, a baseline, kerning
// pairs and per-character spacing factors complete it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/core/Resource.h"

class Canvas;
class CharSpacing;
class Texture;

struct KerningPair {
  uint8_t first, second;
  float extra;  // extra advance in pixels
};

class Font : public Resource {
 public:
  static const int kMaxGlyphs = 256;
  static const int kMaxCharacterSet = 255;

  Font();
  // Copies the texture pointer, space width, spacing, baseline, glyph tables
  // and character set; not the character map, kerning or char spacings.
  Font(const Font& other);
  Font& operator=(const Font& other);
  ~Font() override;

  // Stores the texture (not owned; may be null) and scans its glyphs. This
  // clears the character set, the space width (then height / 2) and the
  // baseline, so those are set after the texture.
  void SetTexture(Texture* texture);
  Texture* GetTexture() const { return texture_; }

  void SetSpaceWidth(int width) {
    spaceWidth_ = width;
    Changed();
  }
  int GetSpaceWidth() const { return spaceWidth_; }
  void SetSpacing(float spacing) {
    spacing_ = spacing;
    Changed();
  }
  float GetSpacing() const { return spacing_; }
  void SetBaseline(int baseline) {
    baseline_ = baseline;
    Changed();
  }
  int GetBaseline() const { return baseline_; }
  // The line height: the texture's height, 0 without a texture.
  int GetHeight() const;

  // The characters of the glyphs in texture order, as UTF-8; at most 255
  // UTF-16 units are kept. An empty or null text changes nothing.
  void SetCharacterSet(const char* text);
  // The character set's UTF-16 units, ended by a 0 unit.
  const char16_t* GetCharacterSet() const { return characterSet_; }

  // The advance and height of a character; outs may be null and are 0 for
  // a character without a glyph or a font without a texture. The blank is
  // space width x spacing wide and 0 high.
  void GetGlyphSize(char16_t character, int* width, int* height) const;
  // Draws the glyph through the canvas at x, y. Horizontal: 1 centre, 2
  // right edge, other left edge at x. Vertical: 0 bottom, 1 baseline, 2
  // middle, other top at y. Nothing for the blank or a missing glyph.
  void DrawGlyph(Canvas* canvas, char16_t character, int x, int y, int halign, int valign) const;
  // The top row of every glyph DrawGlyph draws for y and valign.
  int GlyphTop(int y, int valign) const;
  // The texture columns DrawGlyph draws for a character (left-aligned);
  // false for the blank, a missing glyph or a font without a texture.
  bool FindGlyph(char16_t character, int* sourceX, int* width) const;

  // Kerning pairs compare the low bytes of the characters; the first pair
  // added wins; 0 when none matches.
  void AddKerning(int first, int second, float extra);
  float GetKerning(int first, int second) const;

  // Per-character spacing factor nodes (not owned; the document tree owns
  // them). GetCharSpacing answers the first matching node's spacing, else
  // the font's spacing. A node's spacing is set before the node is added:
  // text already laid out does not see a later change.
  void AddCharSpacing(CharSpacing* spacing);
  float GetCharSpacing(char16_t character) const;

  // Glyph table entries, for inspection; 0 outside 0..255.
  int GetGlyphX(int index) const;
  int GetGlyphWidth(int index) const;

  // Changes with every setter, and differs between any two fonts made in
  // one run: text laid out with a font is laid out again once it differs.
  uint64_t GetRevision() const { return revision_; }

 private:
  void CopyTables(const Font& other);
  void Changed();
  void ScanGlyphs();
  void FindGlyphColumns();
  // The glyph index of a character, or -1 when it has none.
  int GlyphIndex(char16_t character) const;

  Texture* texture_ = nullptr;
  std::string name_;
  int spaceWidth_ = 0;
  float spacing_ = 1.0f;
  int baseline_ = 0;
  int glyphX_[kMaxGlyphs];
  int glyphWidth_[kMaxGlyphs];
  char16_t characterSet_[kMaxGlyphs];
  std::map<char16_t, uint16_t> characterMap_;
  // characterMap_ for the characters below 128, -1 where it has none; kept
  // with the map (neither is copied with the tables).
  int16_t asciiIndex_[128];
  std::vector<KerningPair> kerning_;
  std::vector<CharSpacing*> charSpacings_;
  uint64_t revision_ = 0;
};
