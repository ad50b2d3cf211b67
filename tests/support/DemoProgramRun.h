// A run of the real program on the demo game, as the play and players
// tests make it: installed into a folder of its own with an empty data
// folder of its own (its XDG_DATA_HOME), started on the test X server and
// ended by the test.
#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/ProgramFiles.h"

// Makes the program's folder and its data folder below parent, installs
// the program with the demo game's files there and writes the sanitizer's
// suppressions beside it. Empty when all went well, else what failed.
inline std::string InstallDemoRun(const std::string& program, const std::string& gameDir,
                                  const std::string& parent, std::string* installed,
                                  std::string* data) {
  *installed = MakeFolder(parent + "/run-XXXXXX");
  *data = MakeFolder(parent + "/run-XXXXXX");
  if (installed->empty() || data->empty()) return "a folder below " + parent;
  std::string failed = InstallDemoProgram(program, gameDir, *installed);
  if (!failed.empty()) return failed;
  // In the sanitizer build: Xlib's input-method context keeps strdup'ed
  // values that XDestroyIC does not free; any other leak still fails.
  FILE* out = std::fopen((*installed + "lsan.supp").c_str(), "w");
  if (!out) return "lsan.supp";
  bool ok = std::fputs("leak:_XimSetICValueData\nleak:libX11.so\n", out) >= 0;
  return std::fclose(out) == 0 && ok ? std::string() : "lsan.supp";
}

// Starts the installed program from its folder on the display, with the
// data folder as its XDG_DATA_HOME, no sound and its stderr added to the
// file. The child's id; -1 when it cannot be made.
inline pid_t StartDemoRun(const std::string& installed, const std::string& data,
                          const std::string& display, const std::string& stderrPath) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  if (chdir(installed.c_str()) != 0) _exit(120);
  if (!std::freopen(stderrPath.c_str(), "a", stderr)) _exit(121);
  setenv("DISPLAY", display.c_str(), 1);
  unsetenv("SDL_VIDEODRIVER");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  setenv("LSAN_OPTIONS", ("print_suppressions=0:suppressions=" + installed + "lsan.supp").c_str(),
         1);
  std::string path = installed + "quorvane";
  execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

// Kills the program when it still runs, then removes both folders, first
// undoing the read-only marks a test may have set on the data.
inline void EndDemoRun(pid_t* pid, const std::string& installed, const std::string& data) {
  if (*pid > 0) {
    kill(*pid, SIGKILL);
    waitpid(*pid, nullptr, 0);
    *pid = -1;
  }
  std::string command;
  if (!data.empty()) {
    if (geteuid() == 0) command = "chattr -R -i '" + data + "' 2>/dev/null; ";
    command += "chmod -R u+w '" + data + "'; rm -rf '" + data + "'; ";
  }
  if (!installed.empty()) command += "rm -rf '" + installed + "'";
  if (!command.empty() && std::system(command.c_str()) != 0) {
  }
}
