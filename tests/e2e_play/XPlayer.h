// The X side of the play test, kept apart from the game's headers (Xlib's
// names clash with the framework's): the program's window, what it shows,
// and mouse and keys synthesised through the XTest extension as a player's
// own input.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A copy of the window's 800x600 pixels as 0xRRGGBB, row by row.
struct ScreenShot {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0xFFFFFFFFu;
    return pixels[size_t(y) * width + x];
  }
  // Writes the picture as a PNG file; false when it cannot.
  bool SavePng(const std::string& path) const;
};

class XPlayer {
 public:
  explicit XPlayer(const std::string& display);
  ~XPlayer();
  XPlayer(const XPlayer&) = delete;
  XPlayer& operator=(const XPlayer&) = delete;

  // Connected, with the XTest extension there.
  bool ready() const;

  // Finds the top-level window with this title, viewable; false while none.
  bool FindWindow(const char* title);
  // Sends the window manager's close request to the window.
  void CloseWindow();

  // The window's pixels now; empty when the window is gone.
  ScreenShot Capture();

  // Input at window points, through XTest (as the X server's own devices).
  void MoveTo(int x, int y);
  void Click(int x, int y);
  void Press(int button);
  void Release(int button);
  // A wheel notch: up (button 4) or down (button 5) at the point.
  void Wheel(int x, int y, bool up);
  // Drags with the left button along the points, pressed at the first.
  void Drag(const std::vector<std::pair<int, int>>& path);
  // Presses and releases the key of an X key symbol name ("BackSpace",
  // "Return", "a"); a capital letter is typed with Shift.
  void Key(const std::string& keysym);
  void Type(const std::string& text);

 private:
  void Flush();
  struct Impl;
  Impl* impl_;
};
