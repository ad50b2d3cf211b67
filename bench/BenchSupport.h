// Shared pieces of the benchmark programs: timing by medians, a small PNG
// writer and the screen fixture every video benchmark loads, a counting
// driver table, and the resident memory of the process.
//
// Every figure is printed next to a baseline measured in the same run, with
// the ratio, so the verdict holds on a busy machine.
#pragma once

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "driver/PlatformDriver.h"
#include "driver/ResourceSource.h"
#include "framework/core/Document.h"
#include "framework/core/InvalidateTraverser.h"
#include "framework/core/RenderTraverser.h"
#include "framework/core/UpdateTraverser.h"
#include "framework/render/Canvas.h"
#include "framework/render/Texture.h"
#include "framework/xui/IdMap.h"
#include "framework/xui/StdTagHandler.h"
#include "framework/xui/XuiLoader.h"

namespace bench {

// ---- timing ----------------------------------------------------------------

inline double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// Seconds per call of f, over `inner` calls.
template <class F>
double TimeOnce(int inner, F&& f) {
  double start = Now();
  for (int i = 0; i < inner; ++i) f();
  return (Now() - start) / inner;
}

struct Pair {
  double subject;   // median seconds per call
  double baseline;  // median seconds per call
  double ratio;     // median of the per-round ratios
};

// Alternates subject and baseline for `rounds` rounds so that both see the
// same machine load; medians of each and of the round ratios.
template <class A, class B>
Pair Compare(int rounds, int inner, A&& subject, B&& baseline) {
  std::vector<double> a, b, r;
  subject();  // warm caches and lazy set-up out of the figures
  baseline();
  for (int i = 0; i < rounds; ++i) {
    double ta = TimeOnce(inner, subject);
    double tb = TimeOnce(inner, baseline);
    a.push_back(ta);
    b.push_back(tb);
    r.push_back(tb > 0 ? ta / tb : 0.0);
  }
  return Pair{Median(a), Median(b), Median(r)};
}

inline const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

inline int g_missed = 0;

// Prints one line: the figure, its baseline, the ratio and the goal.
inline void Report(const char* what, const Pair& p, double goalRatio, const char* unit = "us",
                   double scale = 1e6) {
  bool met = p.ratio <= goalRatio;
  if (!met) ++g_missed;
  std::printf("  %-44s %10.1f %s   baseline %10.1f %s   ratio %6.3f   goal <= %.2f  %s\n", what,
              p.subject * scale, unit, p.baseline * scale, unit, p.ratio, goalRatio,
              Verdict(met));
}

inline void Goal(const char* what, bool met) {
  if (!met) ++g_missed;
  std::printf("  %-44s %s\n", what, Verdict(met));
}

// ---- PNG files -------------------------------------------------------------

inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v >> 24));
  out.push_back(uint8_t(v >> 16));
  out.push_back(uint8_t(v >> 8));
  out.push_back(uint8_t(v));
}

inline void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  Put32(out, uint32_t(data.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0, out.data() + start, uInt(out.size() - start));
  Put32(out, uint32_t(crc));
}

// Writes 8-bit RGB (channels 3) or RGBA (channels 4) rows; false on failure.
inline bool WritePng(const std::string& path, int w, int h, int channels,
                     const std::vector<uint8_t>& pixels) {
  std::vector<uint8_t> raw;
  raw.reserve(size_t(h) * (size_t(w) * channels + 1));
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);
    const uint8_t* row = pixels.data() + size_t(y) * w * channels;
    raw.insert(raw.end(), row, row + size_t(w) * channels);
  }
  uLongf packedSize = compressBound(uLong(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 6) != Z_OK) return false;
  packed.resize(packedSize);
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  Put32(header, uint32_t(w));
  Put32(header, uint32_t(h));
  header.push_back(8);
  header.push_back(channels == 4 ? 6 : 2);
  header.push_back(0);
  header.push_back(0);
  header.push_back(0);
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", packed);
  Chunk(out, "IEND", {});
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && ok;
}

