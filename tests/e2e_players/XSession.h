// The X side of the players test, kept apart from the game's headers
// (Xlib's names clash with the framework's): captures of the program's
// window, keys and mouse through XTest as a player's own input, the window
// manager's close request, and the demo's pictures to compare with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Pixels as 0xRRGGBB (pictures as 0xAARRGGBB), row by row.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint32_t> data;
  bool empty() const { return data.empty(); }
  // Outside the picture: a value no colour has.
  uint32_t At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0xFFFFFFFFu;
    return data[size_t(y) * width + x];
  }
};

// The largest difference of the three colour channels.
int ColourDistance(uint32_t a, uint32_t b);

// A generated picture of the demo library by file name; empty when it
// cannot be read.
Pixels LoadLibraryPicture(const std::string& name);

class XSession {
 public:
  explicit XSession(const std::string& display);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Connected, with the XTest extension there.
  bool ready() const;

  // Finds the viewable top-level window with this title and keeps its
  // place; false while there is none.
  bool FindWindow(const char* title);
  // What a window manager sends when the player closes the window.
  void CloseWindow();

  // The window's pixels now; empty when it is gone.
  Pixels Capture();

  // Input at window points.
  void MoveTo(int x, int y);
  void Press();
  void Release();
  // Types each byte (printable ASCII) with the key that gives it, with
  // Shift when the keyboard map has it on the shifted level.
  void Type(const std::string& text);
  // Presses and releases the key of an X key-symbol name ("Return"),
  // holding Control when asked.
  void Key(const char* keysym, bool control = false);

 private:
  void TypeSymbol(unsigned long symbol, bool control);
  struct Impl;
  Impl* impl_;
};
