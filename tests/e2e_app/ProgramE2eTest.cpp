// The program as a player starts it: a copy of the executable in a folder
// of its own, started from another working folder, on a private X server.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/XWindowProbe.h"
#include "tests/support/ProgramFiles.h"
#include "tests/support/XvfbServer.h"

namespace {

const char kTitle[] = "Quorvane - Velmarch";

void WriteText(const std::string& path, const std::string& text) {
  FILE* out = std::fopen(path.c_str(), "w");
  ASSERT_NE(out, nullptr);
  std::fputs(text.c_str(), out);
  std::fclose(out);
}

bool IsFolder(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The top-level window with this title, 0 when none is there yet.
unsigned long FindWindow(XWindowProbe& probe, const char* title) {
  XlibDisplay* x = probe.connection();
  XSync(x, 0);
  Window root = DefaultRootWindow(x);
  Window rootReturn, parent;
  Window* children = nullptr;
  unsigned int count = 0;
  unsigned long found = 0;
  if (XQueryTree(x, root, &rootReturn, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count && !found; ++i) {
      if (probe.Title(children[i]) == title) found = children[i];
    }
    if (children) XFree(children);
  }
  return found;
}

// What a window manager sends when the player closes the window.
void CloseWindow(XWindowProbe& probe, unsigned long window) {
  XlibDisplay* x = probe.connection();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", 0);
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", 0));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(x, window, 0, NoEventMask, &event);
  XFlush(x);
}

class ProgramOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start()) << "Xvfb did not start";
    std::string base = std::string(QV_TEST_BINARY_DIR) + "/run-XXXXXX";
    installed = MakeFolder(base);
    elsewhere = MakeFolder(base);
    data = MakeFolder(base);
    ASSERT_FALSE(installed.empty());
    ASSERT_FALSE(elsewhere.empty());
    ASSERT_FALSE(data.empty());
    program = installed + "quorvane";
    ASSERT_TRUE(CopyFile(QV_PROGRAM, program));
    // The program's data lie beside it, as a player installs them.
    for (const char* name : {"Resources.dll", "distributor.jpg", "distributormm.png"}) {
      ASSERT_TRUE(CopyFile(std::string(QV_DEMO_GAME_DIR) + "/" + name, installed + name)) << name;
    }
  }
  void TearDown() override {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    std::string command = "rm -rf '" + installed + "' '" + elsewhere + "' '" + data + "'";
    if (std::system(command.c_str()) != 0) {
    }
  }

  // Starts the copy from the other folder; stderr goes to a file there.
  void Start(const char* audioDriver) {
    WriteText(elsewhere + "lsan.supp", "leak:_XimSetICValueData\nleak:libX11.so\n");
    pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      if (chdir(elsewhere.c_str()) != 0) _exit(120);
      if (!std::freopen((elsewhere + "stderr.txt").c_str(), "w", stderr)) _exit(121);
      setenv("DISPLAY", server.name().c_str(), 1);
      unsetenv("SDL_VIDEODRIVER");
      setenv("SDL_AUDIODRIVER", audioDriver, 1);
      setenv("XDG_DATA_HOME", data.c_str(), 1);
      // In the sanitizer build: Xlib's input-method context keeps strdup'ed
      // values that XDestroyIC does not free; any other leak still fails.
      setenv("LSAN_OPTIONS", ("print_suppressions=0:suppressions=" + elsewhere + "lsan.supp").c_str(), 1);
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }

  // Waits until the program's window is shown; 0 when it never is.
  unsigned long WaitForWindow(XWindowProbe& probe) {
    for (int i = 0; i < 400; ++i) {
      unsigned long window = FindWindow(probe, kTitle);
      XWindowProbe::Geometry g;
      if (window && probe.GetGeometry(window, &g) && g.viewable) return window;
      int status;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        return 0;
      }
      usleep(25000);
    }
    return 0;
  }

  // Closes the window, as often as needed: a close that arrives while
  // start-up still sets the window up may be lost with it. Answers the exit
  // code, or -1.
  int CloseAndWaitForExit(XWindowProbe& probe) {
    for (int i = 0; i < 400; ++i) {
      if (i % 20 == 0) {
        unsigned long window = FindWindow(probe, kTitle);
        if (window) CloseWindow(probe, window);
      }
      int status = 0;
      pid_t done = waitpid(pid, &status, WNOHANG);
      if (done == pid) {
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      usleep(25000);
    }
    return -1;
  }

  std::string WorkingFolderOfProgram() {
    char buffer[PATH_MAX];
    std::string link = "/proc/" + std::to_string(pid) + "/cwd";
    ssize_t n = readlink(link.c_str(), buffer, sizeof buffer - 1);
    if (n < 0) return std::string();
    return std::string(buffer, n) + "/";
  }

  XvfbServer server;
  std::string installed, elsewhere, data, program;
  pid_t pid = -1;
};

}  // namespace

TEST_F(ProgramOnX, OpensItsWindowAndEndsWhenTheWindowIsClosed) {
  WriteText(installed + "config.txt",
            "distributorlink=http://example.com distributorname=Brand fullscreen=0\n");
  Start("dummy");
  XWindowProbe probe(server.name());
  ASSERT_TRUE(probe.connected());
  unsigned long window = WaitForWindow(probe);
  ASSERT_NE(window, 0u) << ReadText(elsewhere + "stderr.txt");
  XWindowProbe::Geometry geometry;
  ASSERT_TRUE(probe.GetGeometry(window, &geometry));
  EXPECT_EQ(geometry.width, 800);
  EXPECT_EQ(geometry.height, 600);

  // The program works in its own folder, whatever folder it was started
  // from, and made its save folder with the distributor's name.
  char resolved[PATH_MAX];
  ASSERT_NE(realpath(installed.c_str(), resolved), nullptr);
  EXPECT_EQ(WorkingFolderOfProgram(), std::string(resolved) + "/");
  EXPECT_TRUE(IsFolder(data + "Brimoth Games/Quorvane/Brand"));

  EXPECT_EQ(CloseAndWaitForExit(probe), 0);
  EXPECT_EQ(ReadText(elsewhere + "stderr.txt"), "");
}

TEST_F(ProgramOnX, RunsSilentWhenSoundCannotStart) {
  Start("no-such-audio-driver");
  XWindowProbe probe(server.name());
  ASSERT_TRUE(probe.connected());
  unsigned long window = WaitForWindow(probe);
  ASSERT_NE(window, 0u) << ReadText(elsewhere + "stderr.txt");
  EXPECT_EQ(CloseAndWaitForExit(probe), 0);
  EXPECT_EQ(ReadText(elsewhere + "stderr.txt"), "Can't initialize BASS\n");
}

TEST_F(ProgramOnX, WithoutItsDataItSaysWhatIsMissingAndFails) {
  ASSERT_EQ(unlink((installed + "Resources.dll").c_str()), 0);
  Start("dummy");
  XWindowProbe probe(server.name());
  ASSERT_TRUE(probe.connected());
  // It ends by itself, with status 1, naming the missing document.
  int status = 0;
  pid_t done = -1;
  for (int i = 0; i < 400 && done != pid; ++i) {
    done = waitpid(pid, &status, WNOHANG);
    if (done != pid) usleep(25000);
  }
  ASSERT_EQ(done, pid) << "the program did not end";
  pid = -1;
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(ReadText(elsewhere + "stderr.txt").find("envs.qve"), std::string::npos);
}
