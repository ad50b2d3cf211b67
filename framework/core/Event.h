// Event: the framework's input record, made from a driver event. Types 1 to
// 8; the payload member of each type carries the driver record's fields.
// Mouse coordinates are screen coordinates until the event walk makes them
// local to each control's parent container.
#pragma once

#include <cstdint>

struct DriverEvent;

class Event {
 public:
  enum : uint32_t {
    kNone = 0,
    kKeyDown = 1,
    kKeyUp = 2,
    kMouseMotion = 3,
    kMouseButtonDown = 4,
    kMouseButtonUp = 5,
    kJoyAxis = 6,
    kJoyButtonDown = 7,
    kJoyButtonUp = 8,
  };
  // Mouse button numbers (others as the driver gives them).
  enum : uint8_t {
    kButtonLeft = 1,
    kButtonMiddle = 2,
    kButtonRight = 4,
  };

  struct Key {
    uint8_t device, state;
    uint32_t symbol, modifiers;
    uint8_t character;
  };
  struct Motion {
    uint8_t device, state;
    uint16_t x, y;
    int16_t dx, dy;
  };
  struct Button {
    uint8_t device, button, state;
    uint16_t x, y;
  };
  struct JoyAxis {
    uint8_t device, axis;
    int16_t value;
  };
  struct JoyButton {
    uint8_t device, button, state;
  };

  // Type 0, no payload.
  Event();
  // Key, mouse and joystick axis / button events convert; every other
  // driver type (activation, ball, hat, quit, window system, resize,
  // expose, user) gives type 0.
  explicit Event(const DriverEvent& driverEvent);
  // Copy and assignment take the type and that type's payload.
  Event(const Event& other);
  Event& operator=(const Event& other);

  // The character when the code's low 16 bits are below 0x80, else 0.
  static uint32_t ToAscii(uint32_t code);

  bool IsMouse() const {
    return type == kMouseMotion || type == kMouseButtonDown || type == kMouseButtonUp;
  }

  uint32_t type = kNone;
  union {
    Key key;
    Motion motion;
    Button button;
    JoyAxis joyAxis;
    JoyButton joyButton;
  };

 private:
  void CopyPayload(const Event& other);
};
