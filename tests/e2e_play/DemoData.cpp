/*
 * Turns the demo data's files into what the play test compares the screen with: decoded pictures,
 * object rectangles with click points, dialog frames with button centres, and a scene's id sets.
 * Layout files are read by line patterns, dialog documents by regular expressions and a count of
 * container depth. The two layout loaders build a local result and copy it to *out only at the
 * end, so a failure leaves *out untouched and puts the reason in *error. No state is kept between
 * calls.
 */
#include "DemoData.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>

#include "tests/support/ProgramFiles.h"

namespace {


// The value of one attribute in an element's text, empty when missing.
std::string Attribute(const std::string& element, const char* name) {
  // The leading \s makes the name match whole: asking for "x" does not find the tail of "max=".
  // The value comes back as written, with XML entities left undecoded.
  std::regex pattern(std::string("\\s") + name + "=\"([^\"]*)\"");
  std::smatch m;
  return std::regex_search(element, m, pattern) ? m[1].str() : std::string();
}

std::vector<std::string> Elements(const std::string& text, const char* tag) {
  std::vector<std::string> found;
  // Only start tags match, and the \s after the name keeps longer tag names out. The match ends at
  // the first >, so an attribute value must not hold one raw.
  std::regex pattern(std::string("<") + tag + "\\s[^>]*>");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
       it != std::sregex_iterator(); ++it) {
    found.push_back(it->str());
  }
  return found;
}

}  // namespace

Picture LoadDemoPicture(const std::string& name) {
  Picture picture;
  std::string path = std::string(QV_DEMO_LIBRARY_DIR) + "/" + name;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return picture;
  // Describes 0xAARRGGBB, the pixel layout Picture promises. The fields not set here stay zero,
  // which suits the loss counts: an 8-bit channel drops no bits.
  SDL_PixelFormat format{};
  format.BitsPerPixel = 32;
  format.BytesPerPixel = 4;
  format.Rmask = 0x00FF0000;
  format.Gmask = 0x0000FF00;
  format.Bmask = 0x000000FF;
  format.Amask = 0xFF000000;
  format.Rshift = 16;
  format.Gshift = 8;
  format.Bshift = 0;
  format.Ashift = 24;
  format.alpha = 255;
  // The conversion makes a second surface, so both need freeing: loaded before the null check,
  // argb after the copy.
  SDL_Surface* argb = SDL_ConvertSurface(loaded, &format, SDL_SWSURFACE);
  SDL_FreeSurface(loaded);
  if (!argb) return picture;
  picture.width = argb->w;
  picture.height = argb->h;
  picture.pixels.resize(size_t(argb->w) * argb->h);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    // Rows lie pitch bytes apart, which may be more than width times 4, so the address is computed
    // in bytes and the rows are copied one by one.
    const uint32_t* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    std::copy(row, row + argb->w, picture.pixels.begin() + size_t(y) * argb->w);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return picture;
}

const SceneObject* SceneLayout::Find(const std::string& id) const {
  // The first match wins. The pointer goes into objects, so it is good only while that vector
  // lives unchanged.
  for (const SceneObject& o : objects) {
    if (o.id == id) return &o;
  }
  return nullptr;
}

