// The bundled demo data as the program reads them: from the packed
// Resources.dll and the loose files beside the built program, through the
// real file sources, XML reader, string table, image decoding, font scan and
// audio decoding. Broken data fail here instead of in front of the player.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "driver/PlatformDriver.h"
#include "driver/ResourceSource.h"
#include "driver/ResourceStream.h"
#include "framework/core/Geometry.h"
#include "framework/core/Node.h"
#include "framework/core/TypeCodes.h"
#include "framework/core/TypeFinder.h"
#include "framework/controls/AudioStream.h"
#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/controls/Sfx.h"
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"
#include "framework/render/Texture.h"
#include "framework/render/Utf8.h"
#include "framework/xui/StringTable.h"
#include "framework/xui/XmlReader.h"
#include "framework/xui/XuiLoader.h"
#include "framework/xui/StdTagHandler.h"
#include "game/elements/GameElementFactory.h"
#include "game/app/ConfigFile.h"
#include "platform/audio/AudioDevice.h"
#include "tests/demo_data/DemoFiles.h"

namespace {

// Size of a file as a source opens it; -1 when it does not open.
long OpenedSize(const std::string& name) {
  ResourceStream* stream = OpenResource(name.c_str(), "rb");
  if (!stream) return -1;
  long size = -1;
  if (ResourceStream::Seek(stream, 0, 2) == 0) size = ResourceStream::Tell(stream);
  ResourceStream::Close(stream);
  return size;
}

TEST_F(DemoDataTest, PackedAndLooseFilesAreWhereTheProgramLooks) {
  for (const std::string& name : library) {
    SCOPED_TRACE(name);
    EXPECT_GT(OpenedSize(name), 0);
  }
  for (const std::string& name : loose) {
    SCOPED_TRACE(name);
    EXPECT_GT(OpenedSize("std:" + name), 0);
    // Packed as well, the loose copy a distributor replaces would never be read.
    EXPECT_LE(OpenedSize(name), 0);
  }
  std::set<std::string> packed(library.begin(), library.end());
  for (const char* name : {"strings.txt", "gamestart.xui"}) EXPECT_EQ(packed.count(name), 1u) << name;
  std::set<std::string> beside(loose.begin(), loose.end());
  for (const char* name : {"config.txt", "distributor.jpg", "distributormm.png"})
    EXPECT_EQ(beside.count(name), 1u) << name;
}

TEST_F(DemoDataTest, ConfigurationNamesItsThreeKeysInOrder) {
  std::istringstream tokens(ReadWhole("config.txt"));
  const char* keys[] = {"distributorlink=", "distributorname=", "fullscreen="};
  for (const char* key : keys) {
    std::string token;
    ASSERT_TRUE(tokens >> token) << key;
    EXPECT_EQ(token.compare(0, std::string(key).size(), key), 0) << token;
  }
  ConfigFile config;
  ASSERT_TRUE(config.Read("config.txt"));
  // The demo has no distributor: no link and no folder of its own.
  EXPECT_EQ(config.link, "");
  EXPECT_EQ(config.distributorName, "");
  EXPECT_FALSE(config.fullScreen);
}

TEST_F(DemoDataTest, DocumentsParseAndEveryTextKeyIsInTheStringTable) {
  int documents = 0;
  for (const std::string& name : library) {
    if (!IsDocument(name)) continue;
    SCOPED_TRACE(name);
    ++documents;
    std::vector<Element> elements = Elements(name);
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(elements.front().tag, "xui");
    // A scene resolves its keys only through its own table.
    StringTable sceneStrings;
    const bool scene = name.compare(0, 6, "scene_") == 0 && EndsWith(name, ".qvl");
    if (scene) {
      EXPECT_TRUE(sceneStrings.Load((name.substr(0, name.size() - 4) + ".txt").c_str()));
    }
    const StringTable& table = scene ? sceneStrings : strings;
    for (const Element& e : elements)
      for (const auto& attribute : e.attributes) {
        if (attribute.second.empty() || attribute.second[0] != '@') continue;
        const char* text = nullptr;
        EXPECT_TRUE(table.Get(attribute.second.c_str() + 1, &text))
            << e.tag << " " << attribute.first << "=\"" << attribute.second << "\"";
      }
  }
  EXPECT_GT(documents, 0);
}

TEST_F(DemoDataTest, ReferencesNameElementsOfTheirKind) {
  // Attribute -> tag of the element it names, for the references the data use.
  const std::map<std::string, std::string> references = {
      {"tex", "texture"}, {"font", "font"}, {"texnormal", "texture"}, {"texhover", "texture"},
      {"texpushed", "texture"}, {"texdisabled", "texture"}, {"sfx", "sfx"},
      {"sfxrollover", "sfx"}, {"audiostream", "audiostream"}};
  for (const std::string& name : library) {
    if (!IsDocument(name)) continue;
    SCOPED_TRACE(name);
    std::map<std::string, std::string> tagOfId;
    std::vector<Element> elements = Elements(name);
    for (const Element& e : elements)
      if (e.Has("id")) tagOfId[e.Get("id")] = e.tag;
    for (const Element& e : elements)
      for (const auto& reference : references) {
        if (!e.Has(reference.first.c_str()) || (e.tag == "charspacing" || e.tag == "kern")) continue;
        std::string id = e.Get(reference.first.c_str());
        SCOPED_TRACE(e.tag + " " + reference.first + "=" + id);
        auto found = tagOfId.find(id);
        ASSERT_NE(found, tagOfId.end());
        EXPECT_EQ(found->second, reference.second);
      }
  }
}

// Every file a document names by "uri" is packed or lies beside the program.
TEST_F(DemoDataTest, EveryFileADocumentNamesIsShipped) {
  std::set<std::string> shipped(library.begin(), library.end());
  shipped.insert(loose.begin(), loose.end());
  int named = 0;
  for (const auto& item : AllElements()) {
    if (!item.second.Has("uri")) continue;
    ++named;
    EXPECT_EQ(shipped.count(item.second.Get("uri")), 1u)
        << item.first << ": " << item.second.tag << " uri=" << item.second.Get("uri");
  }
  EXPECT_GT(named, 0);
}

TEST_F(DemoDataTest, PicturesDecodeThroughTheDriver) {
  int pictures = 0;
  for (const std::string& name : library) {
    if (!IsPicture(name)) continue;
    SCOPED_TRACE(name);
    ++pictures;
    DriverSurface* surface = PlatformDriver::LoadImage(name.c_str());
    ASSERT_NE(surface, nullptr);
    EXPECT_GT(surface->width, 0);
    EXPECT_GT(surface->height, 0);
    if (EndsWith(name, ".png")) {
      EXPECT_NE(surface->format.alphaMask, 0u);
    }
    PlatformDriver::FreeSurface(surface);
  }
  EXPECT_GT(pictures, 0);
  // The loose pictures come through the texture's retry from the folder.
  for (const std::string& name : loose) {
    if (!IsPicture(name)) continue;
    SCOPED_TRACE(name);
    Texture texture;
    ASSERT_TRUE(texture.Load(name.c_str()));
    EXPECT_GT(texture.GetWidth(), 0);
    EXPECT_GT(texture.GetHeight(), 0);
  }
}

// With the mixer running (no output), so that sounds load as in the game.
class DemoAudioTest : public DemoDataTest {
 protected:
  void SetUp() override {
    DemoDataTest::SetUp();
    ASSERT_TRUE(AudioDevice::StartWithoutOutput(44100, false));
  }
  void TearDown() override {
    AudioDevice::Stop();
    DemoDataTest::TearDown();
  }
};

// The glyphs the font scan found: they stand at indices 0, 1, 2, ...
int GlyphCount(const Font& font) {
  int count = 0;
  while (count < Font::kMaxGlyphs && font.GetGlyphWidth(count) > 0) ++count;
  return count;
}

// Checks the font the loader built over the strip of that uri.
void CheckFont(const Font& font, const std::string& uri, const Element& e) {
  Texture* texture = font.GetTexture();
  ASSERT_NE(texture, nullptr);
  ASSERT_NE(texture->GetSurface(), nullptr);
  // The scan reads alpha from the top byte of 32-bit pixels.
  ASSERT_EQ(texture->GetSurface()->format.bitsPerPixel, 32u);
  EXPECT_EQ(texture->GetSurface()->format.alphaMask, 0xFF000000u);
  std::u16string units = font.GetCharacterSet();
  ASSERT_FALSE(units.empty());
  EXPECT_EQ(GlyphCount(font), static_cast<int>(units.size()));
  // The document's set is the one the strip was drawn with.
  std::string stem = uri.substr(0, uri.rfind('.'));
  EXPECT_EQ(units, Utf8ToUtf16(ReadWhole(std::string(QV_DEMO_CHARS_DIR) + "/" + stem + ".chars")));
  for (char16_t c : units) {
    int width = 0, height = 0;
    font.GetGlyphSize(c, &width, &height);
    EXPECT_GT(width, 0) << static_cast<int>(c);
    EXPECT_EQ(height, texture->GetHeight());
  }
  int space = 0;
  font.GetGlyphSize(u' ', &space, nullptr);
  EXPECT_GT(space, 0);
  EXPECT_TRUE(e.Has("baseline"));
  EXPECT_GE(font.GetBaseline(), 0);
  EXPECT_LT(font.GetBaseline(), font.GetHeight());
}

// Every document through the real loader and both tag handlers: each
// resource and control with an id came out whole.
TEST_F(DemoAudioTest, DocumentsLoadWithEveryResourceWhole) {
  const std::set<std::string> needId = {"texture", "font", "sfx", "audiostream"};
  for (const std::string& name : library) {
    if (!IsDocument(name)) continue;
    SCOPED_TRACE(name);
    XuiLoader loader;
    loader.SetStringTable(&strings);
    loader.RegisterHandler(new StdTagHandler);
    loader.RegisterHandler(new GameElementFactory);
    std::unique_ptr<Node> root(loader.Load(name.c_str()));
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->IsA(kTypeDocument));
    // Every reference of the document names an element it holds.
    std::string missed;
    for (const std::string& id : loader.GetIdMap().GetMissedIds()) missed += " " + id;
    EXPECT_EQ(loader.GetIdMap().GetMissCount(), 0) << "unresolved:" << missed;
    std::map<std::string, std::string> uriOfTexture;
    std::vector<Element> elements = Elements(name);
    for (const Element& e : elements)
      if (e.tag == "texture") uriOfTexture[e.Get("id")] = e.Get("uri");
    for (const Element& e : elements) {
      std::string id = e.Get("id");
      SCOPED_TRACE(e.tag + " " + id);
      if (needId.count(e.tag)) {
        EXPECT_FALSE(id.empty());  // only reachable by id
      }
      if (id.empty()) continue;
      Node* node = loader.GetIdMap().Find(id.c_str());
      ASSERT_NE(node, nullptr);
      if (e.tag == "texture") {
        ASSERT_TRUE(node->IsA(kTypeTexture));
        EXPECT_NE(static_cast<Texture*>(node)->GetSurface(), nullptr);
      } else if (e.tag == "font") {
        ASSERT_TRUE(node->IsA(kTypeFont));
        CheckFont(*static_cast<Font*>(node), uriOfTexture[e.Get("tex")], e);
      } else if (e.tag == "image") {
        ASSERT_TRUE(node->IsA(kTypeImage));
        Texture* texture = static_cast<Image*>(node)->GetTexture();
        ASSERT_NE(texture, nullptr);
        EXPECT_GT(texture->GetWidth(), 0);
      } else if (e.tag == "label") {
        ASSERT_TRUE(node->IsA(kTypeLabel));
        Label* label = static_cast<Label*>(node);
        if (e.Has("font")) {
          EXPECT_NE(label->GetFont(), nullptr);  // its font is written before it
        }
        EXPECT_NE(label->GetCaption().compare(0, 1, "@"), 0);
      } else if (e.tag == "sfx") {
        ASSERT_TRUE(node->IsA(kTypeSfx));
        EXPECT_TRUE(static_cast<Sfx*>(node)->IsLoaded());
      } else if (e.tag == "audiostream") {
        ASSERT_TRUE(node->IsA(kTypeAudioStream));
        EXPECT_TRUE(static_cast<AudioStream*>(node)->IsLoaded());
      }
    }
  }
}

