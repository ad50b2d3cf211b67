// A private X server for end-to-end tests: Xvfb on a display number it
// picks itself (so parallel tests never collide), stopped with the object.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

class XvfbServer {
 public:
  XvfbServer() = default;
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;
  ~XvfbServer() { Stop(); }

  // Whether Xvfb can be run from the PATH.
  static bool Installed() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

  // Starts Xvfb with one screen of the given size (24-bit depth) and waits
  // until it accepts connections. False when it cannot be started.
  bool Start(int width = 1024, int height = 768) {
    // Display numbers spread by process id: a number just given up by a
    // server that is still shutting down (and may yet remove its socket) is
    // not taken again at once, as Xvfb's own choice of the lowest free
    // number would.
    for (int attempt = 0; attempt < 20; ++attempt) {
      int number = 100 + int((long(getpid()) * 7 + attempt * 997) % 20000);
      std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
      std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
      if (access(lock.c_str(), F_OK) == 0 || access(socket.c_str(), F_OK) == 0) continue;
      if (StartOn(number, width, height)) return true;
    }
    return false;
  }

  // The display name (":N"), empty before Start.
  const std::string& name() const { return name_; }

  // Points this process at the server: DISPLAY set, SDL's video driver
  // left to its own choice.
  void UseInThisProcess() const {
    setenv("DISPLAY", name_.c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
  }

  void Stop() {
    name_.clear();
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
      pid_ = -1;
    }
  }

 private:
  bool StartOn(int number, int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::string display = ":" + std::to_string(number);
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::string fd = std::to_string(fds[1]);
    pid_t pid = fork();
    if (pid < 0) {
      close(fds[0]);
      close(fds[1]);
      return false;
    }
    if (pid == 0) {
      close(fds[0]);
      int devnull = open("/dev/null", O_RDWR);
      if (devnull >= 0) {
        dup2(devnull, 1);
        dup2(devnull, 2);
      }
      execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0",
             screen.c_str(), "-nolisten", "tcp", "-ac", "-noreset",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    pid_ = pid;
    // -noreset: with the last client gone the server would reset, and a
    // connection made meanwhile (SDL opens, closes and reopens) fails.
    // Xvfb writes the number once it accepts connections, and nothing when
    // it gives up (the display is taken).
    std::string answer;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') answer += c;
    close(fds[0]);
    if (answer != std::to_string(number)) {
      Stop();
      return false;
    }
    name_ = display;
    return true;
  }

  pid_t pid_ = -1;
  std::string name_;
};
