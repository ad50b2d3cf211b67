// The scenes the demo's level sets name: each has its document and its
// layout; a level's perfect count is ten sets per scene, and the unlimited
// mode counts each scene's sets exactly, or it never ends.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "driver/ResourceSource.h"
#include "driver/ResourceStream.h"
#include "framework/core/Node.h"
#include "framework/xui/StdTagHandler.h"
#include "framework/xui/StringTable.h"
#include "framework/xui/XuiLoader.h"
#include "game/app/GameFinders.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/Level.h"
#include "game/elements/Levels.h"
#include "tests/support/DemoSources.h"

namespace {

// Sets of a scene by its layout file; -1 without one.
int LayoutSets(const std::string& scene) {
  // -1 keeps a missing file apart from a layout without sets. The space in "set " belongs to the
  // match, so a longer word that begins with set does not count. Lines shorter than four
  // characters simply compare unequal.
  std::ifstream file(std::string(QV_DEMO_LAYOUT_DIR) + "/scene_" + scene + ".layout");
  if (!file) return -1;
  int sets = 0;
  for (std::string line; std::getline(file, line);)
    if (line.compare(0, 4, "set ") == 0) ++sets;
  return sets;
}

// Opens the resource as a loader would, and closes the stream again so that the check leaves
// nothing open.
bool Packed(const std::string& name) {
  ResourceStream* stream = OpenResource(name.c_str(), "rb");
  if (!stream) return false;
  ResourceStream::Close(stream);
  return true;
}

class LevelScenesTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(demo_.Open());
    ASSERT_TRUE(strings_.Load("strings.txt"));
  }
  void TearDown() override {
    demo_.Close();
  }
  // Each document gets a new loader, with the string table and both tag handlers in place before
  // the load. The caller owns the returned tree, and a null result is passed on for the test to
  // assert.
  std::unique_ptr<Node> Load(const char* name) {
    XuiLoader loader;
    loader.SetStringTable(&strings_);
    loader.RegisterHandler(new StdTagHandler);
    loader.RegisterHandler(new GameElementFactory);
    return std::unique_ptr<Node>(loader.Load(name));
  }

 private:
  StringTable strings_;
  DemoSources demo_;
};

TEST_F(LevelScenesTest, EveryNamedSceneIsShippedWithItsLayoutAndCounted) {
  // The comparison runs both ways: a level may name only these scenes, and the last loop requires
  // that each of them was named.
  const std::set<std::string> levelScenes = {"cafe", "bar", "garage", "library"};
  std::set<std::string> named;
  for (const char* document : {"levels_1.xui", "levels_2.xui", "unlimited.xui"}) {
    SCOPED_TRACE(document);
    std::unique_ptr<Node> root = Load(document);
    ASSERT_NE(root, nullptr);
    Levels* levels = FindFirst<Levels>(root.get());
    ASSERT_NE(levels, nullptr);
    ASSERT_GT(levels->GetChildCount(), 0);
    const bool unlimited = levels->GetMode() == Levels::kModeUnlimited;
    for (int i = 0; i < levels->GetChildCount(); ++i) {
      // The type is asserted before the cast, which does no check of its own.
      ASSERT_TRUE(levels->GetChild(i)->IsA(kTypeLevel));
      Level* level = static_cast<Level*>(levels->GetChild(i));
      DynArray<std::string> scenes;
      level->GetScenes(scenes);
      ASSERT_GT(scenes.GetCount(), 0);
      for (int s = 0; s < scenes.GetCount(); ++s) {
        const std::string& scene = scenes[s];
        SCOPED_TRACE(scene);
        named.insert(scene);
        EXPECT_TRUE(Packed("scene_" + scene + ".qvl"));
        EXPECT_TRUE(Packed("scene_" + scene + ".txt"));
        // A missing layout gives -1, which fails the comparison with 10 for the level sets.
        const int sets = LayoutSets(scene);
        if (unlimited) {
          EXPECT_EQ(level->GetSetsLeftByName(scene), sets);
        } else {
          EXPECT_EQ(levelScenes.count(scene), 1u);
          EXPECT_EQ(sets, 10);
        }
      }
      if (!unlimited) {
        // A level with two scenes must report 20 objects.
        EXPECT_EQ(level->GetObjects(), 10 * scenes.GetCount());
      }
    }
  }
  // The backyard is the unlimited mode's own; its twelve sets refill the list.
  EXPECT_EQ(named.count("backyard"), 1u);
  // Twelve is more than the ten sets a level scene holds.
  EXPECT_EQ(LayoutSets("backyard"), 12);
  for (const std::string& scene : levelScenes) EXPECT_EQ(named.count(scene), 1u) << scene;
}

}  // namespace