// What the start-up finds in the document: the first to fourth image and
// the first label, in document order.
TEST_F(DemoAudioTest, StartupDocumentHoldsFourLogosAndTheVersionLabel) {
  XuiLoader loader;
  loader.SetStringTable(&strings);
  loader.RegisterHandler(new StdTagHandler);
  std::unique_ptr<Node> root(loader.Load("gamestart.xui"));
  ASSERT_NE(root, nullptr);
  TypeFinder finder;
  struct Case {
    int logo;
    bool fillsScreen;  // shown where the document puts it; the others are centred
  } cases[] = {{0, true}, {1, false}, {2, false}, {3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("logo " + std::to_string(c.logo));
    Node* node = finder.FindNth(root.get(), kTypeImage, c.logo);
    ASSERT_NE(node, nullptr);
    Image* image = static_cast<Image*>(node);
    Texture* texture = image->GetTexture();
    ASSERT_NE(texture, nullptr);
    if (c.fillsScreen) {
      EXPECT_EQ(texture->GetWidth(), 800);
      EXPECT_EQ(texture->GetHeight(), 600);
      Rect bounds;
      image->GetBounds(bounds, false);
      EXPECT_EQ(bounds.x, 0);
      EXPECT_EQ(bounds.y, 0);
    } else {
      EXPECT_GT(texture->GetWidth(), 0);
      EXPECT_LE(texture->GetWidth(), 800);
      EXPECT_GT(texture->GetHeight(), 0);
      EXPECT_LE(texture->GetHeight(), 600);
    }
  }
  Node* node = finder.FindNth(root.get(), kTypeLabel, 0);
  ASSERT_NE(node, nullptr);
  Label* label = static_cast<Label*>(node);
  EXPECT_NE(label->GetFont(), nullptr);
  EXPECT_EQ(label->GetCaption().compare(0, 1, "V"), 0) << label->GetCaption();
  // The caption is written into the first logo at the label's place.
  Rect bounds;
  label->GetBounds(bounds, false);
  EXPECT_TRUE(bounds.x > 0 && bounds.x < 800 && bounds.y > 0 && bounds.y < 600);
}

// The start-up writes the version into the first logo with the label's
// font and alignment at the label's place: it must land on the picture.
TEST_F(DemoAudioTest, VersionCaptionDrawsOntoTheFirstLogo) {
  XuiLoader loader;
  loader.SetStringTable(&strings);
  loader.RegisterHandler(new StdTagHandler);
  std::unique_ptr<Node> root(loader.Load("gamestart.xui"));
  ASSERT_NE(root, nullptr);
  TypeFinder finder;
  Image* logo = static_cast<Image*>(finder.FindNth(root.get(), kTypeImage, 0));
  Label* label = static_cast<Label*>(finder.FindNth(root.get(), kTypeLabel, 0));
  ASSERT_TRUE(logo && label && logo->GetTexture() && label->GetFont());
  Texture* picture = logo->GetTexture();
  int w = picture->GetWidth(), h = picture->GetHeight();
  std::vector<uint32_t> before(static_cast<size_t>(w) * h);
  auto pixel = [&](int x, int y) {
    uint32_t v = 0;
    for (int which = 0; which < 3; ++which) v = v << 8 | picture->GetPixelComponent(x, y, which);
    return v;
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) before[static_cast<size_t>(y) * w + x] = pixel(x, y);

  PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);
  Rect at;
  label->GetBounds(at, false);
  {
    Canvas canvas(picture);
    canvas.SetFont(label->GetFont());
    canvas.SetTextAlign(label->GetHAlign());
    canvas.SetTextAlpha(255);
    canvas.SetClip(0, 0, 800, 600);
    canvas.DrawTextLines(label->GetCaption().c_str(), at.x, at.y);
  }
  PlatformDriver::DisableStates(0xFFFFFFFF);

  int changed = 0, left = w, right = -1, top = h, bottom = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (pixel(x, y) != before[static_cast<size_t>(y) * w + x]) {
        ++changed;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  int width = 0;
  {
    Canvas measure(picture);
    measure.SetFont(label->GetFont());
    measure.MeasureText(label->GetCaption().c_str(), &width, nullptr);
  }
  EXPECT_GT(changed, 20);
  // The whole caption is on the picture, not cut at its edges.
  EXPECT_GT(left, 0);
  EXPECT_LT(right, w - 1);
  EXPECT_GT(top, 0);
  EXPECT_LT(bottom, h - 1);
  EXPECT_GE(right - left + 2, width * 3 / 4);
}

TEST_F(DemoAudioTest, EverySoundDecodesAsEffectAndAsStream) {
  int sounds = 0;
  for (const std::string& name : library) {
    if (!IsSound(name)) continue;
    SCOPED_TRACE(name);
    ++sounds;
    Sfx effect;
    EXPECT_TRUE(effect.Load(name.c_str()));
    AudioStream stream;
    EXPECT_TRUE(stream.Load(name.c_str()));
  }
  EXPECT_GT(sounds, 0);
  // Sounds named by the documents are packed.
  for (const auto& item : AllElements()) {
    if (item.second.tag != "sfx" && item.second.tag != "audiostream") continue;
    SCOPED_TRACE(item.first + ": " + item.second.Get("uri"));
    Sfx effect;
    EXPECT_TRUE(effect.Load(item.second.Get("uri").c_str()));
  }
}

}  // namespace