// The layout file the scene generator writes beside the scene: the
// background, the key and every object with its rectangle and a click
// point opaque in it and in nothing else.
bool LoadSceneLayout(const std::string& scene, SceneLayout* out, std::string* error) {
  std::string path = std::string(QV_DEMO_LAYOUT_DIR) + "/scene_" + scene + ".layout";
  std::string text = ReadText(path);
  if (text.empty()) {
    *error = "cannot read " + path;
    return false;
  }
  SceneLayout layout;
  layout.name = scene;
  layout.background = "scene_" + scene + "_bg.jpg";
  size_t start = 0;
  bool haveBackground = false;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // After a last line without a newline, start ends up one past the text's size, which ends the
    // loop.
    start = end + 1;
    char id[128];
    int set, x, y, w, h, cx, cy;
    // A line counts only when sscanf fills every field of one of the three forms; the background's
    // w and h are read for that count but not kept. Other lines, such as the "set" lines
    // LoadSceneSets reads, are passed over.
    if (std::sscanf(line.c_str(), "background %d %d %d %d", &x, &y, &w, &h) == 4) {
      layout.backgroundX = x;
      layout.backgroundY = y;
      haveBackground = true;
    } else if (std::sscanf(line.c_str(), "key %d %d %d %d %d %d", &x, &y, &w, &h, &cx, &cy) == 6) {
      layout.keyX = x;
      layout.keyY = y;
      layout.keyW = w;
      layout.keyH = h;
      layout.keyClickX = cx;
      layout.keyClickY = cy;
    } else if (std::sscanf(line.c_str(), "object %127s %d %d %d %d %d %d %d", id, &set, &x, &y, &w,
                           &h, &cx, &cy) == 8) {
      // The set number is parsed but not stored, since the grouping comes from LoadSceneSets. The
      // 127 in the pattern leaves room in id for the terminating zero.
      SceneObject o;
      o.id = id;
      o.x = x;
      o.y = y;
      o.w = w;
      o.h = h;
      o.clickX = cx;
      o.clickY = cy;
      layout.objects.push_back(o);
    }
  }
  if (!haveBackground || layout.objects.empty()) {
    *error = "no background or no objects in " + path;
    return false;
  }
  // Empty scenery: a background point far from every object and the key.
  for (int y = 40; y < 560 && layout.emptyX < 0; y += 10) {
    // Both loops test emptyX, so the first clear point, topmost and then leftmost, ends the
    // search. When no point is clear, emptyX stays -1 and the call still succeeds.
    for (int x = layout.backgroundX + 40; x < 760 && layout.emptyX < 0; x += 10) {
      bool clear = true;
      for (const SceneObject& o : layout.objects) {
        // The rectangle grows by 40 on every side: an object at x 200 with w 50 rules out x from
        // 160 to 289. The play test compares a 40 by 40 square around the point, which this margin
        // keeps clear of objects.
        if (x >= o.x - 40 && y >= o.y - 40 && x < o.x + o.w + 40 && y < o.y + o.h + 40) clear = false;
      }
      if (x >= layout.keyX - 40 && y >= layout.keyY - 40 && x < layout.keyX + layout.keyW + 40 &&
          y < layout.keyY + layout.keyH + 40) {
        clear = false;
      }
      if (clear) {
        layout.emptyX = x;
        layout.emptyY = y;
      }
    }
  }
  *out = layout;
  return true;
}

bool DialogLayout::Button(int value, int* cx, int* cy) const {
  // On a miss *cx and *cy are not written, so the caller must look at the result first.
  for (const auto& b : buttons) {
    if (b.first == value) {
      *cx = b.second.first;
      *cy = b.second.second;
      return true;
    }
  }
  return false;
}

namespace {

// Where the game centres each dialog's overlay: the area and whether the
// frame is made 4:3; "not moved" dialogs keep their document place.
struct Placement {
  bool moved;
  int x, y, w, h;
  bool fit;
};

// The lists share no number, so the order of the tests does not matter. A number in none of them,
// such as 38, is not moved.
Placement PlacementOf(int n) {
  auto in = [n](std::initializer_list<int> list) {
    for (int v : list) {
      if (v == n) return true;
    }
    return false;
  };
  if (in({0, 5, 6, 7, 8, 33, 34, 35})) return {true, 0, 0, 800, 536, true};
  if (in({1, 2, 3, 9, 10, 11, 12, 13})) return {true, 0, 0, 800, 600, true};
  if (n == 15) return {true, 0, 0, 800, 537, true};
  if (in({22, 23, 24, 25, 28, 52, 63, 64, 65, 66})) return {true, 150, 0, 650, 600, true};
  if (in({20, 32, 40, 41, 42, 43, 46, 47, 50, 51, 53, 54, 55, 56, 57, 60, 62})) {
    return {true, 150, 0, 650, 600, false};
  }
  if (in({48, 49})) return {true, 0, 0, 800, 600, false};
  return {false, 0, 0, 0, 0, false};
}

int IntAttribute(const std::string& element, const char* name) {
  // A missing attribute gives an empty text, which atoi turns into 0.
  return std::atoi(Attribute(element, name).c_str());
}

}  // namespace

