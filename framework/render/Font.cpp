/*
 * Cuts a texture into glyphs by scanning for columns with visible alpha, then answers where a
 * character's glyph lies, how far it advances and where it is drawn. SetTexture runs the scan and
 * wipes the character set, space width and baseline, so it comes before the calls that set those.
 * Lookups go through GlyphIndex, which turns a character into a slot of the position and width
 * tables the scan filled. Setters finish with Changed, whose new revision tells a kept text layout
 * that it is out of date.
 */
#include "framework/render/Font.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>
#include <vector>

#include "framework/render/Canvas.h"
#include "framework/render/CharSpacing.h"
#include "framework/render/Saturate.h"
#include "framework/render/Texture.h"
#include "framework/render/Utf8.h"

namespace {

// Columns whose alpha never exceeds this separate glyphs.
const int kEmptyAlpha = 4;

// One counter for all fonts, so a layout can tell a new font from an old one even when both had
// the same address. Being atomic, it hands out distinct numbers to fonts changed on different
// threads.
std::atomic<uint64_t> g_lastRevision{0};

}  // namespace

Font::Font() : Resource(kTypeFont) {
  std::memset(glyphX_, 0, sizeof glyphX_);
  std::memset(glyphWidth_, 0, sizeof glyphWidth_);
  std::memset(characterSet_, 0, sizeof characterSet_);
  std::fill(std::begin(asciiIndex_), std::end(asciiIndex_), int16_t(-1));
  Changed();
}

Font::Font(const Font& other) : Resource(other) {
  // The array has no initializer and CopyTables leaves it alone, so without this fill its entries
  // would be indeterminate.
  std::fill(std::begin(asciiIndex_), std::end(asciiIndex_), int16_t(-1));
  CopyTables(other);
}

Font& Font::operator=(const Font& other) {
  if (this != &other) CopyTables(other);
  return *this;
}

Font::~Font() = default;

void Font::CopyTables(const Font& other) {
  texture_ = other.texture_;
  spaceWidth_ = other.spaceWidth_;
  spacing_ = other.spacing_;
  baseline_ = other.baseline_;
  std::memcpy(glyphX_, other.glyphX_, sizeof glyphX_);
  std::memcpy(glyphWidth_, other.glyphWidth_, sizeof glyphWidth_);
  std::memcpy(characterSet_, other.characterSet_, sizeof characterSet_);
  Changed();
}

void Font::Changed() { revision_ = ++g_lastRevision; }

void Font::SetTexture(Texture* texture) {
  texture_ = texture;
  // Positions and widths are taken from the pixels only here; painting on the texture or swapping
  // its surface later needs another SetTexture.
  ScanGlyphs();
  Changed();
}

int Font::GetHeight() const { return texture_ ? texture_->GetHeight() : 0; }

void Font::ScanGlyphs() {
  std::memset(glyphX_, 0, sizeof glyphX_);
  std::memset(glyphWidth_, 0, sizeof glyphWidth_);
  // An empty set sends GlyphIndex back to the rule for fonts without one, which counts from
  // character 33.
  std::memset(characterSet_, 0, sizeof characterSet_);
  spaceWidth_ = 0;
  baseline_ = 0;
  if (!texture_) return;
  FindGlyphColumns();
  spaceWidth_ = texture_->GetHeight() / 2;
}

// Alpha is read through the surface's own pixel format, so any depth scans
// as its 32-bit RGBA form would and no read leaves the pixels.
void Font::FindGlyphColumns() {
  int width = texture_->GetWidth();
  int height = texture_->GetHeight();
  // Which columns hold a pixel above the empty alpha: in one pass over the
  // rows when the alpha is the top byte of 32-bit words.
  std::vector<uint8_t> solidColumns(width > 0 ? size_t(width) : 0, 0);
  const DriverSurface* s = texture_->GetSurface();
  // Whole words are read row by row to avoid a bounds-checked call per pixel. The conditions make
  // sure that the top byte is the unscaled alpha and that each row is long enough to index
  // directly; other surfaces go through GetPixelComponent.
  const bool words = s && s->pixels && s->format.bitsPerPixel == 32 &&
                     s->format.alphaMask == 0xFF000000u && s->format.alphaShift == 24 &&
                     s->format.alphaLoss == 0 && s->width == width && s->height == height &&
                     s->pitch >= uint32_t(width) * 4u;
  if (words) {
    for (int y = 0; y < height; ++y) {
      const uint32_t* row = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch);
      uint8_t* solid = solidColumns.data();
      for (int x = 0; x < width; ++x) solid[x] |= uint8_t((row[x] >> 24) > uint32_t(kEmptyAlpha));
    }
  } else {
    // Each column is left at its first visible pixel. A format without alpha reads 255 everywhere,
    // so its single glyph never closes and nothing draws.
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y) {
        if (texture_->GetPixelComponent(x, y, 3) > kEmptyAlpha) {
          solidColumns[size_t(x)] = 1;
          break;
        }
      }
    }
  }
  auto solid = [&](int x) { return solidColumns[size_t(x)] != 0; };
  // The slot being filled, which moves on only when a glyph closes. With columns 2, 3 and 5 solid
  // in a width of 7, x = 4 closes slot 0 at position 2 with width 2, and x = 6 closes slot 1 at
  // position 5 with width 1.
  int g = 0;
  bool started = false;
  bool open = false;
  for (int x = 0; x < width; ++x) {
    bool isSolid = solid(x);
    if (!started) {
      if (!isSolid) continue;
      started = true;
      open = true;
      glyphX_[0] = x;
      continue;
    }
    if (open && !isSolid) {
      glyphWidth_[g] = x - glyphX_[g];
      ++g;
      open = false;
    } else if (!open && isSolid) {
      glyphX_[g] = x;
      open = true;
    }
    // Stopping once slot 255 has closed keeps the next write to glyphX_ inside the array.
    if (g >= kMaxGlyphs) break;
  }
  // A glyph still open at the right edge keeps width 0 and never draws.
}

