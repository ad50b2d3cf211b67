// The framework's text log: one process-wide file name and a mute flag.
// Every line is appended by opening and closing the file, so no handle is
// held between calls. Every failure (no name, muted, file not openable)
// silently drops the line.
#pragma once

// Stores the name and truncates (or creates) that file. A null name clears it.
void SetLogFile(const char* name);

// Appends the text and a new-line. A null text writes nothing.
void LogLine(const char* text);

// Appends the printf-formatted text and a new-line. The format must be a
// literal of the caller's; data are passed as arguments, never as the format.
void LogFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

void MuteLog();
void UnmuteLog();
bool IsLogMuted();
