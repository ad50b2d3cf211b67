// A screen for control tests: a document, the recording driver, an 800 by
// 600 target and a font of the glyphs "abc" (a 10 wide, b 4, c 6; 20 high).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FontStrip.h"
#include "RecordingDriver.h"
#include "framework/core/Document.h"
#include "framework/core/Event.h"
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"
#include "framework/render/Texture.h"

class ControlsFixture : public testing::Test {
 protected:
  void SetUp() override {
    target.SetSurface(driver.NewSurface(800, 600));
    glyphs.SetSurface(MakeStrip(driver, 30, 20, {{1, 10}, {13, 4}, {19, 6}}));
    font.SetTexture(&glyphs);
    font.SetCharacterSet("abc");
  }

  // A texture of its own surface, freed with the fixture.
  Texture* MakeTexture(int w, int h) {
    textures.emplace_back(new Texture());
    textures.back()->SetSurface(driver.NewSurface(w, h));
    return textures.back().get();
  }

  // The dirty region as one rectangle (0,0,0,0 when clean), then clean.
  Rect TakeDirty() {
    Rect box = doc.GetDirtyRegion().GetBoundingBox();
    doc.ClearDirty();
    return box;
  }

  // Draws the control alone into a fresh canvas and answers what reached
  // the driver.
  template <typename C>
  std::vector<RecordedDraw> DrawAlone(C& control) {
    driver.draws.clear();
    Canvas canvas(&target);
    canvas.SetClip(0, 0, 800, 600);
    control.Draw(&canvas);
    return driver.draws;
  }

  static Event Motion(int x, int y, bool leftHeld = false) {
    Event e;
    e.type = Event::kMouseMotion;
    e.motion = {0, static_cast<uint8_t>(leftHeld ? 1 : 0), static_cast<uint16_t>(x),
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
  Document doc;
};
