// Loading the screen document with its 24 images and its font through the
// XUI loader (file sources, tag handler, node tree, driver image loading and
// conversion to the display format, glyph scan), against the bare work: the
// same files read whole, Expat parsing the document's bytes with empty
// handlers, and SDL_image decoding the same images.
#include <SDL_image.h>
#include <expat.h>

#include <cstdio>

#include "bench/BenchSupport.h"

using namespace bench;

namespace {

void XMLCALL Start(void* user, const char*, const char**) { ++*static_cast<int*>(user); }
void XMLCALL End(void*, const char*) {}

}  // namespace

int main() {
  Fixture fixture = MakeFixture();
  UseFixtureFolder(fixture);
  Display* display = OpenScreen();
  InstallCounter();
  std::printf("load (video driver %s, 800x600x%d)\n", VideoDriverName(),
              display->sdlScreen->format->BitsPerPixel);

  auto load = [&] {
    XuiLoader loader;
    loader.RegisterHandler(new StdTagHandler());
    Node* doc = loader.Load(fixture.document.c_str());
    if (!doc) {
      std::fprintf(stderr, "the fixture document did not load\n");
      std::exit(2);
    }
    delete doc;
  };

  int elements = 0;
  auto bare = [&] {
    std::vector<char> bytes;
    ReadWhole(fixture.document, &bytes);
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &elements);
    XML_SetElementHandler(parser, Start, End);
    if (XML_Parse(parser, bytes.data(), int(bytes.size()), 1) != XML_STATUS_OK) std::exit(2);
    XML_ParserFree(parser);
    for (const std::string& name : fixture.images) {
      std::vector<char> data;
      ReadWhole(name, &data);
      SDL_Surface* image = IMG_Load_RW(SDL_RWFromConstMem(data.data(), int(data.size())), 1);
      if (!image) std::exit(2);
      SDL_FreeSurface(image);
    }
  };

  Pair p = Compare(21, 3, load, bare);
  Report("document with images and font, vs Expat + SDL_image", p, 1.2, "ms", 1e3);

  // One more load to look at what it holds.
  g_counter.Reset();
  Screen screen;
  screen.BindScreen();
  if (!screen.Load(fixture.document)) return 2;
  const SDL_PixelFormat* screenFormat = display->sdlScreen->format;
  int inFormat = 0, textures = 0;
  for (const std::string& name : fixture.images) {
    Texture* t = screen.Find<Texture>(("t_" + name.substr(0, name.size() - 4)).c_str());
    if (!t || !t->GetSurface() || !t->GetSurface()->native) continue;
    ++textures;
    const SDL_PixelFormat* f = t->GetSurface()->native->format;
    if (f->BitsPerPixel == screenFormat->BitsPerPixel && f->Rmask == screenFormat->Rmask &&
        f->Gmask == screenFormat->Gmask && f->Bmask == screenFormat->Bmask)
      ++inFormat;
  }
  std::printf("  %d textures loaded from %llu image decodes; %d of them in the display format\n",
              textures, (unsigned long long)g_counter.images, inFormat);
  Goal("every image decoded once and held in the display format",
       textures == int(fixture.images.size()) && g_counter.images == fixture.images.size() &&
           inFormat == textures);

  RemoveFixture(fixture);
  return g_missed ? 1 : 0;
}
