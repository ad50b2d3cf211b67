// The X side of the button test, kept apart from the game's headers (Xlib
// names clash with the framework's): finding the program's window, reading
// the screen and the pointer's shape, and sending mouse input to the window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The top-level window with this title and its place on the screen; false
// while there is none.
bool FindTitledWindow(const std::string& display, const char* title, unsigned long* window,
                      int* x, int* y);
// The colour at a screen point as 0xRRGGBB; false outside the screen.
bool ScreenPixelAt(const std::string& display, int x, int y, uint32_t* rgb);
// Moves the pointer to the window point, into the innermost window there
// (SDL draws in a child of its titled window).
void MovePointerInWindow(const std::string& display, unsigned long window, int x, int y);
// Moves the pointer to the window point, then presses and releases the
// left button there; windowX and windowY give the window's screen place.
void ClickInWindow(const std::string& display, unsigned long window, int windowX, int windowY,
                   int x, int y);

// A pointer shape as the X server shows it: size, hot spot and one
// 0xAARRGGBB value a pixel, row by row.
struct CursorPicture {
  int width = 0, height = 0;
  int hotX = 0, hotY = 0;
  std::vector<uint32_t> argb;
};
bool operator==(const CursorPicture& a, const CursorPicture& b);
// The shape the pointer has now (XFixes); false when the server gives none.
bool CurrentCursor(const std::string& display, CursorPicture* picture);
