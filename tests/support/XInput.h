// The player's side of an end-to-end test on the test X server, kept apart
// from the game's headers (Xlib's names clash with the framework's): the
// program's window found by its title, captures of what it shows, mouse
// and keys synthesised through XTest as the server's own devices, events
// sent straight to the window, the window manager's close request and the
// pointer's shape (XFixes). Linked as qv_test_xinput.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Pixels as 0xRRGGBB (pictures read from files as 0xAARRGGBB), row by row.
struct ScreenShot {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  bool empty() const { return pixels.empty(); }
  // Outside the picture: a value no colour has.
  uint32_t At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0xFFFFFFFFu;
    return pixels[size_t(y) * width + x];
  }
  // Writes the picture as a PNG file; false when it cannot.
  bool SavePng(const std::string& path) const;
};

// The largest difference of the three colour channels.
int ColourDistance(uint32_t a, uint32_t b);

// A pointer shape as the X server shows it: size, hot spot and one
// 0xAARRGGBB value a pixel, row by row.
struct CursorPicture {
  int width = 0, height = 0;
  int hotX = 0, hotY = 0;
  std::vector<uint32_t> argb;
};
bool operator==(const CursorPicture& a, const CursorPicture& b);

class XInput {
 public:
  // Connects to the named display (":N").
  explicit XInput(const std::string& display);
  ~XInput();
  XInput(const XInput&) = delete;
  XInput& operator=(const XInput&) = delete;

  bool connected() const;
  // Connected, with the XTest extension there.
  bool ready() const;

  // Finds the viewable top-level window with this title and keeps its
  // place; false while there is none.
  bool FindWindow(const char* title);
  unsigned long window() const;
  // The window's place on the screen.
  int left() const;
  int top() const;
  // What a window manager sends when the player closes the window.
  void CloseWindow();

  // The window's pixels now; empty when it is gone.
  ScreenShot Capture();
  // The colour at a window point as 0xRRGGBB; false outside the screen.
  bool PixelAt(int x, int y, uint32_t* rgb);
  // The shape the pointer has now; false when the server gives none.
  bool CurrentCursor(CursorPicture* picture);

  // Input at window points through XTest. A move goes in short steps, so
  // that what lies on the way sees the pointer pass; with pauses between
  // the steps each one is read on its own.
  void PauseEveryStep(bool pause);
  void MoveTo(int x, int y);
  void Press(int button = 1);
  void Release(int button = 1);
  void Click(int x, int y);
  // A wheel notch: up (button 4) or down (button 5) at the point.
  void Wheel(int x, int y, bool up);
  // Drags with the left button along the points, pressed at the first.
  void Drag(const std::vector<std::pair<int, int>>& path);
  // Presses and releases the key of an X key-symbol name ("BackSpace",
  // "Return", "a"), with Shift when the keyboard map has the symbol on the
  // shifted level, holding Control when asked.
  void Key(const std::string& keysym, bool control = false);
  // Types each byte (printable ASCII) with the key that gives it.
  void Type(const std::string& text);

  // Input sent to the window as events, without XTest: the pointer warped
  // into the innermost window at the point (SDL draws in a child of its
  // titled window), and a left click there.
  void WarpTo(int x, int y);
  void SendClick(int x, int y);

 private:
  void TypeSymbol(unsigned long symbol, bool control);
  struct Impl;
  Impl* impl_;
};
