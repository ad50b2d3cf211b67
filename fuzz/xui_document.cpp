// XUI documents through the loader with the framework's real tag handler
// for the unprefixed tags and the game's real handler ("qvx") on top of it,
// then the walks over whatever tree comes out. The game handler also makes
// a few plain framework classes of its own names (dialog, group, control,
// use, texture), so framework nodes turn up under game elements too. A small in-memory driver
// answers a few image names with surfaces (one a glyph strip), so texture
// sizes, font scans and automatic sizes are reached; everything else loads
// nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "driver/PlatformDriver.h"
#include "framework/controls/Dialog.h"
#include "framework/core/Container.h"
#include "framework/core/Control.h"
#include "framework/core/Document.h"
#include "framework/core/Event.h"
#include "framework/core/EventTraverser.h"
#include "framework/core/Group.h"
#include "framework/core/InvalidateTraverser.h"
#include "framework/core/RenderTraverser.h"
#include "framework/core/UpdateTraverser.h"
#include "framework/core/Use.h"
#include "framework/render/Canvas.h"
#include "framework/render/Texture.h"
#include "framework/xui/StdTagHandler.h"
#include "framework/xui/StringTable.h"
#include "framework/xui/XuiLoader.h"
#include "game/elements/GameElementFactory.h"

namespace {

// ---- in-memory driver ----

int g_liveSurfaces = 0;
int g_liveCursors = 0;
DriverSurface* g_target = nullptr;

DriverSurface* NewSurface(int w, int h) {
  if (w < 1 || h < 1 || w > 1024 || h > 1024) return nullptr;
  DriverSurface* s = new DriverSurface{};
  s->references = 1;
  s->width = w;
  s->height = h;
  s->alpha = 255;
  s->format.bitsPerPixel = 32;
  s->format.redMask = 0x000000FF;
  s->format.greenMask = 0x0000FF00;
  s->format.blueMask = 0x00FF0000;
  s->format.alphaMask = 0xFF000000;
  s->format.greenShift = 8;
  s->format.blueShift = 16;
  s->format.alphaShift = 24;
  s->pitch = static_cast<uint32_t>(w * 4);
  s->pixels = std::calloc(static_cast<size_t>(w) * h * 4, 1);
  ++g_liveSurfaces;
  return s;
}

// A glyph strip: opaque runs of widths 3, 5, 2, 7, ... separated by clear
// columns.
DriverSurface* NewStrip() {
  DriverSurface* s = NewSurface(64, 16);
  if (!s) return nullptr;
  int x = 1;
  for (int run = 0; x < 64; ++run) {
    int width = 2 + (run * 3) % 6;
    for (int c = x; c < x + width && c < 64; ++c)
      for (int y = 0; y < 16; ++y) static_cast<uint8_t*>(s->pixels)[(y * 64 + c) * 4 + 3] = 255;
    x += width + 1;
  }
  return s;
}

DriverSurface* LoadImage(const char* name) {
  if (std::strcmp(name, "a.png") == 0) return NewSurface(40, 10);
  if (std::strcmp(name, "b.png") == 0) return NewSurface(12, 30);
  if (std::strcmp(name, "font.png") == 0) return NewStrip();
  return nullptr;
}

DriverSurface* CreateSurface(int w, int h, int, uint32_t, uint32_t, uint32_t, uint32_t) {
  return NewSurface(w, h);
}

void FreeSurface(DriverSurface* s) {
  if (!s || --s->references > 0) return;
  std::free(s->pixels);
  delete s;
  --g_liveSurfaces;
}

DriverSurface* Zoom(DriverSurface* s, float zx, float zy, int) {
  if (!s || !(zx > 0.0f && zx < 4.0f) || !(zy > 0.0f && zy < 4.0f)) return nullptr;
  return NewSurface(static_cast<int>(s->width * zx + 0.5f), static_cast<int>(s->height * zy + 0.5f));
}

DriverSurface* Rotate(DriverSurface* s, float, int) {
  return s ? NewSurface(s->width, s->height) : nullptr;
}

DriverSurface* SetTarget(DriverSurface* s) {
  DriverSurface* previous = g_target;
  g_target = s;
  return previous;
}
DriverSurface* GetTarget() { return g_target; }

DriverCursor* MakeCursor(const uint8_t*, const uint8_t*, int, int, int, int) {
  ++g_liveCursors;
  return new DriverCursor{};
}
void FreeCursor(DriverCursor* c) {
  if (!c) return;
  delete c;
  --g_liveCursors;
}

uint8_t Mouse(int* x, int* y) {
  if (x) *x = 15;
  if (y) *y = 15;
  return 0;
}

PlatformDriver* MemoryDriver() {
  static PlatformDriver table = [] {
    PlatformDriver t{};
    t.name = "memory";
    t.ops.LoadImage = LoadImage;
    t.ops.CreateSurface = CreateSurface;
    t.ops.FreeSurface = FreeSurface;
    t.ops.ZoomSurface = Zoom;
    t.ops.RotateSurface = Rotate;
    t.ops.SetRenderTarget = SetTarget;
    t.ops.GetRenderTarget = GetTarget;
    t.ops.CreateCursor = MakeCursor;
    t.ops.FreeCursor = FreeCursor;
    t.ops.GetMouseState = Mouse;
    return t;
  }();
  return &table;
}

// ---- game handler ----

class FuzzGameHandler : public GameElementFactory {
 public:
  Node* CreateNode(const char* name) override {
    if (Node* node = GameElementFactory::CreateNode(name)) return node;
    if (std::strcmp(name, "dialog") == 0) return new Dialog();
    if (std::strcmp(name, "group") == 0) return new Group();
    if (std::strcmp(name, "control") == 0) return new Control();
    if (std::strcmp(name, "use") == 0) return new Use();
    if (std::strcmp(name, "texture") == 0) return new Texture();
    return nullptr;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  g_platformDriver = MemoryDriver();
  static Texture* screen = [] {
    Texture* t = new Texture();
    t->SetSurface(NewSurface(800, 600));
    return t;
  }();

  StringTable table;
  table.Set("IDS_X", "12");
  table.Set("IDS_ID", "a");
  table.Set("IDS_TEX", "t");
  {
    XuiLoader loader;
    loader.SetStringTable(&table);
    loader.RegisterHandler(new StdTagHandler());
    loader.RegisterHandler(new FuzzGameHandler());
    std::unique_ptr<Node> root(loader.LoadBuffer(reinterpret_cast<const char*>(data), size));
    if (root) {
      static_cast<Document*>(root.get())->InvalidateAll();
      UpdateTraverser update(0.033f);
      update.TraverseIfValid(root.get());
      InvalidateTraverser invalidate;
      invalidate.TraverseIfValid(root.get());
      Canvas canvas(screen);
      RenderTraverser render(&canvas);
      render.TraverseIfValid(root.get());
      Event click;
      click.type = Event::kMouseButtonDown;
      click.button.device = 0;
      click.button.button = Event::kButtonLeft;
      click.button.state = 1;
      click.button.x = 10;
      click.button.y = 10;
      EventTraverser events(click);
      events.TraverseIfValid(root.get());
      Event motion;
      motion.type = Event::kMouseMotion;
      motion.motion = {0, 1, 12, 12, 2, 2};
      EventTraverser moves(motion);
      moves.TraverseIfValid(root.get());
    }
  }
  // Whatever a document made, its end leaves no surface or cursor behind.
  if (g_liveSurfaces != 1 || g_liveCursors != 0) std::abort();
  return 0;
}
