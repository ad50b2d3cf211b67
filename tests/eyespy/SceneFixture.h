// The test scene loaded into a bound game: the fixture folder becomes the
// working folder and the current file source, the environment holds the
// eye-spy area with its placeholders, and scene "test" is loaded.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <memory>
#include <string>

#include "driver/ResourceSource.h"
#include "framework/core/Event.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/EyeSpyImage.h"
#include "game/elements/EyeSpyObjects.h"
#include "game/elements/EyeSpyPlaylist.h"
#include "game/elements/EyeSpySet.h"
#include "game/elements/Key.h"

inline Event ButtonDown(int x, int y, uint8_t button = Event::kButtonLeft) {
  Event event;
  event.type = Event::kMouseButtonDown;
  event.button.device = 0;
  event.button.button = button;
  event.button.state = 1;
  event.button.x = static_cast<uint16_t>(x);
  event.button.y = static_cast<uint16_t>(y);
  return event;
}

class SceneFixture : public testing::Test {
 protected:
  void SetUp() override {
    char folder[PATH_MAX];
    ASSERT_NE(getcwd(folder, sizeof folder), nullptr);
    previous_ = folder;
    ASSERT_EQ(chdir(QV_EYESPY_FIXTURE_DIR), 0);
    AddDirectorySource("std");
    SetCurrentSource("std");
    game_.reset(new Game);
    game_->BindUi("envs.qve");
    area_ = FindFirst<EyeSpyArea>(game_->GetRoot());
    ASSERT_NE(area_, nullptr);
    placeholderObjects_ = FindFirst<EyeSpyObjects>(area_);
    placeholderPlaylist_ = FindFirst<EyeSpyPlaylist>(area_);
    ASSERT_NE(placeholderObjects_, nullptr);
    ASSERT_NE(placeholderPlaylist_, nullptr);
  }
  void TearDown() override {
    game_.reset();
    RemoveSource("std");
    ASSERT_EQ(chdir(previous_.c_str()), 0);
  }

  // Loads scene "test" and lists its three sets, ready for play.
  void LoadTestScene() {
    game_->LoadSceneByName("test");
    ASSERT_NE(area_->GetPlaylist(), placeholderPlaylist_);
    area_->StartItemList();
    area_->SetState(EyeSpyArea::kStatePlay);
    for (int i = 0; i < 3; ++i) {
      Control* child = Pictures()->GetChild(i + 1);
      ASSERT_TRUE(child && child->IsA(kTypeEyeSpyImage));
      pictures_[i] = static_cast<EyeSpyImage*>(child);
    }
  }
  EyeSpyPlaylist* Playlist() { return area_->GetPlaylist(); }
  Container* Pictures() { return area_->GetPicturesContainer(); }
  // The scene's pictures a, b, c, as they stood after loading.
  EyeSpyImage* Picture(int index) { return pictures_[index]; }
  Key* SceneKey() { return FindFirst<Key>(area_); }
  bool Click(int x, int y, uint8_t button = Event::kButtonLeft) {
    return area_->HandleEvent(ButtonDown(x, y, button));
  }

  std::unique_ptr<Game> game_;
  EyeSpyArea* area_ = nullptr;
  EyeSpyObjects* placeholderObjects_ = nullptr;
  EyeSpyPlaylist* placeholderPlaylist_ = nullptr;
  EyeSpyImage* pictures_[3] = {};

 private:
  std::string previous_;
};
