// Texts as the game draws them: a font of the demo data read from its
// document and its strip, and the text drawn off-screen by the game's own
// label and canvas code, so that the play test can look for it on the
// screen without a stored screenshot.
#pragma once

#include <string>

#include "DemoData.h"

// The text of a string-table key of the demo data; empty when missing.
std::string DemoString(const std::string& key);

// A label of the demo documents drawn alone on an 800 by 600 picture: only
// the pixels the glyphs cover fully are opaque, every other one is clear.
// halign and valign are the documents' words ("center", "middle"...).
// Empty when the font cannot be found or read.
Picture DrawDemoLabel(const std::string& font, const std::string& text, int x, int y, int w, int h,
                      const std::string& halign = "", const std::string& valign = "");

// The text drawn by the canvas alone at x, y with the alignment (0 left,
// 1 centre, 2 right), as the game writes a caption into a picture.
Picture DrawDemoText(const std::string& font, const std::string& text, int x, int y, int align);