inline bool ReadWhole(const std::string& path, std::vector<char>* out) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  out->clear();
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out->insert(out->end(), buffer, buffer + n);
  std::fclose(f);
  return true;
}

// ---- the screen fixture ----------------------------------------------------

// A menu-like screen: an opaque 800x600 background, 19 alpha-edged pictures,
// a button with a normal and a hover picture, 10 labels in one bitmap font,
// and a small pointer picture. 31 controls in all.
struct Fixture {
  std::string folder;         // holds every file; the current folder while loading
  std::string document;       // absolute path of the XUI file
  std::vector<std::string> images;  // file names of every picture (font strip included)
  int labels = 10;
  int pictures = 19;
};

inline unsigned g_seed = 12345;
inline int Random(int range) {
  g_seed = g_seed * 1103515245u + 12345u;
  return int((g_seed >> 16) % unsigned(range));
}

inline std::vector<uint8_t> Background(int w, int h) {
  std::vector<uint8_t> p(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* q = &p[(size_t(y) * w + x) * 3];
      int n = Random(24);
      q[0] = uint8_t(20 + y * 120 / h + n);
      q[1] = uint8_t(30 + x * 90 / w + n);
      q[2] = uint8_t(90 + (x + y) % 64 + n);
    }
  return p;
}

// A disc with a soft edge: opaque inside, fading to transparent outside.
inline std::vector<uint8_t> Picture(int w, int h, int hue) {
  std::vector<uint8_t> p(size_t(w) * h * 4);
  double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* q = &p[(size_t(y) * w + x) * 4];
      double d = std::hypot((x + 0.5 - cx) / cx, (y + 0.5 - cy) / cy) * r;
      double a = std::clamp((r - d) / 3.0, 0.0, 1.0);
      q[0] = uint8_t((hue * 37 + x * 3) & 255);
      q[1] = uint8_t((hue * 91 + y * 2) & 255);
      q[2] = uint8_t((hue * 53 + x + y) & 255);
      q[3] = uint8_t(a * 255);
    }
  return p;
}

// One row of glyphs for the characters 33 to 126, each a block 4 to 9
// pixels wide, separated by fully transparent columns.
inline std::vector<uint8_t> FontStrip(int* width, int height) {
  std::vector<int> widths;
  int w = 1;
  for (int c = 33; c <= 126; ++c) {
    widths.push_back(4 + c % 6);
    w += widths.back() + 1;
  }
  std::vector<uint8_t> p(size_t(w) * height * 4, 0);
  int x = 1;
  for (int g : widths) {
    for (int y = 2; y < height - 3; ++y)
      for (int i = 0; i < g; ++i) {
        uint8_t* q = &p[(size_t(y) * w + x + i) * 4];
        q[0] = q[1] = q[2] = 240;
        q[3] = uint8_t((i == 0 || i == g - 1) ? 128 : 255);
      }
    x += g + 1;
  }
  *width = w;
  return p;
}

inline const char* kCaptions[] = {
    "Score: 12,450", "Level 3 - The Old Harbour", "Find 12 objects", "Time 04:31",
    "Hints left: 3", "Play", "Options", "Quit", "Player: Anna", "Best: 98,100"};

