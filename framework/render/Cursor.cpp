/*
 * Builds three driver cursors from text pictures, picks among them by name, and draws a texture
 * shape that follows the mouse. MakeCursor turns a picture into two bit planes, and the
 * constructor runs it once for each built-in picture. The element that made the cursors frees
 * them, while copies share just the shape records and hold no cursors. In each frame's work,
 * Update places the element so that the current shape's hot spot lies under the pointer, and Draw
 * then blits that shape at the element's bounds.
 */
#include "framework/render/Cursor.h"

#include <cstdio>
#include <cstring>

#include "framework/render/Canvas.h"
#include "framework/render/Texture.h"

// Arrow: black outline, white fill, top-left 12 by 21, hot spot at the tip.
// Hand: index finger up, top-left 18 by 22, hot spot at the fingertip.
// I-beam: 11 wide with serifs, rows 1 to 27, hot spot in the middle.
const char* const Cursor::kArrowPicture[] = {
    "    32    32        3            1",
    "X c #000000",
    ". c #ffffff",
    "  c None",
    "X                               ",
    "XX                              ",
    "X.X                             ",
    "X..X                            ",
    "X...X                           ",
    "X....X                          ",
    "X.....X                         ",
    "X......X                        ",
    "X.......X                       ",
    "X........X                      ",
    "X.........X                     ",
    "X..........X                    ",
    "X......XXXXX                    ",
    "X...X..X                        ",
    "X..XX..X                        ",
    "X.X  X..X                       ",
    "XX   X..X                       ",
    "X     X..X                      ",
    "      X..X                      ",
    "       X..X                     ",
    "        XX                      ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "0,0",
};

const char* const Cursor::kHandPicture[] = {
    "    32    32        3            1",
    "X c #000000",
    ". c #ffffff",
    "  c None",
    "      XX                        ",
    "     X..X                       ",
    "     X..X                       ",
    "     X..X                       ",
    "     X..X                       ",
    "     X..XXX                     ",
    "     X..X..XXX                  ",
    "     X..X..X..XX                ",
    "     X..X..X..X.X               ",
    "XXX  X..X..X..X..X              ",
    "X..X X...........X              ",
    "X...XX...........X              ",
    " X...X...........X              ",
    "  X..............X              ",
    "  X..............X              ",
    "   X.............X              ",
    "   X............X               ",
    "    X...........X               ",
    "    X..........X                ",
    "     X.........X                ",
    "     X.........X                ",
    "     XXXXXXXXXXX                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "6,0",
};

// The hot spot 6,14 is on the black stem in column 6, halfway between rows 1 and 27.
const char* const Cursor::kIBeamPicture[] = {
    "    32    32        3            1",
    "X c #000000",
    ". c #ffffff",
    "  c None",
    "                                ",
    " XXXXX XXXXX                    ",
    " .....X.....                    ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    " .....X.....                    ",
    " XXXXX XXXXX                    ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "6,14",
};

namespace {

// These fix the order of a picture's strings: the header at 0, colours at 1 to 3, pixel rows at 4
// to 35 and the hot spot at 1 + 3 + 32 = 36. MakeCursor cannot check the array's length, so a
// picture with a valid header must have all 37 entries.
const int kPictureSide = 32;
const int kColourLines = 3;

enum PixelKind { kTransparent, kBlack, kWhite };

}  // namespace

DriverCursor* Cursor::MakeCursor(const char* const* picture) {
  if (!picture || !picture[0]) return nullptr;
  int width = 0, height = 0, colours = 0, perPixel = 0;
  // The header must read 32, 32, 3, 1, since the buffers and loops below are sized for exactly
  // that; the spaces between the numbers do not matter.
  if (std::sscanf(picture[0], "%d %d %d %d", &width, &height, &colours, &perPixel) != 4 ||
      width != kPictureSide || height != kPictureSide || colours != kColourLines ||
      perPixel != 1)
    return nullptr;
  // One entry for each value of an unsigned char, so a pixel character can index it without a
  // range check. Characters that no colour line names stay transparent.
  PixelKind kinds[256];
  for (PixelKind& kind : kinds) kind = kTransparent;
  for (int i = 1; i <= kColourLines; ++i) {
    const char* line = picture[i];
    // The length is checked first because the next step skips four characters: "X c #000000"
    // leaves "#000000" and "  c None" leaves "None".
    if (!line || std::strlen(line) < 4) return nullptr;
    const char* value = line + 4;  // after "<char> c "
    // Plain char may be signed, and a character above 127 would then give a negative index.
    unsigned char key = static_cast<unsigned char>(line[0]);
    // Just these two spellings are recognised, in lower case. "None" or another colour leaves the
    // key transparent instead of rejecting the picture.
    if (std::strcmp(value, "#000000") == 0) {
      kinds[key] = kBlack;
    } else if (std::strcmp(value, "#ffffff") == 0) {
      kinds[key] = kWhite;
    }
  }
  // One bit per pixel, 32 * 32 / 8 = 128 bytes each. Both start at zero, which is a fully
  // transparent cursor, so the loop needs to set bits only for black and white.
  uint8_t data[kPictureSide * kPictureSide / 8] = {};
  uint8_t mask[kPictureSide * kPictureSide / 8] = {};
  for (int row = 0; row < kPictureSide; ++row) {
    const char* line = picture[1 + kColourLines + row];
    // A short row would be read past its end, so it rejects the picture; characters after the 32nd
    // are ignored.
    if (!line || std::strlen(line) < static_cast<size_t>(kPictureSide)) return nullptr;
    for (int column = 0; column < kPictureSide; ++column) {
      // A row takes four bytes. Row 2, column 9 is byte 2 * 32 / 8 + 9 / 8 = 9, with bit 0x80 >> 1
      // = 0x40.
      int byte = row * kPictureSide / 8 + column / 8;
      uint8_t bit = static_cast<uint8_t>(0x80 >> (column % 8));  // leftmost pixel highest
      switch (kinds[static_cast<unsigned char>(line[column])]) {
        // Black sets both planes and white the mask alone; a transparent pixel sets neither.
        case kBlack: data[byte] |= bit; mask[byte] |= bit; break;
        case kWhite: mask[byte] |= bit; break;
        case kTransparent: break;
      }
    }
  }
  int hotX = 0, hotY = 0;
  const char* hotSpot = picture[1 + kColourLines + kPictureSide];
  // Both numbers are required, but they are not checked against the picture's size.
  if (!hotSpot || std::sscanf(hotSpot, "%d,%d", &hotX, &hotY) != 2) return nullptr;
  return PlatformDriver::CreateCursor(data, mask, kPictureSide, kPictureSide, hotX, hotY);
}

