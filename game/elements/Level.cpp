/*
 * Holds a level's settings and counts down the item sets left in each known scene.
 * ReadLevelAttributes fills the object in pass 1, splitting both comma lists with ForEachToken. A
 * counter is found by its scene's place in kSceneNames, so the by-name calls go through SceneIndex
 * first, and an unknown name ends up with no counter. Sums and differences are made in 64 bits and
 * cut back by Saturate.
 */
#include "game/elements/Level.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "framework/xui/AttributeList.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/GameNumbers.h"

namespace {

// The order is fixed: an entry's position is its index in setsLeft_ and the place of its number in
// the setsinscene list. The last entry must stay the bonus scene, which GetTotalSetsLeft leaves
// out by stopping one short.
const char* const kSceneNames[Level::kSceneCount] = {
    "firehall",  "cafe",         "bar",      "garage",     "library",  "backyard",
    "sportsroom", "toystore",    "divesite", "antiquestore", "bathroom", "cruiseship",
    "diner",     "factory",      "garagesale", "train",    "aquarium", "park",
    "chinatown", "townfair",     "livingroombonus",
};

int32_t Saturate(int64_t value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int32_t>(value);
}

// Calls visit(token) for each token of a comma list: runs of commas are one
// separator, commas at either end make no token.
template <typename Visit>
void ForEachToken(const char* text, Visit visit) {
  if (!text) return;
  const char* p = text;
  while (*p) {
    while (*p == ',') ++p;
    // Commas at the end of the text have just been skipped, so without this test they would yield
    // an empty token.
    if (!*p) break;
    const char* end = std::strchr(p, ',');
    if (!end) end = p + std::strlen(p);
    if (!visit(std::string(p, end - p))) return;
    p = end;
  }
}

}  // namespace

Level::Level() : Control(kTypeLevel) {}

Level::~Level() {}

bool Level::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void Level::AddScene(const std::string& name) { scenes_.Append(name); }

bool Level::HasScene(const std::string& name) const {
  for (const std::string& scene : scenes_) {
    if (scene == name) return true;
  }
  return false;
}

void Level::SetTime(float seconds) {
  time_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

void Level::SetSetsInScene(const char* text) {
  int32_t k = 0;
  ForEachToken(text, [&](const std::string& token) {
    int32_t value = ParseInteger(token.c_str());
    // Empty places do not count: "3,,5" sets counters 0 and 1, not 0 and 2. Returning false after
    // counter 20 ends the walk before k could index past the array.
    setsLeft_[k++] = value < 0 ? 0 : value;
    return k < kSceneCount;
  });
}

int32_t Level::SceneIndex(const std::string& name) {
  for (int32_t i = 0; i < kSceneCount; ++i) {
    if (name == kSceneNames[i]) return i;
  }
  return kOtherScene;
}

int32_t Level::GetSetsLeft(int32_t index) const {
  return index >= 0 && index < kSceneCount ? setsLeft_[index] : 0;
}

void Level::SubtractSetsLeft(const std::string& name, int32_t n) {
  int32_t index = SceneIndex(name);
  if (index == kOtherScene) return;
  setsLeft_[index] = Saturate(static_cast<int64_t>(setsLeft_[index]) - n);
}

int32_t Level::GetTotalSetsLeft(bool withBonus) const {
  int64_t total = 0;
  int32_t last = withBonus ? kSceneCount : kSceneCount - 1;
  for (int32_t i = 0; i < last; ++i) total += setsLeft_[i];
  return Saturate(total);
}

void GameElementFactory::ReadLevelAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap&, int pass) {
  if (pass != 1) return;
  Level* level = static_cast<Level*>(node);
  ForEachToken(AttributeText(attributes, "scenes"), [&](const std::string& name) {
    level->AddScene(name);
    return true;
  });
  level->SetBonus(AttributeText(attributes, "bonus"));
  level->SetClue(AttributeInt(attributes, "clue"));
  level->SetObjects(AttributeInt(attributes, "objects"));
  level->SetTime(AttributeFloat(attributes, "time"));
  level->SetSetsInScene(AttributeText(attributes, "setsinscene"));
}
