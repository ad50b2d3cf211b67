/*
 * Draws a demo text off-screen into a Picture that the play test can look for in a capture.
 * DemoFont finds the font element in the joined demo documents, follows it to its texture and
 * copies that picture into a surface. Opaque then runs the caller's drawing on a black and a white
 * ground and keeps the pixels that agree. The joined documents are read once and kept, while fonts
 * and surfaces are made anew for each drawing. DemoString stands apart and looks a key up in the
 * string tables.
 */
#include "DemoText.h"

#include <dirent.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <vector>

#include "driver/PlatformDriver.h"
#include "framework/controls/Label.h"
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"
#include "framework/render/Texture.h"
#include "framework/xui/ValueParsers.h"
#include "tests/support/ProgramFiles.h"

namespace {

const int kWidth = 800, kHeight = 600;
// Red is the lowest byte here, while Picture has blue there, so pixels need converting in both
// directions.
const uint32_t kR = 0x000000FF, kG = 0x0000FF00, kB = 0x00FF0000, kA = 0xFF000000;

std::vector<std::string> FilesIn(const std::string& folder, const std::string& ending) {
  std::vector<std::string> files;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      if (name.size() > ending.size() &&
          name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
        files.push_back(folder + "/" + name);
      }
    }
    closedir(dir);
  }
  // readdir gives no fixed order; sorting makes the first match the same on every machine. A
  // folder that cannot be opened gives an empty list.
  std::sort(files.begin(), files.end());
  return files;
}

// Every document source of the demo data, joined.
const std::string& DemoSources() {
  // Built on the first call only. ElementById takes the first match, so the order of folders and
  // endings decides between elements with the same id.
  static const std::string text = [] {
    std::string all;
    std::string demo = QV_DEMO_SOURCE_DIR;
    for (const std::string& folder : {demo + "/envs", demo + "/envs/dialogs", demo + "/documents"}) {
      for (const char* ending : {".xml", ".xui"}) {
        for (const std::string& file : FilesIn(folder, ending)) all += ReadText(file) + "\n";
      }
    }
    return all;
  }();
  return text;
}

std::string Unescape(std::string text) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
  // The ampersand comes last, so an escaped ampersand followed by "lt;" ends as the entity's text
  // and not as <. Moving past each replacement keeps its result from being decoded again.
  for (const auto& entity : kEntities) {
    for (size_t at = 0; (at = text.find(entity.first, at)) != std::string::npos;) {
      text.replace(at, std::string(entity.first).size(), entity.second);
      at += std::string(entity.second).size();
    }
  }
  return text;
}

// The element with this tag and id in the demo sources; empty when none.
std::string ElementById(const char* tag, const std::string& id) {
  // The id must be the tag's first attribute, and it goes into the pattern as it is, so it should
  // hold no regex characters.
  std::regex pattern(std::string("<") + tag + "\\s+id=\"" + id + "\"[^>]*>");
  std::smatch m;
  const std::string& text = DemoSources();
  return std::regex_search(text, m, pattern) ? m.str() : std::string();
}

std::string Attr(const std::string& element, const char* name) {
  std::regex pattern(std::string("\\s") + name + "=\"([^\"]*)\"");
  std::smatch m;
  return std::regex_search(element, m, pattern) ? Unescape(m[1].str()) : std::string();
}

DriverSurface* NewSurface(int width, int height) {
  return PlatformDriver::CreateSurface(width, height, 32, kR, kG, kB, kA);
}

// There is no bounds check: x and y must lie inside the surface.
void Put(DriverSurface* s, int x, int y, uint32_t rgba) {
  uint8_t* row = static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch;
  uint32_t* p = reinterpret_cast<uint32_t*>(row) + x;
  *p = rgba;
}

// A font of the demo documents with its strip; false when not found.
struct DemoFont {
  // Load hands the font the address of this member, so a loaded DemoFont should stay where it is.
  // Declared first, the strip is destroyed after the font.
  Texture strip;
  Font font;
  bool Load(const std::string& id) {
    std::string element = ElementById("font", id);
    if (element.empty()) return false;
    std::string texture = ElementById("texture", Attr(element, "tex"));
    Picture picture = LoadDemoPicture(Attr(texture, "uri"));
    if (picture.empty()) return false;
    strip.SetSurface(NewSurface(picture.width, picture.height));
    if (!strip.GetSurface()) return false;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        uint32_t argb = picture.At(x, y);
        // Swaps red and blue and keeps green and alpha: 0xFF112233 becomes 0xFF332211.
        uint32_t rgba = (argb >> 16 & 0xFF) | (argb & 0xFF00) | (argb & 0xFF) << 16 | (argb & kA);
        Put(strip.GetSurface(), x, y, rgba);
      }
    }
    // As the document reader sets a font: the strip first.
    font.SetTexture(&strip);
    font.SetBaseline(std::atoi(Attr(element, "baseline").c_str()));
    std::string spacing = Attr(element, "spacing");
    font.SetSpacing(spacing.empty() ? 1.0f : float(std::atof(spacing.c_str())));
    std::string space = Attr(element, "spacewidth");
    // Without the attribute the font keeps its own space width, whereas a missing spacing is set
    // to 1.
    if (!space.empty()) font.SetSpaceWidth(std::atoi(space.c_str()));
    font.SetCharacterSet(Attr(element, "characterset").c_str());
    return true;
  }
};

