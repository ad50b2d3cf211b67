// The demo game's data opened as the program opens its own: the current
// folder is the game's folder (QV_DEMO_GAME_DIR), "std" is a folder source
// over it and "res" its packed library, made current. Close (or the
// destructor) removes both sources and returns to the folder the test ran
// in.
#pragma once

#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <string>

#include "driver/ResourceSource.h"

class DemoSources {
 public:
  DemoSources() = default;
  ~DemoSources() { Close(); }
  DemoSources(const DemoSources&) = delete;
  DemoSources& operator=(const DemoSources&) = delete;

  // A step that fails is a fatal test failure; call under
  // ASSERT_NO_FATAL_FAILURE.
  void Open() {
    char folder[PATH_MAX];
    ASSERT_NE(getcwd(folder, sizeof folder), nullptr);
    previous_ = folder;
    open_ = true;
    ASSERT_EQ(chdir(QV_DEMO_GAME_DIR), 0);
    AddDirectorySource("std");
    ASSERT_EQ(AddLibrarySource("res", "Resources.dll"), 1);
    SetCurrentSource("res");
  }

  void Close() {
    if (!open_) return;
    open_ = false;
    RemoveSource("res");
    RemoveSource("std");
    EXPECT_EQ(chdir(previous_.c_str()), 0);
  }

 private:
  std::string previous_;
  bool open_ = false;
};
