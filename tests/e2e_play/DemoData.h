// What the play test knows of the demo data: the generated pictures, and
// where each scene's objects lie and where a click finds them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A decoded picture as 0xAARRGGBB, row by row; empty when it cannot be read.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  bool empty() const { return pixels.empty(); }
  uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
  uint32_t Alpha(int x, int y) const { return At(x, y) >> 24; }
};

// A generated picture of the demo library, by file name.
Picture LoadDemoPicture(const std::string& name);

struct SceneObject {
  std::string id;
  int x = 0, y = 0, w = 0, h = 0;  // on the screen
  int clickX = 0, clickY = 0;      // opaque in this object and in no other
};

struct SceneLayout {
  std::string name;
  std::string background;  // its picture file
  int backgroundX = 0, backgroundY = 0;
  std::vector<SceneObject> objects;
  int keyX = 0, keyY = 0, keyW = 0, keyH = 0;
  int keyClickX = 0, keyClickY = 0;  // a painted pixel of the key
  // A point of the background no object or key covers; -1 when none found.
  int emptyX = -1, emptyY = -1;
  const SceneObject* Find(const std::string& id) const;
};

// The scene's layout, read from its packed document and its pictures;
// false with a reason in *error when they cannot be read.
bool LoadSceneLayout(const std::string& scene, SceneLayout* out, std::string* error);

// A dialog of the environment document as it stands on the screen once the
// game has centred it: the frame's rectangle and each button's centre by its
// command value.
struct DialogLayout {
  int number = -1;
  int x = 0, y = 0, w = 0, h = 0;  // the frame (the dialog image)
  std::vector<std::pair<int, std::pair<int, int>>> buttons;  // value, centre
  // The centre of the button with this command value; false when none.
  bool Button(int value, int* cx, int* cy) const;
};

// Dialog n from its fragment; false with a reason in *error.
bool LoadDialogLayout(int number, DialogLayout* out, std::string* error);

// The object sets of a scene's item list, each with its picture ids.
std::vector<std::vector<std::string>> LoadSceneSets(const std::string& scene);
