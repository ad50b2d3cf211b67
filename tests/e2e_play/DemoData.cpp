#include "DemoData.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>

namespace {

std::string ReadWhole(const std::string& path) {
  FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return std::string();
  std::string text;
  char block[4096];
  size_t got;
  while ((got = std::fread(block, 1, sizeof block, in)) > 0) text.append(block, got);
  std::fclose(in);
  return text;
}

// The value of one attribute in an element's text, empty when missing.
std::string Attribute(const std::string& element, const char* name) {
  std::regex pattern(std::string("\\s") + name + "=\"([^\"]*)\"");
  std::smatch m;
  return std::regex_search(element, m, pattern) ? m[1].str() : std::string();
}

std::vector<std::string> Elements(const std::string& text, const char* tag) {
  std::vector<std::string> found;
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
  SDL_Surface* argb = SDL_ConvertSurface(loaded, &format, SDL_SWSURFACE);
  SDL_FreeSurface(loaded);
  if (!argb) return picture;
  picture.width = argb->w;
  picture.height = argb->h;
  picture.pixels.resize(size_t(argb->w) * argb->h);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    const uint32_t* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    std::copy(row, row + argb->w, picture.pixels.begin() + size_t(y) * argb->w);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return picture;
}

int ColourDistance(uint32_t a, uint32_t b) {
  int d = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  }
  return d;
}

const SceneObject* SceneLayout::Find(const std::string& id) const {
  for (const SceneObject& o : objects) {
    if (o.id == id) return &o;
  }
  return nullptr;
}

