/*
 * Open collects finished openers, checks the link, spawns the program and keeps its process id in
 * running_. Reap polls those ids later and drops the ones that are done. Refused links, failed
 * starts and failed exits all sound g_beep, which, like g_program, is shared by all LinkOpener
 * objects.
 */
#include "game/app/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace {

std::string g_program = "xdg-open";

void TerminalBell() {
  if (isatty(STDERR_FILENO)) {
    ssize_t ignored = write(STDERR_FILENO, "\a", 1);
    (void)ignored;
  }
}

void (*g_beep)() = TerminalBell;

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
  size_t n = std::strlen(prefix);
  if (text.size() < n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

void LinkOpener::SetProgramForTest(const char* program) {
  g_program = program ? program : "xdg-open";
}

void LinkOpener::SetBeepForTest(void (*beep)()) { g_beep = beep ? beep : TerminalBell; }

bool LinkOpener::IsWebLink(const std::string& link) {
  size_t schemeLength;
  if (StartsWithNoCase(link, "http://")) {
    schemeLength = 7;
  } else if (StartsWithNoCase(link, "https://")) {
    schemeLength = 8;
  } else {
    return false;
  }
  if (link.size() == schemeLength) return false;
  // The opener hands the link on to other programs; blanks and control
  // bytes are never part of a web address.
  return std::none_of(link.begin(), link.end(), [](char c) {
    // Without the cast, bytes from 0x80 up could be negative and pass for control bytes.
    unsigned char u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
  });
}

bool LinkOpener::Open(const std::string& link) {
  Reap();
  if (!IsWebLink(link)) {
    g_beep();
    return false;
  }
  // The argument array needs writable strings, hence the local copies.
  std::string program = g_program;
  std::string argument = link;
  char* argv[] = {&program[0], &argument[0], nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    g_beep();
    return false;
  }
  running_.push_back(pid);
  return true;
}

void LinkOpener::Reap() {
  for (size_t i = 0; i < running_.size();) {
    int status = 0;
    pid_t done = waitpid(running_[i], &status, WNOHANG);
    if (done == 0) {
      ++i;
      continue;
    }
    // Ended (or no longer ours to wait for).
    if (done == running_[i] && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) g_beep();
    // The next id moves into slot i, so i stays. A waitpid error also ends up here, without a
    // beep.
    running_.erase(running_.begin() + i);
  }
}
