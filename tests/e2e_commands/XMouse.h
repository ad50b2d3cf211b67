// The X side of the button test, kept apart from the game's headers (Xlib
// names clash with the framework's): finding the program's window, reading
// the screen and sending mouse input to the window.
#pragma once

#include <cstdint>
#include <string>

// The top-level window with this title and its place on the screen; false
// while there is none.
bool FindTitledWindow(const std::string& display, const char* title, unsigned long* window,
                      int* x, int* y);
// The colour at a screen point as 0xRRGGBB; false outside the screen.
bool ScreenPixelAt(const std::string& display, int x, int y, uint32_t* rgb);
// Moves the pointer to the window point, then presses and releases the
// left button there; windowX and windowY give the window's screen place.
void ClickInWindow(const std::string& display, unsigned long window, int windowX, int windowY,
                   int x, int y);
