// A screen for the text-entry tests: the recording driver, an 800 by 600
// target, a fixed-width font (every printable ASCII character 10 pixels
// wide, the blank too) and events made by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "FontStrip.h"
#include "RecordingScreen.h"
#include "framework/core/Event.h"
#include "tests/support/PointerEvents.h"

class TextEntryFixture : public RecordingScreen {
 protected:
  static const int kGlyphWidth = 10;

  void SetUp() override {
    RecordingScreen::SetUp();
    std::string set;
    for (char c = '!'; c <= '~'; ++c) set += c;
    const int count = static_cast<int>(set.size());
    DriverSurface* strip = driver.NewSurface(count * (kGlyphWidth + 1) + 1, 20);
    for (int i = 0; i < count; ++i) PaintColumns(strip, 1 + i * (kGlyphWidth + 1), kGlyphWidth, 255);
    glyphs.SetSurface(strip);
    font.SetTexture(&glyphs);
    font.SetCharacterSet(set.c_str());
    font.SetSpaceWidth(kGlyphWidth);
  }

  static Event Key(uint32_t symbol, uint32_t modifiers = 0, uint8_t character = 0) {
    Event e;
    e.type = Event::kKeyDown;
    e.key = {0, 1, symbol, modifiers, character};
    return e;
  }
  static Event KeyUp(uint32_t symbol) {
    Event e;
    e.type = Event::kKeyUp;
    e.key = {0, 0, symbol, 0, 0};
    return e;
  }
  // A key that types its character (a letter's symbol is its small letter).
  static Event Char(char c, uint32_t modifiers = 0) {
    uint32_t symbol = (c >= 'A' && c <= 'Z') ? uint32_t(c - 'A' + 'a') : uint32_t(uint8_t(c));
    return Key(symbol, modifiers, static_cast<uint8_t>(c));
  }
};