Cursor::Cursor() : Control(kTypeCursor) {
  // A failed picture leaves its pointer null without affecting the other two, and the element
  // stays usable.
  arrow_ = MakeCursor(kArrowPicture);
  hand_ = MakeCursor(kHandPicture);
  ibeam_ = MakeCursor(kIBeamPicture);
}

// The three cursor pointers are left out on purpose of ownership: they keep their null defaults,
// so two destructors cannot free the same cursor. Texture pointers in the shapes are copied, not
// the textures.
Cursor::Cursor(const Cursor& other)
    : Control(other), shapes_(other.shapes_), currentShape_(other.currentShape_) {}

Cursor& Cursor::operator=(const Cursor& other) {
  if (this != &other) {
    // This element keeps the system cursors it already has, for the same reason as in the copy
    // constructor.
    Control::operator=(other);
    shapes_ = other.shapes_;
    currentShape_ = other.currentShape_;
  }
  return *this;
}

Cursor::~Cursor() {
  // Shape textures are not released here, as the element does not own them.
  PlatformDriver::FreeCursor(arrow_);
  PlatformDriver::FreeCursor(hand_);
  PlatformDriver::FreeCursor(ibeam_);
}

DriverCursor* Cursor::GetSystemCursor(const char* name) const {
  // The match is exact, so "Hand" gives the arrow. The null test comes first because strcmp must
  // not be given a null pointer.
  if (name && std::strcmp(name, "hand") == 0) return hand_;
  if (name && std::strcmp(name, "ibeam") == 0) return ibeam_;
  return arrow_;
}

void Cursor::SetSystemCursor(const char* name) {
  // When the chosen cursor is null the platform keeps the one it is showing.
  if (DriverCursor* cursor = GetSystemCursor(name)) PlatformDriver::SetCursor(cursor);
}

void Cursor::AddShape(const std::string& name, Texture* texture, const Point& hotSpot) {
  // Names are not compared, so a repeated name adds a second record. Growing the vector can move
  // the records, which invalidates a pointer obtained earlier from CurrentShape.
  shapes_.push_back(Shape{name, texture, hotSpot});
}

std::string Cursor::GetShapeName(int index) const {
  // The range is tested while the index is still signed; -1 cast to size_t would become a huge
  // position.
  if (index < 0 || index >= GetShapeCount()) return std::string();
  return shapes_[static_cast<size_t>(index)].name;
}

Texture* Cursor::GetShapeTexture(int index) const {
  if (index < 0 || index >= GetShapeCount()) return nullptr;
  return shapes_[static_cast<size_t>(index)].texture;
}

const Cursor::Shape* Cursor::CurrentShape() const {
  // The initial value -1 means no shape and gives null here.
  if (currentShape_ < 0 || currentShape_ >= GetShapeCount()) return nullptr;
  return &shapes_[static_cast<size_t>(currentShape_)];
}

Point Cursor::GetMousePosition() const {
  int x = 0, y = 0;
  PlatformDriver::GetMouseState(&x, &y);
  return Point(x, y);
}

void Cursor::Update(float) {
  Point position = GetMousePosition();
  if (const Shape* shape = CurrentShape()) {
    // With the pointer at 100,50 and a hot spot of 6,0, the element goes to 94,50, which puts the
    // hot spot on the pointer. Without a shape, the top-left corner follows the pointer.
    position.x -= shape->hotSpot.x;
    position.y -= shape->hotSpot.y;
  }
  Rect bounds;
  GetBounds(bounds, false);
  if (position.x != bounds.x || position.y != bounds.y) SetPosition(position.x, position.y);
  // The bounds were read before SetPosition, so the area queued here is the one the element is
  // leaving. It is queued even when the pointer has not moved.
  InvalidateRegion(Region(bounds));
}

void Cursor::Draw(Canvas* canvas) {
  const Shape* shape = CurrentShape();
  if (!canvas || !shape || !shape->texture) return;
  canvas->PushClip();
  // Replaces the clip instead of intersecting it, so the shape is not cut at the element's bounds.
  // The surrounding push and pop are needed to give the caller its own clip back.
  canvas->SetClip(0, 0, 800, 600);
  canvas->DrawTexture(shape->texture, 0, 0, shape->texture->GetWidth(),
                      shape->texture->GetHeight(), bounds_.x, bounds_.y);
  canvas->PopClip();
}
