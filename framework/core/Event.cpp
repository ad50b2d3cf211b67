#include "framework/core/Event.h"

#include <cstring>

#include "driver/PlatformDriver.h"

static_assert(sizeof(Event::Key) >= sizeof(Event::Motion) && sizeof(Event::Key) >= sizeof(Event::Button),
              "the key payload is the largest");

Event::Event() { std::memset(static_cast<void*>(&key), 0, sizeof(Key)); }

Event::Event(const DriverEvent& d) : Event() {
  switch (d.type) {
    case kEventKeyDown:
    case kEventKeyUp:
      type = d.type == kEventKeyDown ? kKeyDown : kKeyUp;
      key.device = d.key.device;
      key.state = d.key.state;
      key.symbol = d.key.symbol;
      key.modifiers = d.key.modifiers;
      key.character = d.key.character;
      break;
    case kEventMouseMotion:
      type = kMouseMotion;
      motion.device = d.motion.device;
      motion.state = d.motion.state;
      motion.x = d.motion.x;
      motion.y = d.motion.y;
      motion.dx = d.motion.dx;
      motion.dy = d.motion.dy;
      break;
    case kEventMouseButtonDown:
    case kEventMouseButtonUp:
      type = d.type == kEventMouseButtonDown ? kMouseButtonDown : kMouseButtonUp;
      button.device = d.button.device;
      button.button = d.button.button;
      button.state = d.button.state;
      button.x = d.button.x;
      button.y = d.button.y;
      break;
    case kEventJoyAxis:
      type = kJoyAxis;
      joyAxis.device = d.joyAxis.device;
      joyAxis.axis = d.joyAxis.axis;
      joyAxis.value = d.joyAxis.value;
      break;
    case kEventJoyButtonDown:
    case kEventJoyButtonUp:
      type = d.type == kEventJoyButtonDown ? kJoyButtonDown : kJoyButtonUp;
      joyButton.device = d.joyButton.device;
      joyButton.button = d.joyButton.button;
      joyButton.state = d.joyButton.state;
      break;
    default:
      type = kNone;
      break;
  }
}

Event::Event(const Event& other) : Event() { CopyPayload(other); }

Event& Event::operator=(const Event& other) {
  if (this != &other) CopyPayload(other);
  return *this;
}

void Event::CopyPayload(const Event& other) {
  type = other.type;
  switch (type) {
    case kKeyDown:
    case kKeyUp:
      key = other.key;
      break;
    case kMouseMotion:
      motion = other.motion;
      break;
    case kMouseButtonDown:
    case kMouseButtonUp:
      button = other.button;
      break;
    case kJoyAxis:
      joyAxis = other.joyAxis;
      break;
    case kJoyButtonDown:
    case kJoyButtonUp:
      joyButton = other.joyButton;
      break;
    default:
      break;
  }
}

uint32_t Event::ToAscii(uint32_t code) { return (code & 0xFF80) == 0 ? (code & 0x7F) : 0; }
