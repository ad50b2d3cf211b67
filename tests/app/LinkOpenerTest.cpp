/*
 * Checks that a web link reaches an external program unchanged, that other strings are refused
 * before anything starts, and that finished child processes are collected. The fixture points
 * LinkOpener at a fake program that logs its arguments to a file, and replaces the beep by a
 * counter. Open starts a child without waiting for it; the outcome shows up when Reap collects the
 * child, so tests call ReapAll before they check the log.
 */
#include "game/app/LinkOpener.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "TempFolder.h"

namespace {

int g_beeps = 0;
void CountBeep() { ++g_beeps; }

class LinkOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_beeps = 0;
    LinkOpener::SetProgramForTest(QV_FAKE_OPENER);
    LinkOpener::SetBeepForTest(CountBeep);
    log = folder.path() + "opener.log";
    // Passed through the environment, which the child inherits, because the argument list itself
    // is what is being tested.
    setenv("QV_FAKE_OPENER_LOG", log.c_str(), 1);
    unsetenv("QV_FAKE_OPENER_STATUS");
  }
  void TearDown() override {
    LinkOpener::SetProgramForTest(nullptr);
    LinkOpener::SetBeepForTest(nullptr);
    unsetenv("QV_FAKE_OPENER_LOG");
    unsetenv("QV_FAKE_OPENER_STATUS");
  }
  // Polls as the main loop does, once per frame, until the opener is gone.
  void ReapAll(LinkOpener& opener) {
    // At most 5000 rounds with a pause of 1 ms, about five seconds, so a stuck child fails the
    // test instead of blocking it.
    for (int i = 0; i < 5000 && opener.RunningCount() > 0; ++i) {
      opener.Reap();
      if (opener.RunningCount() > 0) usleep(1000);
    }
  }
  TempFolder folder;
  std::string log;
};

}  // namespace

TEST_F(LinkOpenerTest, LinkReachesTheOpenerAsOneLiteralArgument) {
  const char* links[] = {
      "http://example.com/a?b=1&c=2",
      "https://example.com/$(touch${IFS}pwned);`id`|cat>x'\"*",
      "HTTPS://EXAMPLE.COM/--help",
  };
  for (const char* link : links) {
    SCOPED_TRACE(link);
    unlink(log.c_str());
    LinkOpener opener;
    ASSERT_TRUE(opener.Open(link));
    ReapAll(opener);
    EXPECT_EQ(opener.RunningCount(), 0);
    // The log holds the argument count, then the argument; 1 shows that no part of the link was
    // split off.
    EXPECT_EQ(TempFolder::Read(log), std::string("1\n") + link + "\n");
  }
  EXPECT_EQ(g_beeps, 0);
  EXPECT_EQ(access((folder.path() + "pwned").c_str(), F_OK), -1);
}

TEST_F(LinkOpenerTest, OnlyWebLinksAreOpened) {
  const char* refused[] = {
      "", "example.com", "-e", "--help", "file:///etc/passwd", "ftp://x", "javascript:alert(1)",
      "http://", "https://", "http:/x", " http://x", "http://a b", "http://a\nb", "http://a\tb",
      "http://a\x7f",
  };
  for (const char* link : refused) {
    SCOPED_TRACE(link);
    g_beeps = 0;
    unlink(log.c_str());
    LinkOpener opener;
    EXPECT_FALSE(LinkOpener::IsWebLink(link));
    EXPECT_FALSE(opener.Open(link));
    EXPECT_EQ(g_beeps, 1);
    EXPECT_EQ(opener.RunningCount(), 0);
    // No log file means that the program was not even started.
    EXPECT_EQ(TempFolder::Read(log), "<missing>");
  }
  EXPECT_TRUE(LinkOpener::IsWebLink("http://x"));
  EXPECT_TRUE(LinkOpener::IsWebLink("hTTp://x/\xc3\xa9"));
  EXPECT_FALSE(LinkOpener::IsWebLink(std::string("http://a\0b", 10)));
}

TEST_F(LinkOpenerTest, FailuresBeepOnceAndChangeNothingElse) {
  // No such program.
  LinkOpener::SetProgramForTest("/nonexistent/opener");
  LinkOpener opener;
  EXPECT_FALSE(opener.Open("http://example.com"));
  EXPECT_EQ(g_beeps, 1);
  EXPECT_EQ(opener.RunningCount(), 0);

  // The opener itself reports failure: one beep once it is reaped.
  LinkOpener::SetProgramForTest(QV_FAKE_OPENER);
  setenv("QV_FAKE_OPENER_STATUS", "4", 1);
  g_beeps = 0;
  // True means started; the exit status 4 becomes known when the child is reaped.
  EXPECT_TRUE(opener.Open("http://example.com"));
  ReapAll(opener);
  EXPECT_EQ(g_beeps, 1);
}

TEST_F(LinkOpenerTest, ReapNeverBlocksAndCollectsEveryChild) {
  LinkOpener::SetProgramForTest("sleep");
  LinkOpener opener;
  // "sleep" refuses a web link as its argument and ends at once with an
  // error; several in flight are all collected, none left as zombies.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(opener.Open("http://x"));
  opener.Reap();
  EXPECT_LE(opener.RunningCount(), 3);
  ReapAll(opener);
  EXPECT_EQ(opener.RunningCount(), 0);
  EXPECT_EQ(g_beeps, 3);
  // -1 means this process has no children left; 0 would mean that one is still running.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}