// Draws twice, on black and on white: a pixel the same in both is covered
// fully by a glyph; the others are left clear.
template <typename DrawFn>
Picture Opaque(DrawFn draw) {
  Picture out;
  Texture black, white;
  black.SetSurface(NewSurface(kWidth, kHeight));
  white.SetSurface(NewSurface(kWidth, kHeight));
  if (!black.GetSurface() || !white.GetSurface()) return out;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      Put(black.GetSurface(), x, y, kA);
      Put(white.GetSurface(), x, y, 0xFFFFFFFFu);
    }
  }
  PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);
  // draw runs once for each ground and must draw the same both times, or equal pixels would prove
  // nothing.
  for (Texture* target : {&black, &white}) {
    Canvas canvas(target);
    canvas.SetClip(0, 0, kWidth, kHeight);
    draw(canvas);
  }
  PlatformDriver::DisableStates(kStateTextured | kStateUnscaled);
  out.width = kWidth;
  out.height = kHeight;
  // Everything starts clear, so a text that leaves no mark still gives a non-empty picture. An
  // empty one means that a surface could not be made.
  out.pixels.assign(size_t(kWidth) * kHeight, 0);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      uint32_t on[2];
      int i = 0;
      for (Texture* t : {&black, &white}) {
        // Packed as 0xRRGGBB, the order Picture uses, so no swap is needed on the way out.
        on[i++] = uint32_t(t->GetPixelComponent(x, y, 0)) << 16 |
                  uint32_t(t->GetPixelComponent(x, y, 1)) << 8 | t->GetPixelComponent(x, y, 2);
      }
      // A grey of 200 at half cover comes out near 100 on black and 227 on white and is dropped;
      // at full cover it is 200 on both and is kept.
      if (on[0] == on[1]) out.pixels[size_t(y) * kWidth + x] = kA | on[0];
    }
  }
  return out;
}

}  // namespace

std::string DemoString(const std::string& key) {
  std::string demo = QV_DEMO_SOURCE_DIR;
  std::vector<std::string> files = {demo + "/text/strings.txt"};
  for (const std::string& file : FilesIn(demo + "/text/strings.d", ".txt")) files.push_back(file);
  // Anchored at a line's start and followed by the equals sign, a key does not match inside a
  // longer one. The main table is searched before the sorted extra files, and the first hit wins.
  std::regex line("(^|\n)" + key + "\\s*=\\s*\"([^\"\n]*)\"");
  for (const std::string& file : files) {
    std::string text = ReadText(file);
    std::smatch m;
    if (std::regex_search(text, m, line)) return m[2].str();
  }
  return std::string();
}

Picture DrawDemoLabel(const std::string& font, const std::string& text, int x, int y, int w, int h,
                      const std::string& halign, const std::string& valign) {
  DemoFont demo;
  if (!demo.Load(font)) return Picture();
  // Capturing by reference works because Opaque calls this before it returns, while the font is
  // still alive.
  return Opaque([&](Canvas& canvas) {
    Label label;
    label.SetFont(&demo.font);
    label.SetCaption(text);
    label.SetHAlign(ParseHAlign(halign.c_str()));
    label.SetVAlign(ParseVAlign(valign.c_str()));
    label.SetBounds(x, y, w, h, true);
    label.Draw(&canvas);
  });
}

Picture DrawDemoText(const std::string& font, const std::string& text, int x, int y, int align) {
  DemoFont demo;
  if (!demo.Load(font)) return Picture();
  return Opaque([&](Canvas& canvas) {
    canvas.SetFont(&demo.font);
    canvas.SetTextAlign(align);
    // Full alpha matters here: a fainter text would let the ground through, and the two drawings
    // would differ even inside the glyphs.
    canvas.SetTextAlpha(255);
    canvas.DrawTextLines(text.c_str(), x, y);
  });
}
