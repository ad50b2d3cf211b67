// A demo scene loaded through the game (Game::LoadSceneByName over the
// built Resources.dll: the scene document, its string table, its pictures
// decoded and converted to the display format, its fonts' glyph scans, the
// scene's lists put into the bound eye-spy area), against the bare work:
// the same document bytes read from the library and parsed by Expat with
// empty handlers, and the same picture files read and decoded by
// SDL_image. Each load first releases the scene loaded before it.
#include <SDL_image.h>
#include <expat.h>

#include <cstdio>
#include <cstring>

#include "bench/BenchSupport.h"
#include "bench/SceneSupport.h"
#include "framework/xui/XmlReader.h"

using namespace bench;

namespace {

void XMLCALL Start(void* user, const char*, const char**) { ++*static_cast<int*>(user); }
void XMLCALL End(void*, const char*) {}

// The file of every texture element of the document.
void XMLCALL CollectUri(void* user, const char* name, const char** attributes) {
  if (std::strcmp(name, "texture") != 0) return;
  for (int i = 0; attributes[i]; i += 2)
    if (std::strcmp(attributes[i], "uri") == 0)
      static_cast<std::vector<std::string>*>(user)->push_back(attributes[i + 1]);
}

bool Read(const std::string& name, std::vector<char>* bytes) {
  char* data = nullptr;
  long size = 0;
  bool ok = XmlReader::LoadFile(name.c_str(), &data, &size) && data;
  if (ok) bytes->assign(data, data + size);
  std::free(data);
  return ok;
}

}  // namespace

int main() {
  PrivateSaveFolder save;
  UseDemoFolder();
  Display* display = OpenScreen();
  InstallCounter();
  AudioDevice::StartWithoutOutput(44100, false);
  std::printf("scene load (video driver %s, 800x600x%d)\n", VideoDriverName(),
              display->sdlScreen->format->BitsPerPixel);
  DemoGame demo;
  demo.Start();
  demo.game->BindUi("envs.qve");
  if (!demo.Area()) {
    std::fprintf(stderr, "the demo environment has no eye-spy area\n");
    return 2;
  }

  for (const char* scene : {"cafe", "bar"}) {
    const std::string document = Game::SceneDocumentName(scene);
    std::vector<char> bytes;
    std::vector<std::string> images;
    if (!Read(document, &bytes)) {
      std::fprintf(stderr, "%s is not in the library\n", document.c_str());
      return 2;
    }
    XML_Parser collector = XML_ParserCreate(nullptr);
    XML_SetUserData(collector, &images);
    XML_SetElementHandler(collector, CollectUri, End);
    bool parsed = XML_Parse(collector, bytes.data(), int(bytes.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(collector);
    if (!parsed || images.empty()) {
      std::fprintf(stderr, "%s names no pictures\n", document.c_str());
      return 2;
    }

    auto load = [&] { demo.game->LoadSceneByName(scene); };
    int elements = 0;
    auto bare = [&] {
      std::vector<char> text;
      if (!Read(document, &text)) std::exit(2);
      XML_Parser parser = XML_ParserCreate(nullptr);
      XML_SetUserData(parser, &elements);
      XML_SetElementHandler(parser, Start, End);
      if (XML_Parse(parser, text.data(), int(text.size()), 1) != XML_STATUS_OK) std::exit(2);
      XML_ParserFree(parser);
      for (const std::string& name : images) {
        std::vector<char> data;
        if (!Read(name, &data)) std::exit(2);
        SDL_Surface* image = IMG_Load_RW(SDL_RWFromConstMem(data.data(), int(data.size())), 1);
        if (!image) std::exit(2);
        SDL_FreeSurface(image);
      }
    };

    g_counter.Reset();
    load();
    uint64_t decodes = g_counter.images;
    std::printf("  %s: %zu bytes of document, %zu pictures named, %llu decoded by the load\n",
                document.c_str(), bytes.size(), images.size(), (unsigned long long)decodes);
    Goal("  every named picture decoded once", decodes == images.size());
    Pair p = Compare(15, 2, load, bare);
    std::string what = std::string(scene) + ": scene load vs Expat + SDL_image";
    Report(what.c_str(), p, 1.2, "ms", 1e3);
  }

  demo.game->UnloadScene();
  demo.Stop();
  AudioDevice::Stop();
  return g_missed ? 1 : 0;
}