bool LoadDialogLayout(int number, DialogLayout* out, std::string* error) {
  char file[64];
  std::snprintf(file, sizeof file, "/envs/dialogs/%02d.xml", number);
  std::string path = std::string(QV_DEMO_SOURCE_DIR) + file;
  std::string text = ReadText(path);
  std::vector<std::string> dialogs = Elements(text, "qvx:leavedialog");
  if (dialogs.empty()) {
    *error = "no dialog in " + path;
    return false;
  }
  // When the document has several such elements, the last one names the overlay.
  std::string overlay = Attribute(dialogs.back(), "overlay");
  size_t at = text.find("id=\"" + overlay + "\"");
  // The id is found inside its tag, so the search goes back to the < that opens it.
  size_t open = at == std::string::npos ? at : text.rfind('<', at);
  // The overlay's own closing tag: nested containers close before it.
  size_t close = std::string::npos;
  if (open != std::string::npos) {
    int depth = 0;
    // Counts unprefixed container tags from the overlay on. An outer tag, a self-closed one, an
    // inner pair and the outer end give depths 1, 1, 2, 1, 0, and the end tag that reaches 0
    // closes the overlay.
    for (size_t p = open; (p = text.find("container", p)) != std::string::npos; p += 9) {
      if (p > 0 && text[p - 1] == '<' && text[p + 9] != '/' ) {
        size_t end = text.find('>', p);
        if (end != std::string::npos && text[end - 1] != '/') ++depth;
      } else if (p > 1 && text.compare(p - 2, 2, "</") == 0 && --depth == 0) {
        close = p - 2;
        break;
      }
    }
  }
  if (close == std::string::npos) {
    *error = "no overlay " + overlay + " in " + path;
    return false;
  }
  std::string container = text.substr(open, close - open);
  std::string head = container.substr(0, container.find('>') + 1);
  // The overlay's direct children only: nested containers are skipped.
  std::vector<std::string> children;
  {
    std::regex tag("<(/?)([a-zA-Z:]+)[^>]*?(/?)>");
    int depth = 0;
    for (auto it = std::sregex_iterator(container.begin() + long(head.size()), container.end(), tag);
         it != std::sregex_iterator(); ++it) {
      bool closing = (*it)[1].length() > 0, selfClosing = (*it)[3].length() > 0;
      if (closing) {
        --depth;
        continue;
      }
      // A child is listed before depth grows, so a nested container is listed itself but its
      // contents are not. The loop over children below then ignores it by its tag name.
      if (depth == 0) children.push_back(it->str());
      if (!selfClosing) ++depth;
    }
  }
  DialogLayout layout;
  layout.number = number;
  int ox = IntAttribute(head, "x"), oy = IntAttribute(head, "y");
  int ow = IntAttribute(head, "w"), oh = IntAttribute(head, "h");
  Placement place = PlacementOf(number);
  if (place.moved) {
    // An overlay 400 by 300 in the area 150, 0, 650, 600 lands at 150 + 250 / 2 = 275 and 0 + 300
    // / 2 = 150.
    ox = place.x + (place.w - ow) / 2;
    oy = place.y + (place.h - oh) / 2;
  }
  // How far the buttons shift when the frame is made 4:3. The image sets it, so it applies to
  // buttons that come after the image in the document.
  int dx = 0, dy = 0;
  bool haveImage = false;
  for (const std::string& child : children) {
    int x = IntAttribute(child, "x"), y = IntAttribute(child, "y");
    int w = IntAttribute(child, "w"), h = IntAttribute(child, "h");
    if (child.compare(0, 14, "<qvx:dialogimg") == 0 && !haveImage) {
      haveImage = true;
      if (place.fit) {
        // Only the short side grows: 400 by 400 becomes 533 wide with dx 66, and 800 by 300
        // becomes 600 high with dy 150. The frame keeps its corner; the buttons move to stay
        // centred in it.
        float r = float(w) / float(h);
        const float kRatio = 1.3333334f;
        if (r < kRatio) {
          dx = int((float(h) * kRatio - float(w)) * 0.5f);
          w = int(float(h) * kRatio);
        } else if (r > kRatio) {
          dy = int((float(w) * 0.75f - float(h)) * 0.5f);
          h = int(float(w) * 0.75f);
        }
      }
      layout.x = ox + x;
      layout.y = oy + y;
      layout.w = w;
      layout.h = h;
      continue;
    }
    if (child.compare(0, 14, "<qvx:allbutton") == 0) {
      layout.buttons.push_back({IntAttribute(child, "value"),
                                {ox + x + dx + w / 2, oy + y + dy + h / 2}});
    }
  }
  if (!haveImage) {
    *error = "no dialog image in " + path;
    return false;
  }
  *out = layout;
  return true;
}

std::vector<std::vector<std::string>> LoadSceneSets(const std::string& scene) {
  std::vector<std::vector<std::string>> sets;
  std::string text =
      ReadText(std::string(QV_DEMO_LAYOUT_DIR) + "/scene_" + scene + ".layout");
  // The match stops before the line's newline, leaving it to begin the next match, so set lines
  // may follow each other directly.
  std::regex line("(^|\n)set \\d+ \\S+ ([^\n]+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), line);
       it != std::sregex_iterator(); ++it) {
    std::string list = (*it)[2].str();
    std::vector<std::string> ids;
    size_t from = 0;
    // Splits at commas and drops empty parts: "a,,b" gives a and b. The last id has no comma, so
    // the list's end stands in for one.
    while (from <= list.size()) {
      size_t comma = list.find(',', from);
      if (comma == std::string::npos) comma = list.size();
      if (comma > from) ids.push_back(list.substr(from, comma - from));
      from = comma + 1;
    }
    sets.push_back(ids);
  }
  // A visit lists ten sets: the first ten of the playlist.
  if (sets.size() > 10) sets.resize(10);
  return sets;
}
