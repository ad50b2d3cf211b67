// The demo's five scenes as the generator laid them out: each scene holds
// the sets and the key its layout file names, at the layout's places, and a
// scene played through the game's event path finds every set at its
// layout point and misses on the clear corners of the objects.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "driver/ResourceSource.h"
#include "framework/controls/Image.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/render/Texture.h"
#include "framework/xui/AttributeList.h"
#include "framework/xui/StringTable.h"
#include "framework/xui/XmlReader.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/elements/EyeSpyAnimation.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/EyeSpyImage.h"
#include "game/elements/EyeSpyPlaylist.h"
#include "game/elements/EyeSpySet.h"
#include "game/elements/Key.h"
#include "tests/support/DemoSources.h"
#include "tests/support/PointerEvents.h"

namespace {

// set is the index of the object's set in playlist order. It stays -1 until read, and the at()
// lookup in the tests throws for such an index.
struct LayoutObject {
  std::string id;
  int set = -1;
  Rect rect;
  int x = 0, y = 0;  // the click point
};

// One scene's layout file.
struct Layout {
  std::string scene;
  Rect background;
  Rect key;
  int keyX = 0, keyY = 0;
  std::vector<std::vector<std::string>> sets;  // object ids, in playlist order
  std::vector<LayoutObject> objects;
};

// Reads x, y, width and height in that order. The first number that does not parse makes the
// result false and leaves the later fields untouched.
bool ReadRect(std::istringstream& in, Rect* rect) {
  return static_cast<bool>(in >> rect->x >> rect->y >> rect->width >> rect->height);
}

// False with a message when a line does not read.
bool ReadLayout(const std::string& scene, Layout* layout, std::string* error) {
  // The layout is read from a directory on disk and not through the demo's resources, so it is a
  // second account of the scene to compare the loaded one with.
  std::ifstream file(std::string(QV_DEMO_LAYOUT_DIR) + "/scene_" + scene + ".layout");
  if (!file) {
    *error = "no layout file";
    return false;
  }
  for (std::string line; std::getline(file, line);) {
    // Only empty lines and lines that begin with # are passed over. A line of spaces has an empty
    // tag and is refused as a bad line.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    std::string tag;
    in >> tag;
    bool ok = true;
    if (tag == "scene") {
      ok = static_cast<bool>(in >> layout->scene);
    } else if (tag == "background") {
      ok = ReadRect(in, &layout->background);
    } else if (tag == "key") {
      ok = ReadRect(in, &layout->key) && (in >> layout->keyX >> layout->keyY);
    } else if (tag == "set") {
      // The index must equal the number of sets read so far, so set lines run 0, 1, 2 without gaps
      // or repeats; "set 2" right after "set 0" fails. The word after the index is read to reach
      // the ids, which are split at commas.
      size_t index = 0;
      std::string key, ids;
      ok = (in >> index >> key >> ids) && index == layout->sets.size();
      std::vector<std::string> objects;
      std::istringstream pieces(ids);
      for (std::string id; std::getline(pieces, id, ',');) objects.push_back(id);
      // The set is stored even when the line was bad, but the function then returns false and
      // SetUp stops the test.
      layout->sets.push_back(objects);
    } else if (tag == "object") {
      LayoutObject object;
      ok = (in >> object.id >> object.set) && ReadRect(in, &object.rect) &&
           (in >> object.x >> object.y);
      layout->objects.push_back(object);
    } else {
      ok = false;
    }
    if (!ok) {
      *error = "bad line: " + line;
      return false;
    }
  }
  return true;
}

// The right and bottom edges are outside: x 10 with width 5 covers 10 to 14. Corners below uses
// the same rule.
bool Contains(const Rect& r, int x, int y) {
  return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

// Alpha of a placed picture's texture at a screen point; 0 outside it.
int AlphaAt(Image* picture, int x, int y) {
  // The picture is taken to be drawn at its texture's own size, so a screen point becomes a texel
  // by subtracting the origin: (105, 52) on a picture at (100, 50) reads texel (5, 2). The layout
  // test checks that size for the objects. The bounds test comes first to keep the texel inside
  // the picture.
  Rect b;
  picture->GetBounds(b, false);
  Texture* texture = picture->GetTexture();
  if (!texture || !Contains(b, x, y)) return 0;
  return texture->GetPixelComponent(x - b.x, y - b.y, 3);
}

// Gives the outermost pixels that still belong to the rectangle, hence the - 1: x 10 with width 5
// gives 10 and 14.
std::vector<std::pair<int, int>> Corners(const Rect& r) {
  return {{r.x, r.y},
          {r.x + r.width - 1, r.y},
          {r.x, r.y + r.height - 1},
          {r.x + r.width - 1, r.y + r.height - 1}};
}

// The "@" values of a document, by a plain read of its elements.
class AtValues : public XmlReader {
 public:
  // The leading "@" is cut off, which leaves the key as the string table holds it. Repeated keys
  // are kept, because the test compares their number with the number of sets.
  void OnStartElement(const char*, AttributeList& attributes) override {
    for (int i = 0; i < attributes.GetCount(); ++i) {
      std::string value = attributes.GetValueAt(i, "");
      if (!value.empty() && value[0] == '@') keys.push_back(value.substr(1));
    }
  }
  std::vector<std::string> keys;
};

struct SceneCase {
  const char* name;
  int sets;
};

// googletest uses this operator to print the parameter in its messages. It finds it through the
// type, so it stays in the same namespace as SceneCase.
std::ostream& operator<<(std::ostream& out, const SceneCase& c) { return out << c.name; }

class DemoScenesTest : public testing::TestWithParam<SceneCase> {
 protected:
  void SetUp() override {
    // The order matters: the sources must be open before the game loads documents, the area exists
    // once envs.qve is bound, and the playlist is read after the scene is loaded into that area.
    ASSERT_NO_FATAL_FAILURE(demo_.Open());
    std::string error;
    ASSERT_TRUE(ReadLayout(GetParam().name, &layout_, &error)) << error;
    ASSERT_EQ(layout_.scene, GetParam().name);
    game_.reset(new Game);
    game_->BindUi("envs.qve");
    area_ = FindFirst<EyeSpyArea>(game_->GetRoot());
    ASSERT_NE(area_, nullptr);
    game_->LoadSceneByName(GetParam().name);
    ASSERT_EQ(area_->GetSceneName(), GetParam().name);
    playlist_ = area_->GetPlaylist();
    ASSERT_NE(playlist_, nullptr);
    // Each set by the ids of its objects: the name entries after its item names.
    for (int i = 0; i < playlist_->GetChildCount(); ++i) {
      Control* child = playlist_->GetChild(i);
      ASSERT_TRUE(child && child->IsA(kTypeEyeSpySet));
      EyeSpySet* set = static_cast<EyeSpySet*>(child);
      // The entries numbered below GetNameCount are item names, the rest are object ids, and k
      // pairs the ids with the pictures in turn. With three item names, entry 3 goes with picture
      // 0 and entry 4 with picture 1. An id used twice would overwrite its first entry here; the
      // layout test notices that by the size of picture_.
      int k = 0;
      for (const auto& entry : set->GetNames())
        if (entry.first >= set->GetNameCount()) {
          EyeSpyImage* picture = set->GetPictures()[k++];
          ASSERT_NE(picture, nullptr) << entry.second.GetCaption();
          picture_[entry.second.GetCaption()] = picture;
          setOf_[entry.second.GetCaption()] = set;
        }
      sets_.push_back(set);
    }
  }
  void TearDown() override {
    // The game goes before the sources it loaded from are closed. The raw pointers in this fixture
    // point into the game's elements and must not be used after this.
    game_.reset();
    demo_.Close();
  }

  Layout layout_;
  std::unique_ptr<Game> game_;
  // The pointers from here down do not own what they point to; game_ keeps it alive.
  EyeSpyArea* area_ = nullptr;
  EyeSpyPlaylist* playlist_ = nullptr;
  std::vector<EyeSpySet*> sets_;                 // in document order
  std::map<std::string, EyeSpyImage*> picture_;  // by object id
  std::map<std::string, EyeSpySet*> setOf_;

 private:
  DemoSources demo_;
};

TEST_P(DemoScenesTest, SceneHoldsTheSetsAndTheKeyItsLayoutNames) {
  const SceneCase& c = GetParam();
  // Both sizes are asserted first, because the loop indexes sets_ and the layout's sets with the
  // same i.
  ASSERT_EQ(static_cast<int>(sets_.size()), c.sets);
  ASSERT_EQ(static_cast<int>(layout_.sets.size()), c.sets);
  for (int i = 0; i < c.sets; ++i) {
    EyeSpySet* set = sets_[i];
    SCOPED_TRACE("set " + std::to_string(i));
    ASSERT_EQ(set->GetPictures().size(), layout_.sets[i].size());
    // One item name per picture, each resolved through the scene's table.
    EXPECT_EQ(set->GetNameCount(), static_cast<int>(layout_.sets[i].size()));
    for (int n = 0; n < set->GetNameCount(); ++n) {
      std::string name = set->GetName(n).GetCaption();
      EXPECT_FALSE(name.empty());
      EXPECT_NE(name[0], '@') << name;
    }
    // An id the scene lacks gives a null pointer here, since the map adds an empty entry for it,
    // and the comparison fails with the id as its message.
    for (const std::string& id : layout_.sets[i]) EXPECT_EQ(setOf_[id], set) << id;
  }

  // The pictures container: the backdrop first, then the pictures, then the key.
  Container* pictures = area_->GetPicturesContainer();
  ASSERT_NE(pictures, nullptr);
  Control* backdrop = pictures->GetChild(0);
  ASSERT_TRUE(backdrop && backdrop->IsA(kTypeImage));
  Rect b;
  backdrop->GetBounds(b, false);
  EXPECT_EQ(b, layout_.background);
  int keys = 0;
  Key* key = nullptr;
  // The search starts at 1 because child 0 is the backdrop checked above.
  for (int i = 1; i < pictures->GetChildCount(); ++i)
    if (pictures->GetChild(i)->IsA(kTypeKey)) {
      ++keys;
      key = static_cast<Key*>(pictures->GetChild(i));
    }
  // This must stop the test: with no key found the pointer is still null, and it is used right
  // below.
  ASSERT_EQ(keys, 1);
  EXPECT_GT(key->GetStartAngle(), 0.0f);
  key->GetBounds(b, false);
  EXPECT_EQ(b, layout_.key);
  // The key's own point must be visible and its corners clear, which shows that the point lies on
  // the drawn shape and not merely in the rectangle.
  EXPECT_GT(AlphaAt(key, layout_.keyX, layout_.keyY), 0);
  for (const auto& corner : Corners(layout_.key)) EXPECT_EQ(AlphaAt(key, corner.first, corner.second), 0);

  // The ids on the set lines, the object lines and the pictures found in the scene must agree in
  // number. Together with the lookup of each object by id below, this rules out extra pictures and
  // repeated ids.
  size_t listed = 0;
  for (const auto& ids : layout_.sets) listed += ids.size();
  ASSERT_EQ(layout_.objects.size(), listed);
  EXPECT_EQ(picture_.size(), listed);
  for (const LayoutObject& object : layout_.objects) {
    SCOPED_TRACE(object.id);
    // Checked before picture_ is indexed, since indexing would add a null picture for an unknown
    // id.
    ASSERT_EQ(picture_.count(object.id), 1u);
    EyeSpyImage* picture = picture_[object.id];
    EXPECT_EQ(picture->GetParent(), pictures);
    EXPECT_EQ(setOf_[object.id], sets_.at(object.set));
    picture->GetBounds(b, false);
    EXPECT_EQ(b, object.rect);
    ASSERT_NE(picture->GetTexture(), nullptr);
    // Equal sizes mean the picture is not scaled, which AlphaAt needs to read the right texel.
    EXPECT_EQ(picture->GetTexture()->GetWidth(), object.rect.width);
    EXPECT_EQ(picture->GetTexture()->GetHeight(), object.rect.height);
    EXPECT_TRUE(Contains(layout_.background, object.x, object.y));
    // Opaque here, in this picture alone; the corners are clear in all of them.
    EXPECT_GT(AlphaAt(picture, object.x, object.y), 0);
    EXPECT_EQ(AlphaAt(key, object.x, object.y), 0);
    // The corner check includes the picture itself, while the click point check leaves it out
    // because it must be opaque there. The press test depends on both: a corner hits no picture,
    // and a click point hits one.
    for (const auto& other : picture_) {
      for (const auto& corner : Corners(object.rect))
        EXPECT_EQ(AlphaAt(other.second, corner.first, corner.second), 0) << other.first;
      if (other.second != picture) {
        EXPECT_EQ(AlphaAt(other.second, object.x, object.y), 0) << other.first;
      }
    }
  }
}

TEST_P(DemoScenesTest, EveryKeyOfTheDocumentIsInTheScenesOwnTable) {
  const std::string scene = GetParam().name;
  AtValues document;
  ASSERT_TRUE(document.Parse(("scene_" + scene + ".qvl").c_str(), 0));
  // One "@" value is expected for each set, so the number of sets is also the number of keys,
  // repeats included.
  EXPECT_EQ(static_cast<int>(document.keys.size()), GetParam().sets);
  // A fresh table with just the scene's own file, so a key that exists only in another table does
  // not pass.
  StringTable table;
  ASSERT_TRUE(table.Load(("scene_" + scene + ".txt").c_str()));
  for (const std::string& key : document.keys) {
    const char* text = nullptr;
    EXPECT_TRUE(table.Get(key.c_str(), &text)) << key;
  }
}

TEST_P(DemoScenesTest, PressesThroughTheGameFindEachSetAtItsLayoutPoint) {
  // The test puts the area into play itself: flags, item list and play state are set before the
  // listed sets are read.
  area_->SetFlags(kFlagsAll);
  area_->StartItemList();
  area_->SetState(EyeSpyArea::kStatePlay);
  // The list shows at most ten sets, so the backyard's 12 leave two unlisted and the other scenes
  // show all ten.
  ASSERT_EQ(playlist_->GetVisibleCount(), std::min(GetParam().sets, 10));
  std::set<EyeSpySet*> visible;
  for (int i = 0; i < playlist_->GetVisibleCount(); ++i) visible.insert(playlist_->GetVisibleSet(i));
  ASSERT_NE(area_->GetMissEffect(), nullptr);
  // A miss adds its puff beside the miss effect, so the child count of their common parent tells
  // how many presses missed.
  Container* host = static_cast<Container*>(area_->GetMissEffect()->GetParent());
  ASSERT_NE(host, nullptr);
  // Counts over the pictures of the whole scene, so an object found by mistake in an unlisted set
  // is noticed too.
  auto foundCount = [&] {
    int found = 0;
    for (const auto& entry : picture_) found += entry.second->IsFound() ? 1 : 0;
    return found;
  };

  // A clear corner of an object is a miss: a puff, nothing found.
  int puffs = host->GetChildCount();
  for (const LayoutObject& object : layout_.objects)
    for (const auto& corner : Corners(object.rect)) {
      SCOPED_TRACE(object.id + " corner " + std::to_string(corner.first) + "," +
                   std::to_string(corner.second));
      game_->DispatchEvent(Press(corner.first, corner.second));
      EXPECT_EQ(host->GetChildCount(), ++puffs);
      EXPECT_EQ(foundCount(), 0);
    }
  // An object whose set is not listed is not found there either.
  std::vector<const LayoutObject*> listed;
  // Presses on unlisted objects come before the first find, while the list is still the one
  // gathered in visible.
  for (const LayoutObject& object : layout_.objects) {
    if (visible.count(setOf_[object.id])) {
      listed.push_back(&object);
      continue;
    }
    SCOPED_TRACE(object.id);
    game_->DispatchEvent(Press(object.x, object.y));
    EXPECT_EQ(host->GetChildCount(), ++puffs);
    EXPECT_EQ(foundCount(), 0);
  }
  // With ten sets both sides are false; with the backyard's twelve, some objects must have been
  // left out of the list.
  EXPECT_EQ(listed.size() < layout_.objects.size(), GetParam().sets > 10);

  // The key is picked at its own point.
  Key* key = FindFirst<Key>(area_);
  ASSERT_NE(key, nullptr);
  // Picking the key must not count as finding an object, which the found count below confirms.
  game_->DispatchEvent(Press(layout_.keyX, layout_.keyY));
  EXPECT_EQ(key->GetState(), Key::kStatePicked);
  EXPECT_EQ(foundCount(), 0);

  // Each press must add one record and one found picture. The last check in the loop compares the
  // two totals, so it also requires that there were no records before the first find.
  int records = area_->GetFoundRecords().GetCount();
  for (const LayoutObject* object : listed) {
    SCOPED_TRACE(object->id);
    EyeSpyImage* picture = picture_[object->id];
    game_->DispatchEvent(Press(object->x, object->y));
    EXPECT_TRUE(picture->IsFound());
    EXPECT_EQ(picture->GetSet(), setOf_[object->id]);
    EXPECT_EQ(area_->GetFoundRecords().GetCount(), ++records);
    EXPECT_EQ(foundCount(), records);
  }
  // The last listed object ends the scene's input.
  EXPECT_FALSE(area_->HasFlags(kFlagEvents));
  // The scene is unloaded while the game and its sources are still there; TearDown removes both
  // afterwards.
  game_->UnloadScene();
}

// The numbers are the sets expected in both the layout file and the loaded scene, so a change to a
// scene's sets must be made here too. The scene name becomes the test name's suffix, which
// googletest requires to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, DemoScenesTest,
                         testing::Values(SceneCase{"cafe", 10}, SceneCase{"bar", 10},
                                         SceneCase{"garage", 10}, SceneCase{"library", 10},
                                         SceneCase{"backyard", 12}),
                         [](const testing::TestParamInfo<SceneCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
