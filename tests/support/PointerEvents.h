// Pointer events made by hand, as the driver would hand them to the
// framework.
#pragma once

#include <cstdint>

#include "framework/core/Event.h"

// Coordinates are cast to 16 unsigned bits, so a negative x does not survive: -1 arrives as 65535.
inline Event Motion(int x, int y, bool leftHeld = false) {
  Event e;
  e.type = Event::kMouseMotion;
  e.motion = {0, static_cast<uint8_t>(leftHeld ? 1 : 0), static_cast<uint16_t>(x),
              static_cast<uint16_t>(y), 0, 0};
  return e;
}

// The third value marks the button as down; Release passes 0 there, so type and state agree in
// both events.
inline Event Press(int x, int y, uint8_t button = Event::kButtonLeft) {
  Event e;
  e.type = Event::kMouseButtonDown;
  e.button = {0, button, 1, static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
  return e;
}

inline Event Release(int x, int y, uint8_t button = Event::kButtonLeft) {
  Event e;
  e.type = Event::kMouseButtonUp;
  e.button = {0, button, 0, static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
  return e;
}