// Writes the fixture into a fresh folder under /tmp; exits on failure.
inline Fixture MakeFixture() {
  Fixture f;
  char pattern[] = "/tmp/qv-bench-XXXXXX";
  if (!mkdtemp(pattern)) {
    std::perror("mkdtemp");
    std::exit(2);
  }
  f.folder = pattern;
  auto fail = [] {
    std::fprintf(stderr, "cannot write the bench fixture\n");
    std::exit(2);
  };
  g_seed = 12345;
  if (!WritePng(f.folder + "/back.png", 800, 600, 3, Background(800, 600))) fail();
  f.images.push_back("back.png");
  for (int i = 0; i < f.pictures; ++i) {
    int w = 48 + (i * 29) % 96, h = 40 + (i * 17) % 88;
    std::string name = "pic" + std::to_string(i) + ".png";
    if (!WritePng(f.folder + "/" + name, w, h, 4, Picture(w, h, i))) fail();
    f.images.push_back(name);
  }
  for (const char* state : {"normal", "hover"}) {
    std::string name = std::string("button_") + state + ".png";
    if (!WritePng(f.folder + "/" + name, 180, 48, 4, Picture(180, 48, state[0]))) fail();
    f.images.push_back(name);
  }
  if (!WritePng(f.folder + "/pointer.png", 32, 32, 4, Picture(32, 32, 7))) fail();
  f.images.push_back("pointer.png");
  int fontWidth = 0;
  std::vector<uint8_t> strip = FontStrip(&fontWidth, 20);
  if (!WritePng(f.folder + "/font.png", fontWidth, 20, 4, strip)) fail();
  f.images.push_back("font.png");

  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xui>\n";
  for (const std::string& name : f.images) {
    std::string id = name.substr(0, name.size() - 4);
    xml += "  <texture id=\"t_" + id + "\" uri=\"" + name + "\"/>\n";
  }
  xml += "  <font id=\"body\" tex=\"t_font\" baseline=\"15\" spacewidth=\"6\"/>\n";
  xml += "  <image id=\"background\" tex=\"t_back\" x=\"0\" y=\"0\"/>\n";
  for (int i = 0; i < f.pictures; ++i) {
    int x = 20 + (i % 5) * 150 + (i * 7) % 30, y = 30 + (i / 5) * 130 + (i * 11) % 20;
    xml += "  <image id=\"pic" + std::to_string(i) + "\" tex=\"t_pic" + std::to_string(i) +
           "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/>\n";
  }
  xml += "  <button id=\"play\" texnormal=\"t_button_normal\" texhover=\"t_button_hover\" "
         "x=\"310\" y=\"530\"/>\n";
  for (int i = 0; i < f.labels; ++i) {
    int x = 30 + (i % 2) * 400, y = 20 + i * 56;
    xml += "  <label id=\"label" + std::to_string(i) + "\" caption=\"" + kCaptions[i] +
           "\" font=\"body\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" w=\"360\" h=\"24\"/>\n";
  }
  xml += "  <image id=\"pointer\" tex=\"t_pointer\" x=\"400\" y=\"300\"/>\n";
  xml += "</xui>\n";
  f.document = f.folder + "/screen.xui";
  FILE* out = std::fopen(f.document.c_str(), "wb");
  if (!out || std::fwrite(xml.data(), 1, xml.size(), out) != xml.size() || std::fclose(out) != 0)
    fail();
  return f;
}

inline void RemoveFixture(const Fixture& f) {
  for (const std::string& name : f.images) unlink((f.folder + "/" + name).c_str());
  unlink(f.document.c_str());
  rmdir(f.folder.c_str());
}

// Makes the fixture's folder the current one and the current file source.
inline void UseFixtureFolder(const Fixture& f) {
  if (chdir(f.folder.c_str()) != 0) {
    std::perror("chdir");
    std::exit(2);
  }
  AddDirectorySource("bench");
  SetCurrentSource("bench");
}

// ---- the display -----------------------------------------------------------

// Starts the SDL driver with the game's drawing states and opens the
// 800x600x32 window; exits when there is none.
inline Display* OpenScreen() {
  if (!PlatformDriver::Init("BESTPERF", "")) {
    std::fprintf(stderr, "driver start failed\n");
    std::exit(2);
  }
  PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);
  Display* display = PlatformDriver::OpenDisplay(800, 600, 32, 0);
  if (!display || !display->sdlScreen) {
    std::fprintf(stderr, "no 800x600x32 display\n");
    std::exit(2);
  }
  return display;
}

inline const char* VideoDriverName() {
  static char name[32];
  if (!SDL_VideoDriverName(name, sizeof name)) return "none";
  return name;
}

// ---- counting what reaches the pixels --------------------------------------

// A copy of the SDL driver's table whose drawing and presenting slots count
// the pixels they write (blits and fills cut to the target's clip, updated
// screen areas) before passing on.
struct PixelCounter {
  uint64_t drawn = 0;       // pixels written by drawing commands
  uint64_t presented = 0;   // pixels sent to the window
  uint64_t commands = 0;
  uint64_t presents = 0;
  uint64_t images = 0;      // images decoded
  void Reset() { drawn = presented = commands = presents = images = 0; }
};