void Font::SetCharacterSet(const char* text) {
  if (!text || !*text) return;
  std::u16string units = Utf8ToUtf16(text);
  // Together with the clearing below, the cut to 255 units keeps the last of the 256 elements 0 as
  // the terminator.
  if (units.size() > static_cast<size_t>(kMaxCharacterSet)) units.resize(kMaxCharacterSet);
  std::memset(characterSet_, 0, sizeof characterSet_);
  for (size_t i = 0; i < units.size(); ++i) {
    characterSet_[i] = units[i];
    // A character listed twice ends up at its later position, as the second write replaces the
    // first.
    characterMap_[units[i]] = static_cast<uint16_t>(i);
    if (units[i] < 128) asciiIndex_[units[i]] = static_cast<int16_t>(i);
  }
  Changed();
}

int Font::GlyphIndex(char16_t character) const {
  int index;
  if (characterSet_[0] != 0) {
    if (character < 128) {
      index = asciiIndex_[character];
      if (index < 0) return -1;
    } else {
      auto found = characterMap_.find(character);
      if (found == characterMap_.end()) return -1;
      index = found->second;
    }
  } else {
    if (character < 33) return -1;
    // Slot 0 is '!' (33), so 'A' (65) lands in slot 32.
    index = character - 33;
  }
  // Width 0 marks slots the scan never closed, which covers characters beyond the glyphs found in
  // the texture.
  if (index >= kMaxGlyphs || glyphWidth_[index] <= 0) return -1;
  return index;
}

void Font::GetGlyphSize(char16_t character, int* width, int* height) const {
  if (width) *width = 0;
  if (height) *height = 0;
  if (!texture_) return;
  if (character == u' ') {
    if (width) *width = TruncateToInt(static_cast<double>(spaceWidth_) * spacing_);
    return;
  }
  int index = GlyphIndex(character);
  if (index < 0) return;
  // This is the advance, not the drawn width: 7 columns at a factor of 1.5 give 10, while
  // FindGlyph still reports 7.
  if (width) *width = TruncateToInt(static_cast<double>(glyphWidth_[index]) * GetCharSpacing(character));
  if (height) *height = texture_->GetHeight();
}

bool Font::FindGlyph(char16_t character, int* sourceX, int* width) const {
  if (!texture_ || character == u' ') return false;
  int index = GlyphIndex(character);
  if (index < 0) return false;
  *sourceX = glyphX_[index];
  *width = glyphWidth_[index];
  return true;
}

void Font::DrawGlyph(Canvas* canvas, char16_t character, int x, int y, int halign,
                     int valign) const {
  int sourceX = 0, w = 0;
  if (!canvas || !FindGlyph(character, &sourceX, &w)) return;
  int h = texture_->GetHeight();
  if (halign == 1) {
    // Half the width is rounded down, so a glyph 7 wide centred on x = 100 starts at 97.
    x = SaturatingAdd(x, -static_cast<long long>(w / 2));
  } else if (halign == 2) {
    x = SaturatingAdd(x, -static_cast<long long>(w));
  }
  canvas->DrawTexture(texture_, sourceX, 0, w, h, x, GlyphTop(y, valign));
}

int Font::GlyphTop(int y, int valign) const {
  const int h = GetHeight();
  // With y = 100, height 20 and baseline 5, modes 0, 1 and 2 give 80, 85 and 90, so the baseline
  // counts up from the bottom edge. Widening before the subtraction keeps extreme baselines from
  // overflowing int.
  switch (valign) {
    case 0: return SaturatingAdd(y, -static_cast<long long>(h));
    case 1: return SaturatingAdd(y, -(static_cast<long long>(h) - baseline_));
    case 2: return SaturatingAdd(y, -static_cast<long long>(h / 2));
    default: return y;
  }
}

void Font::AddKerning(int first, int second, float extra) {
  kerning_.push_back(
      KerningPair{static_cast<uint8_t>(first & 0xFF), static_cast<uint8_t>(second & 0xFF), extra});
  Changed();
}

float Font::GetKerning(int first, int second) const {
  for (const KerningPair& pair : kerning_) {
    // Only low bytes count, so U+0141 compares as 0x41 and matches a pair made for 'A'.
    if (pair.first == (first & 0xFF) && pair.second == (second & 0xFF)) return pair.extra;
  }
  return 0.0f;
}

void Font::AddCharSpacing(CharSpacing* spacing) {
  if (spacing) charSpacings_.push_back(spacing);
  Changed();
}

float Font::GetCharSpacing(char16_t character) const {
  for (const CharSpacing* spacing : charSpacings_) {
    // The nodes are read on every call, so they must stay alive as long as the font is measured.
    if (spacing->GetChar() == character) return spacing->GetSpacing();
  }
  return spacing_;
}

int Font::GetGlyphX(int index) const {
  return index >= 0 && index < kMaxGlyphs ? glyphX_[index] : 0;
}

int Font::GetGlyphWidth(int index) const {
  return index >= 0 && index < kMaxGlyphs ? glyphWidth_[index] : 0;
}