bool LoadSceneLayout(const std::string& scene, SceneLayout* out, std::string* error) {
  std::string path = std::string(QV_DEMO_SOURCE_DIR) + "/documents/scene_" + scene + ".qvl";
  std::string text = ReadWhole(path);
  if (text.empty()) {
    *error = "cannot read " + path;
    return false;
  }
  SceneLayout layout;
  layout.name = scene;
  std::map<std::string, std::string> textures;
  for (const std::string& t : Elements(text, "texture")) {
    textures[Attribute(t, "id")] = Attribute(t, "uri");
  }
  std::vector<std::pair<SceneObject, Picture>> pictures;
  size_t objectsAt = text.find("<qvx:eyespyobjects");
  std::vector<std::string> images = Elements(text.substr(objectsAt), "image");
  if (objectsAt == std::string::npos || images.empty()) {
    *error = "no background in " + path;
    return false;
  }
  layout.background = textures[Attribute(images[0], "tex")];
  layout.backgroundX = std::atoi(Attribute(images[0], "x").c_str());
  layout.backgroundY = std::atoi(Attribute(images[0], "y").c_str());
  for (const std::string& e : Elements(text, "qvx:eyespyimage")) {
    SceneObject o;
    o.id = Attribute(e, "id");
    o.x = std::atoi(Attribute(e, "x").c_str());
    o.y = std::atoi(Attribute(e, "y").c_str());
    Picture p = LoadDemoPicture(textures[Attribute(e, "tex")]);
    if (p.empty()) {
      *error = "cannot read the picture of " + o.id;
      return false;
    }
    o.w = p.width;
    o.h = p.height;
    pictures.emplace_back(o, p);
  }
  std::vector<std::string> keys = Elements(text, "qvx:key");
  if (!keys.empty()) {
    Picture p = LoadDemoPicture(textures[Attribute(keys[0], "tex")]);
    layout.keyX = std::atoi(Attribute(keys[0], "x").c_str());
    layout.keyY = std::atoi(Attribute(keys[0], "y").c_str());
    layout.keyW = p.width;
    layout.keyH = p.height;
  }
  auto opaqueIn = [&](size_t i, int x, int y) {
    const SceneObject& o = pictures[i].first;
    if (x < o.x || y < o.y || x >= o.x + o.w || y >= o.y + o.h) return false;
    return pictures[i].second.Alpha(x - o.x, y - o.y) > 200;
  };
  auto coveredByOther = [&](size_t i, int x, int y) {
    for (size_t j = 0; j < pictures.size(); ++j) {
      const SceneObject& o = pictures[j].first;
      if (j != i && x >= o.x - 2 && y >= o.y - 2 && x < o.x + o.w + 2 && y < o.y + o.h + 2) {
        return true;
      }
    }
    return x >= layout.keyX - 2 && y >= layout.keyY - 2 && x < layout.keyX + layout.keyW + 2 &&
           y < layout.keyY + layout.keyH + 2;
  };
  // The click point: the opaque pixel with the most opaque neighbours,
  // nearest the middle, outside every other object's rectangle.
  for (size_t i = 0; i < pictures.size(); ++i) {
    SceneObject o = pictures[i].first;
    int best = -1;
    long bestDistance = 0;
    for (int y = o.y; y < o.y + o.h; ++y) {
      for (int x = o.x; x < o.x + o.w; ++x) {
        if (x >= 800 || y >= 600 || coveredByOther(i, x, y)) continue;
        int solid = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) solid += opaqueIn(i, x + dx, y + dy) ? 1 : 0;
        }
        if (solid < 9) continue;
        long distance = long(x - (o.x + o.w / 2)) * (x - (o.x + o.w / 2)) +
                        long(y - (o.y + o.h / 2)) * (y - (o.y + o.h / 2));
        if (best < 0 || distance < bestDistance) {
          best = 1;
          bestDistance = distance;
          o.clickX = x;
          o.clickY = y;
        }
      }
    }
    if (best < 0) {
      *error = "no point finds " + o.id + " alone";
      return false;
    }
    layout.objects.push_back(o);
  }
  // Empty scenery: a background point far from every object and the key.
  for (int y = 40; y < 560 && layout.emptyX < 0; y += 10) {
    for (int x = layout.backgroundX + 40; x < 760 && layout.emptyX < 0; x += 10) {
      bool clear = true;
      for (const SceneObject& o : layout.objects) {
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
  return std::atoi(Attribute(element, name).c_str());
}

}  // namespace

bool LoadDialogLayout(int number, DialogLayout* out, std::string* error) {
  char file[64];
  std::snprintf(file, sizeof file, "/envs/dialogs/%02d.xml", number);
  std::string path = std::string(QV_DEMO_SOURCE_DIR) + file;
  std::string text = ReadWhole(path);
  std::vector<std::string> dialogs = Elements(text, "qvx:leavedialog");
  if (dialogs.empty()) {
    *error = "no dialog in " + path;
    return false;
  }
  std::string overlay = Attribute(dialogs.back(), "overlay");
  size_t at = text.find("id=\"" + overlay + "\"");
  size_t open = at == std::string::npos ? at : text.rfind('<', at);
  size_t close = open == std::string::npos ? open : text.find("</container>", open);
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
    ox = place.x + (place.w - ow) / 2;
    oy = place.y + (place.h - oh) / 2;
  }
  int dx = 0, dy = 0;
  bool haveImage = false;
  for (const std::string& child : children) {
    int x = IntAttribute(child, "x"), y = IntAttribute(child, "y");
    int w = IntAttribute(child, "w"), h = IntAttribute(child, "h");
    if (child.compare(0, 14, "<qvx:dialogimg") == 0 && !haveImage) {
      haveImage = true;
      if (place.fit) {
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
      ReadWhole(std::string(QV_DEMO_SOURCE_DIR) + "/documents/scene_" + scene + ".qvl");
  for (const std::string& e : Elements(text, "qvx:eyespyset")) {
    std::vector<std::string> ids;
    std::string list = Attribute(e, "objects");
    size_t start = 0;
    while (start <= list.size()) {
      size_t comma = list.find(',', start);
      if (comma == std::string::npos) comma = list.size();
      if (comma > start) ids.push_back(list.substr(start, comma - start));
      start = comma + 1;
    }
    sets.push_back(ids);
  }
  return sets;
}