// One textured blit as the driver was asked for it, for replaying it with
// plain SDL calls.
struct Blit {
  SDL_Surface* source;
  SDL_Rect from;
  int16_t x, y;
  SDL_Surface* target;
};

inline PixelCounter g_counter;
inline std::vector<Blit>* g_record = nullptr;  // set while recording
inline PlatformDriver g_countingDriver;
inline DriverSurface* g_bound = nullptr;
inline DriverSurface* g_target = nullptr;

inline SDL_Surface* CountTarget() {
  if (g_target) return g_target->native;
  Display* d = g_sdlDriver.ops.GetCurrentDisplay();
  return d ? d->sdlScreen : nullptr;
}

inline uint64_t ClippedArea(SDL_Surface* target, long x, long y, long w, long h) {
  if (!target || w <= 0 || h <= 0) return 0;
  const SDL_Rect& c = target->clip_rect;
  long l = std::max<long>(x, c.x), t = std::max<long>(y, c.y);
  long r = std::min<long>(x + w, c.x + c.w), b = std::min<long>(y + h, c.y + c.h);
  return r > l && b > t ? uint64_t(r - l) * uint64_t(b - t) : 0;
}

inline void CountDrawPrimitive(const DrawCommand* c) {
  if (c) {
    ++g_counter.commands;
    if (c->kind == kDrawRectangle) {
      long x0 = long(c->vertex[0].x + 0.5f), y0 = long(c->vertex[0].y + 0.5f);
      long w, h;
      if (g_bound) {
        w = long(c->vertex[1].u + 0.5f) - long(c->vertex[0].u + 0.5f);
        h = long(c->vertex[1].v + 0.5f) - long(c->vertex[0].v + 0.5f);
        if (g_record && g_bound->native && w > 0 && h > 0)
          g_record->push_back(Blit{g_bound->native,
                                   SDL_Rect{int16_t(c->vertex[0].u + 0.5f),
                                            int16_t(c->vertex[0].v + 0.5f), uint16_t(w),
                                            uint16_t(h)},
                                   int16_t(x0), int16_t(y0), CountTarget()});
      } else {
        w = long(c->vertex[1].x + 0.5f) - x0;
        h = long(c->vertex[1].y + 0.5f) - y0;
      }
      g_counter.drawn += ClippedArea(CountTarget(), x0, y0, w, h);
    }
  }
  g_sdlDriver.ops.DrawPrimitive(c);
}

inline void CountBindTexture(DriverSurface* s) {
  g_bound = s;
  g_sdlDriver.ops.BindTexture(s);
}

inline DriverSurface* CountSetRenderTarget(DriverSurface* s) {
  g_target = s;
  return g_sdlDriver.ops.SetRenderTarget(s);
}

inline void CountUpdateRect(Display* d, int x, int y, int w, int h) {
  ++g_counter.presents;
  g_counter.presented += (w == 0 && h == 0) ? 800ull * 600 : uint64_t(std::max(w, 0)) * std::max(h, 0);
  g_sdlDriver.ops.UpdateRect(d, x, y, w, h);
}

inline void CountUpdateRects(Display* d, const ScreenRect* r, int n) {
  ++g_counter.presents;
  for (int i = 0; r && i < n; ++i) g_counter.presented += uint64_t(r[i].w) * r[i].h;
  g_sdlDriver.ops.UpdateRects(d, r, n);
}

inline void CountFlip(Display* d) {
  ++g_counter.presents;
  g_counter.presented += 800ull * 600;
  g_sdlDriver.ops.Flip(d);
}

inline DriverSurface* CountLoadImage(const char* name) {
  ++g_counter.images;
  return g_sdlDriver.ops.LoadImage(name);
}

