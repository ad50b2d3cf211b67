// A screen for the text-entry tests: the recording driver, an 800 by 600
// target, a fixed-width font (every printable ASCII character 10 pixels
// wide, the blank too) and events made by hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FontStrip.h"
#include "RecordingDriver.h"
#include "framework/core/Event.h"
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"
#include "framework/render/Texture.h"

class TextEntryFixture : public testing::Test {
 protected:
  static const int kGlyphWidth = 10;

  void SetUp() override {
    target.SetSurface(driver.NewSurface(800, 600));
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

  Texture* MakeTexture(int w, int h) {
    textures.emplace_back(new Texture());
    textures.back()->SetSurface(driver.NewSurface(w, h));
    return textures.back().get();
  }

  // Draws the control into a fresh canvas; answers what reached the driver.
  template <typename C>
  std::vector<RecordedDraw> DrawAlone(C& control) {
    driver.draws.clear();
    Canvas canvas(&target);
    canvas.SetClip(0, 0, 800, 600);
    control.Draw(&canvas);
    return driver.draws;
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
  static Event Motion(int x, int y, bool held) {
    Event e;
    e.type = Event::kMouseMotion;
    e.motion = {0, static_cast<uint8_t>(held ? 1 : 0), static_cast<uint16_t>(x),
                static_cast<uint16_t>(y), 0, 0};
    return e;
  }
  static Event Press(int x, int y, uint8_t button = Event::kButtonLeft) {
    Event e;
    e.type = Event::kMouseButtonDown;
    e.button = {0, button, 1, static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
    return e;
  }
  static Event Release(int x, int y, uint8_t button = Event::kButtonLeft) {
    Event e;
    e.type = Event::kMouseButtonUp;
    e.button = {0, button, 0, static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
    return e;
  }

  RecordingDriver driver;
  Texture target;
  Texture glyphs;
  Font font;
  std::vector<std::unique_ptr<Texture>> textures;
};
