// Without a reachable X display the clipboard lives inside the process.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/clipboard/Clipboard.h"

namespace {

// Puts DISPLAY back as it was when the test ends.
class DisplayVariable {
 public:
  DisplayVariable() {
    const char* old = std::getenv("DISPLAY");
    had_ = old != nullptr;
    if (had_) old_ = old;
  }
  ~DisplayVariable() {
    if (had_) {
      setenv("DISPLAY", old_.c_str(), 1);
    } else {
      unsetenv("DISPLAY");
    }
  }

 private:
  bool had_ = false;
  std::string old_;
};

TEST(LocalClipboard, WorksWithinTheProcessWhenNoDisplayOpens) {
  ASSERT_NE(access("/tmp/.X11-unix/X4999", F_OK), 0) << "display :4999 exists here";
  struct Case {
    const char* name;
    const char* display;  // null: unset
  } cases[] = {{"unset", nullptr}, {"empty", ""}, {"no such server", ":4999"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DisplayVariable keep;
    if (c.display) {
      setenv("DISPLAY", c.display, 1);
    } else {
      unsetenv("DISPLAY");
    }
    Clipboard clipboard;
    EXPECT_FALSE(clipboard.IsShared());
    std::string text = "left over";
    EXPECT_FALSE(clipboard.GetText(&text));
    EXPECT_EQ(text, "");

    ASSERT_TRUE(clipboard.PutText("Hello, wörld"));
    ASSERT_TRUE(clipboard.GetText(&text));
    EXPECT_EQ(text, "Hello, wörld");

    // Too long: refused, the clipboard keeps its text.
    EXPECT_FALSE(clipboard.PutText(std::string(Clipboard::kMaxText + 1, 'x')));
    ASSERT_TRUE(clipboard.GetText(&text));
    EXPECT_EQ(text, "Hello, wörld");
    ASSERT_TRUE(clipboard.PutText(std::string(Clipboard::kMaxText, 'y')));
    ASSERT_TRUE(clipboard.GetText(&text));
    EXPECT_EQ(text.size(), Clipboard::kMaxText);

    // A text ends at its first zero byte; an empty one is no text.
    ASSERT_TRUE(clipboard.PutText(std::string("ab\0cd", 5)));
    ASSERT_TRUE(clipboard.GetText(&text));
    EXPECT_EQ(text, "ab");
    ASSERT_TRUE(clipboard.PutText(""));
    EXPECT_FALSE(clipboard.GetText(&text));
  }
}

TEST(LocalClipboard, ProgramClipboardKeepsTextUntilShutdown) {
  DisplayVariable keep;
  unsetenv("DISPLAY");
  ASSERT_TRUE(ClipboardPutText("copied"));
  std::string text;
  ASSERT_TRUE(ClipboardGetText(&text));
  EXPECT_EQ(text, "copied");
  ClipboardShutdown();
  EXPECT_FALSE(ClipboardGetText(&text));
  ClipboardShutdown();
}

}  // namespace
