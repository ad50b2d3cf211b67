/*
 * Drives SafeFile through Open, Printf or Write, and Commit on a target named players.qve in a
 * fresh temporary folder, then compares the target's text and, in most tests, the folder's
 * listing. Failures come about in two ways: FailStepForTest makes a chosen step fail, while folder
 * permissions and a file-size limit make the system itself refuse. The rule under test is that a
 * save lands whole or the old text stays. The chosen step belongs to the class rather than to one
 * object, so it has to be cleared between uses.
 */
#include "game/app/SafeFile.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

// Names come in readdir's order, unsorted, so comparing the whole vector suits only a folder with
// a single entry. A folder that cannot be opened gives an empty list, which fails those
// comparisons instead of passing them.
std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return names;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  return names;
}

class SafeFileTest : public ::testing::Test {
 protected:
  // Runs even when an ASSERT has left the test body early, so a step set to fail cannot carry over
  // into the next test.
  void TearDown() override { SafeFile::FailStepForTest(SafeFile::kNoStep); }
  std::string Target() const { return folder.path() + "players.qve"; }
  TempFolder folder;
};

}  // namespace

TEST_F(SafeFileTest, CommitReplacesTheFileAndLeavesNothingElse) {
  folder.Write("players.qve", "old\n");
  SafeFile file;
  ASSERT_TRUE(file.Open(Target().c_str()));
  // Printf and Write add to the same text in call order. The 4 counts the bytes of "end\n" without
  // its terminator.
  EXPECT_TRUE(file.Printf("<players count=\"%d\">\n", 2));
  EXPECT_TRUE(file.Write("end\n", 4));
  // Nothing is visible before the commit.
  EXPECT_EQ(TempFolder::Read(Target()), "old\n");
  EXPECT_TRUE(file.Commit());
  EXPECT_EQ(TempFolder::Read(Target()), "<players count=\"2\">\nend\n");
  // A single entry also proves that the temporary file is gone.
  EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"players.qve"});
}

TEST_F(SafeFileTest, NewFileIsMadeWhenNoneExisted) {
  SafeFile file;
  ASSERT_TRUE(file.Open(Target().c_str()));
  file.Printf("x");
  EXPECT_TRUE(file.Commit());
  EXPECT_EQ(TempFolder::Read(Target()), "x");
}

TEST_F(SafeFileTest, AnyFailingStepKeepsTheOldFile) {
  // kOpenStep is not in the list because Open has to succeed below; FailedOpenSkipsTheSave covers
  // it.
  const SafeFile::Step steps[] = {SafeFile::kWriteStep, SafeFile::kFlushStep,
                                  SafeFile::kSyncStep, SafeFile::kCloseStep,
                                  SafeFile::kRenameStep};
  for (SafeFile::Step step : steps) {
    SCOPED_TRACE(step);
    // Written anew each round, so a round that damaged the file cannot affect the next one's
    // result.
    folder.Write("players.qve", "old\n");
    SafeFile::FailStepForTest(step);
    SafeFile file;
    ASSERT_TRUE(file.Open(Target().c_str()));
    // The results are ignored on purpose: whichever call meets the failure first, Commit has to
    // report it.
    file.Printf("new content that must not land\n");
    file.Printf("more\n");
    EXPECT_FALSE(file.Commit());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(TempFolder::Read(Target()), "old\n");
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"players.qve"});
    SafeFile::FailStepForTest(SafeFile::kNoStep);
  }
}

TEST_F(SafeFileTest, FailedOpenSkipsTheSave) {
  folder.Write("players.qve", "old\n");
  SafeFile::FailStepForTest(SafeFile::kOpenStep);
  SafeFile file;
  EXPECT_FALSE(file.Open(Target().c_str()));
  // After a failed Open the later calls must fail quietly, so a caller may check Commit alone.
  EXPECT_FALSE(file.Printf("x"));
  EXPECT_FALSE(file.Commit());
  EXPECT_EQ(TempFolder::Read(Target()), "old\n");

  // With no step set to fail, the next two refusals come from the paths themselves: an empty one
  // and one in a folder that does not exist.
  SafeFile::FailStepForTest(SafeFile::kNoStep);
  EXPECT_FALSE(file.Open(""));
  EXPECT_FALSE(file.Open((folder.path() + "missing/players.qve").c_str()));
}

TEST_F(SafeFileTest, ReadOnlyFolderKeepsTheOldFile) {
  folder.Write("players.qve", "old\n");
  ASSERT_EQ(chmod((folder.path() + "players.qve").c_str(), 0644), 0);
  // Without write permission on the folder no entry can be created or renamed in it, whatever the
  // mode of the file.
  ASSERT_EQ(chmod(folder.path().c_str(), 0555), 0);
  // Root writes into read-only folders, so the save runs in a child that
  // gives up root first.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first, because a process that has given up root may no longer change it.
    // Status 2 keeps a failed switch apart from a save that wrongly opened.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    SafeFile file;
    bool opened = file.Open(Target().c_str());
    bool committed = opened && file.Printf("new\n") && file.Commit();
    // Open itself must be refused, so its success alone gives status 1. _exit skips destructors
    // and exit handlers; otherwise the child's copy of the fixture could delete the folder the
    // parent still checks.
    _exit(opened || committed ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  chmod(folder.path().c_str(), 0700);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(TempFolder::Read(Target()), "old\n");
  EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"players.qve"});
}

