// Opens the distributor's web link in the desktop's browser through
// "xdg-open", started directly (no shell) with the link as its one argument.
// Only http and https links are opened. Started openers are reaped without
// blocking.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

class LinkOpener {
 public:
  // Opened openers are not waited for.
  ~LinkOpener() = default;

  // True when the opener was started. A refused link or a failed start
  // beeps and answers false; nothing else changes.
  bool Open(const std::string& link);
  // Collects openers that have ended, never blocking; one that ended with a
  // failure beeps. Called once per frame.
  void Reap();
  // Openers started and not yet collected.
  int RunningCount() const { return static_cast<int>(running_.size()); }

  // True for "http://" or "https://" (any case) followed by at least one
  // byte and no control byte or blank anywhere.
  static bool IsWebLink(const std::string& link);

  // Test hooks: the program started instead of "xdg-open" (null restores
  // it) and the function that beeps (null restores the terminal bell).
  static void SetProgramForTest(const char* program);
  static void SetBeepForTest(void (*beep)());

 private:
  std::vector<pid_t> running_;
};
