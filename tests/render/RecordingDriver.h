// A driver table for tests: drawing calls are recorded with the render
// target, bound texture and state bits in force when they were made, and
// surfaces are plain heap descriptors that follow the reference protocol
// (each FreeSurface drops one reference; the last frees the descriptor).
#pragma once

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "driver/PlatformDriver.h"

struct RecordedClip {
  DriverSurface* target;
  int x, y, w, h;
};

struct RecordedCursor {
  DriverCursor* cursor;
  uint8_t data[128], mask[128];
  int w, h, hotX, hotY;
};

struct RecordedDraw {
  DriverSurface* target;
  DriverSurface* texture;
  uint32_t states;
  DrawCommand command;
};

class RecordingDriver {
 public:
  RecordingDriver();
  ~RecordingDriver();

  // A surface with references 1 and its own zeroed pixels.
  DriverSurface* NewSurface(int w, int h, int bpp = 32, uint32_t alphaMask = 0xFF000000);

  std::vector<RecordedClip> clips;
  std::vector<RecordedDraw> draws;
  std::vector<std::string> loaded;            // names given to LoadImage
  std::map<std::string, std::pair<int, int>> images;  // LoadImage answers a new surface of this size
  int freeCalls = 0;
  int liveSurfaces = 0;
  int zoomCalls = 0;
  bool zoomFails = false;
  std::vector<RecordedCursor> cursors;  // made by CreateCursor
  std::vector<DriverCursor*> shown;      // given to SetCursor
  int liveCursors = 0;
  bool cursorFails = false;
  int mouseX = 0, mouseY = 0;
  DriverSurface* target = nullptr;
  DriverSurface* bound = nullptr;
  uint32_t states = 0;

  static RecordingDriver* current;

 private:
  PlatformDriver table_{};
  PlatformDriver* saved_;
};