TEST_F(SafeFileTest, RealWriteFailureKeepsTheOldFile) {
  // A file-size limit makes the system refuse the write itself (EFBIG).
  folder.Write("players.qve", "old\n");
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process; ignored, it lets the write return an error instead.
  void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Just the soft limit drops, so the saved value can be restored without privileges. The block of
  // 65536 bytes is far above 1024.
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  SafeFile file;
  bool opened = file.Open(Target().c_str());
  std::string block(64 * 1024, 'x');
  if (opened) file.Write(block.data(), block.size());
  bool committed = opened && file.Commit();
  // The limit holds for the whole process, including any test output sent to a file, so results
  // wait in variables and are checked after it is lifted.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);
  ASSERT_TRUE(opened);
  EXPECT_FALSE(committed);
  EXPECT_EQ(TempFolder::Read(Target()), "old\n");
  EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"players.qve"});
}

TEST_F(SafeFileTest, AbandonedAndInterruptedSavesLeaveTheOldFile) {
  folder.Write("players.qve", "old\n");
  {
    SafeFile file;
    ASSERT_TRUE(file.Open(Target().c_str()));
    file.Printf("half written");
    // Destroyed without a commit.
  }
  EXPECT_EQ(TempFolder::Read(Target()), "old\n");
  EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"players.qve"});

  // A save killed between writing and renaming leaves its temporary file;
  // the old file is whole and the next save still works.
  folder.Write("players.qve.tmp1-1", "half");
  EXPECT_EQ(TempFolder::Read(Target()), "old\n");
  SafeFile file;
  ASSERT_TRUE(file.Open(Target().c_str()));
  file.Printf("new\n");
  EXPECT_TRUE(file.Commit());
  EXPECT_EQ(TempFolder::Read(Target()), "new\n");
  // This leftover stays because it was written moments ago and names process 1, which is running.
  EXPECT_EQ(TempFolder::Read(folder.path() + "players.qve.tmp1-1"), "half");
}

// A save killed before its rename leaves a temporary file; the next save
// that lands removes those of the same file whose process is gone and that
// nobody wrote for a while, and nothing else.
TEST_F(SafeFileTest, ALandedSaveRemovesTheLeftoversOfKilledSaves) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(0);
  // Until it is waited for, an ended child still holds its process number; afterwards the number
  // stands for a process that is gone.
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  const std::string dead = std::to_string(child), alive = std::to_string(getppid());
  struct Leftover {
    std::string name;
    bool old;
    bool removed;
  };
  // Just the first row meets all the conditions for removal. With process 4321,
  // players.qve.tmp4321-3 goes, while players.qve.tmp4321-x stays because no number follows the
  // dash.
  const Leftover leftovers[] = {
      {"players.qve.tmp" + dead + "-3", true, true},
      {"players.qve.tmp" + dead + "-4", false, false},  // written just now
      {"players.qve.tmp" + alive + "-1", true, false},  // its process runs
      {"options.qve.tmp" + dead + "-1", true, false},   // another file's
      {"players.qve.tmp" + dead + "-x", true, false},
      {"players.qve.tmp" + dead + "-", true, false},
      {"players.qve.tmp-" + dead + "-1", true, false},
      {"players.qve.old" + dead + "-1", true, false},
  };
  folder.Write("players.qve", "old\n");
  for (const Leftover& l : leftovers) {
    folder.Write(l.name, "half");
    if (!l.old) continue;
    // Sets access and modification time one hour back. This has to follow the write, which would
    // set the time to now again.
    utimbuf times{time(nullptr) - 3600, time(nullptr) - 3600};
    ASSERT_EQ(utime((folder.path() + l.name).c_str(), &times), 0) << l.name;
  }
  SafeFile file;
  ASSERT_TRUE(file.Open(Target().c_str()));
  file.Printf("new\n");
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(TempFolder::Read(Target()), "new\n");
  std::vector<std::string> entries = FolderEntries(folder.path());
  size_t kept = 0;
  for (const Leftover& l : leftovers) {
    bool present = std::find(entries.begin(), entries.end(), l.name) != entries.end();
    EXPECT_EQ(present, !l.removed) << l.name;
    kept += !l.removed;
  }
  // Seven of the eight leftovers stay, so with players.qve itself eight entries are expected; a
  // stray temporary file of this save would make nine.
  EXPECT_EQ(entries.size(), kept + 1);
}

TEST_F(SafeFileTest, ReplacedFileKeepsItsPermissions) {
  folder.Write("players.qve", "old\n");
  // 0640 differs from the 0644 a new file gets under the common umask 022, so the check needs the
  // old mode to be carried over.
  ASSERT_EQ(chmod(Target().c_str(), 0640), 0);
  SafeFile file;
  ASSERT_TRUE(file.Open(Target().c_str()));
  file.Printf("new\n");
  ASSERT_TRUE(file.Commit());
  struct stat info;
  ASSERT_EQ(stat(Target().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}
