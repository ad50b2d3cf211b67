// Type codes of the framework's node classes (the game's use 101 to 146)
// and the bits of a node's flag word.
#pragma once

#include <cstdint>

enum : uint32_t {
  kTypeCharSpacing = 1,
  kTypeClock = 2,  // reserved: the clock tag makes no node
  kTypeControl = 3,
  kTypeButton = 4,
  kTypeCheckBox = 5,
  kTypeContainer = 6,
  kTypeDialog = 7,
  kTypeFrame = 8,
  kTypeImage = 9,
  kTypeLabel = 10,
  kTypeSlider = 11,
  kTypeUse = 12,
  kTypeCursor = 13,
  kTypeCursorShape = 14,
  kTypeGroup = 15,
  kTypeDocument = 16,
  kTypeKern = 17,
  kTypeResource = 18,
  kTypeAudioStream = 19,
  kTypeFont = 20,
  kTypeMusicPlayer = 21,
  kTypeMusicTrack = 22,
  kTypeSfx = 23,
  kTypeTexture = 24,
};

// Flag bits read by the walks.
enum : uint32_t {
  kFlagTraverse = 1,  // the node and its subtree take part in walks
  kFlagUpdate = 2,    // Update is called
  kFlagRender = 4,    // drawn and hit-tested
  kFlagEvents = 8,    // receives input events
  kFlagsAll = 15,     // the word of a new node
  kFlagsShown = 14,   // show / hide: update, render and events
  kFlagsLive = 10,    // freeze / resume: update and events (stays drawn)
};