// Points the current driver at the counting copy (after OpenScreen).
inline void InstallCounter() {
  g_countingDriver = g_sdlDriver;
  g_target = g_sdlDriver.ops.GetRenderTarget();
  g_countingDriver.ops.DrawPrimitive = CountDrawPrimitive;
  g_countingDriver.ops.BindTexture = CountBindTexture;
  g_countingDriver.ops.SetRenderTarget = CountSetRenderTarget;
  g_countingDriver.ops.UpdateRect = CountUpdateRect;
  g_countingDriver.ops.UpdateRects = CountUpdateRects;
  g_countingDriver.ops.Flip = CountFlip;
  g_countingDriver.ops.LoadImage = CountLoadImage;
  g_platformDriver = &g_countingDriver;
}

// ---- the live screen -------------------------------------------------------

// The game's arrangement: a root document holding the loaded screen
// document, a texture over the display's screen surface, and the frame's
// walks (update, invalidation, render of the dirty part).
struct Screen {
  Document root;
  Texture screen{nullptr};
  IdMap ids;

  // Loads the document as the game does (one loader, a fresh handler);
  // false when it does not load.
  bool Load(const std::string& path) {
    XuiLoader loader;
    loader.RegisterHandler(new StdTagHandler());
    Node* doc = loader.Load(path.c_str());
    if (!doc) return false;
    ids = loader.GetIdMap();
    root.AddChild(doc);
    return true;
  }

  void BindScreen() {
    Texture current(PlatformDriver::GetRenderTarget());
    screen = current;
  }

  template <class T>
  T* Find(const char* id) {
    return static_cast<T*>(ids.Find(id));
  }

  // One frame without presenting; answers whether anything was painted and
  // adds the painted rectangles to `painted`.
  bool Frame(float seconds, std::vector<Rect>* painted = nullptr) {
    UpdateTraverser update(seconds);
    update.Traverse(&root);
    InvalidateTraverser invalidate;
    invalidate.Traverse(&root);
    if (!root.IsDirty()) return false;
    if (painted) {
      const Region& dirty = root.DirtyRegion();
      for (int32_t i = 0; i < dirty.GetCount(); ++i) painted->push_back(dirty.GetRect(i));
    }
    Canvas canvas(&screen);
    canvas.SetClip(0, 0, Document::kScreenWidth, Document::kScreenHeight);
    RenderTraverser render(&canvas);
    render.Traverse(&root);
    return true;
  }

  // What the program presents after a frame: only the painted rectangles.
  static void Present(Display* display, const std::vector<Rect>& painted) {
    if (painted.empty()) return;
    std::vector<ScreenRect> rects;
    for (Rect r : painted) {
      r.Intersect(Rect(0, 0, 800, 600));
      if (r.IsEmpty()) continue;
      rects.push_back(ScreenRect{int16_t(r.x), int16_t(r.y), uint16_t(r.width), uint16_t(r.height)});
    }
    if (!rects.empty()) PlatformDriver::UpdateRects(display, rects.data(), int(rects.size()));
  }
};

// Makes the fixture, opens the screen on the counting driver and loads the
// fixture document into the screen, printing the program's heading; null
// (after saying why) when the document does not load.
inline Display* StartFixtureScreen(const char* title, Fixture* fixture, Screen* screen) {
  *fixture = MakeFixture();
  UseFixtureFolder(*fixture);
  Display* display = OpenScreen();
  InstallCounter();
  screen->BindScreen();
  if (!screen->Load(fixture->document)) {
    std::fprintf(stderr, "the fixture document did not load\n");
    return nullptr;
  }
  std::printf("%s (video driver %s, 800x600x%d)\n", title, VideoDriverName(),
              display->sdlScreen->format->BitsPerPixel);
  return display;
}

// ---- memory ----------------------------------------------------------------

// Resident set size in bytes, from /proc/self/statm.
inline uint64_t ResidentBytes() {
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  unsigned long size = 0, resident = 0;
  int n = std::fscanf(f, "%lu %lu", &size, &resident);
  std::fclose(f);
  return n == 2 ? uint64_t(resident) * uint64_t(sysconf(_SC_PAGESIZE)) : 0;
}

}  // namespace bench
