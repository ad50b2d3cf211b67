// A screen for control tests: a document, the recording driver, an 800 by
// 600 target and a font of the glyphs "abc" (a 10 wide, b 4, c 6; 20 high).
#pragma once

#include <gtest/gtest.h>

#include "FontStrip.h"
#include "RecordingScreen.h"
#include "framework/core/Document.h"
#include "framework/core/Event.h"
#include "tests/support/PointerEvents.h"

class ControlsFixture : public RecordingScreen {
 protected:
  void SetUp() override {
    RecordingScreen::SetUp();
    glyphs.SetSurface(MakeStrip(driver, 30, 20, {{1, 10}, {13, 4}, {19, 6}}));
    font.SetTexture(&glyphs);
    font.SetCharacterSet("abc");
  }

  // The dirty region as one rectangle (0,0,0,0 when clean), then clean.
  Rect TakeDirty() {
    Rect box = doc.GetDirtyRegion().GetBoundingBox();
    doc.ClearDirty();
    return box;
  }

  Document doc;
};
