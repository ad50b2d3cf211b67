// A screen drawn through the recording driver: an 800 by 600 target, a
// font over a glyph texture the fixture fills, and textures of their own
// surfaces freed with the fixture.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RecordingDriver.h"
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"
#include "framework/render/Texture.h"

class RecordingScreen : public testing::Test {
 protected:
  void SetUp() override { target.SetSurface(driver.NewSurface(800, 600)); }

  // A texture of its own surface, freed with the fixture.
  Texture* MakeTexture(int w, int h) {
    textures.emplace_back(new Texture());
    textures.back()->SetSurface(driver.NewSurface(w, h));
    return textures.back().get();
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

  RecordingDriver driver;
  Texture target;
  Texture glyphs;
  Font font;
  std::vector<std::unique_ptr<Texture>> textures;
};
