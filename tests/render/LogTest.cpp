/*
 * Checks the log functions by writing files in the test build directory and reading them back. The
 * log file and the mute state are global, so the fixture resets both after each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/core/Log.h"

namespace {

std::string LogPath(const char* name) { return std::string(QV_TEST_BINARY_DIR) + "/" + name; }

bool Exists(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "r");
  if (file) std::fclose(file);
  return file != nullptr;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class LogTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Without this, a test that leaves a file name set or the log muted would change the outcome
    // of the next one.
    SetLogFile(nullptr);
    UnmuteLog();
  }
};

TEST_F(LogTest, NoFileNameWritesNothing) {
  std::string path = LogPath("never.log");
  // Removes a file left by an earlier run, which would make the check below fail.
  std::remove(path.c_str());
  SetLogFile(nullptr);
  LogLine("lost");
  LogFormat("lost %d", 1);
  EXPECT_FALSE(Exists(path));
}

TEST_F(LogTest, SetLogFileTruncatesAndLinesAppend) {
  std::string path = LogPath("lines.log");
  {
    // The inner block closes the stream, so the old text is on disk before SetLogFile empties the
    // file.
    std::ofstream old(path);
    old << "old content\n";
  }
  SetLogFile(path.c_str());
  EXPECT_EQ(ReadAll(path), "");
  LogLine("first");
  LogFormat("RENDERING TRAVERSAL %d", 7);
  LogLine("100% literal");  // a text line is never read as a format
  EXPECT_EQ(ReadAll(path), "first\nRENDERING TRAVERSAL 7\n100% literal\n");
}

TEST_F(LogTest, MutedLogWritesNothingUntilUnmuted) {
  std::string path = LogPath("muted.log");
  SetLogFile(path.c_str());
  MuteLog();
  EXPECT_TRUE(IsLogMuted());
  LogFormat("hidden %s", "line");
  LogLine("hidden");
  EXPECT_EQ(ReadAll(path), "");
  UnmuteLog();
  EXPECT_FALSE(IsLogMuted());
  LogFormat("shown %s", "line");
  EXPECT_EQ(ReadAll(path), "shown line\n");
}

TEST_F(LogTest, UnopenableFileDropsTheLine) {
  // Opening a file for writing does not create missing folders, so the open fails here.
  SetLogFile((LogPath("no-such-folder") + "/x.log").c_str());
  LogLine("dropped");  // must not crash
  SUCCEED();
}

}  // namespace
