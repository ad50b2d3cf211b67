/*
 * Appends lines to one log file shared by the whole process. Both writers get their file from
 * OpenForAppend and drop the line when it gives null, so SetLogFile has to come before the first
 * line that matters.
 */
#include "framework/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

std::string& LogFileName() {
  // Built on first use, so logging from another file's static initialisers finds a constructed
  // string.
  static std::string name;
  return name;
}

bool g_logMuted = false;

// The file opened for appending, or null when nothing may be written.
FILE* OpenForAppend() {
  const std::string& name = LogFileName();
  if (name.empty() || g_logMuted) return nullptr;
  return std::fopen(name.c_str(), "a");
}

}  // namespace

void SetLogFile(const char* name) {
  LogFileName() = name ? name : "";
  if (LogFileName().empty()) return;
  // Mode "w" empties the file at once, even while the log is muted.
  if (FILE* file = std::fopen(LogFileName().c_str(), "w")) std::fclose(file);
}

void LogLine(const char* text) {
  if (!text) return;
  if (FILE* file = OpenForAppend()) {
    // Passed as an argument, so percent signs in the text are written as they are.
    std::fprintf(file, "%s\n", text);
    std::fclose(file);
  }
}

void LogFormat(const char* format, ...) {
  if (!format) return;
  FILE* file = OpenForAppend();
  if (!file) return;
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(file, format, arguments);
  va_end(arguments);
  std::fputc('\n', file);
  std::fclose(file);
}

void MuteLog() { g_logMuted = true; }
void UnmuteLog() { g_logMuted = false; }
bool IsLogMuted() { return g_logMuted; }
