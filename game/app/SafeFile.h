// A save file that replaces its old version only when the new one is
// complete: the text goes to a temporary file in the same folder, which is
// synced and then renamed over the old file. On any failure the old file
// stays as it was and the temporary file is removed.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

class SafeFile {
 public:
  SafeFile() = default;
  // An open file that was not committed is abandoned (old file kept).
  ~SafeFile();
  SafeFile(const SafeFile&) = delete;
  SafeFile& operator=(const SafeFile&) = delete;

  // Starts a new version of path. False when no temporary file can be made
  // beside it (the caller skips the save).
  bool Open(const char* path);
  bool IsOpen() const { return stream_ != nullptr; }

  // Appends formatted text; false once any write has failed (later writes
  // are then skipped, and Commit fails).
  bool Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  bool Write(const void* data, size_t size);

  // Makes the new version the file. True only when every write, the flush,
  // the sync, the close and the rename succeeded; otherwise the old file is
  // untouched and the temporary file is gone. Once committed, the temporary
  // files of the same file that killed saves left are removed: those of
  // processes that are gone, untouched for kLeftoverSeconds.
  bool Commit();
  static constexpr long kLeftoverSeconds = 60;
  // Drops the new version; the old file is untouched.
  void Abandon();

  // The steps a test may make fail, to check that the old file survives.
  enum Step { kNoStep, kOpenStep, kWriteStep, kFlushStep, kSyncStep, kCloseStep, kRenameStep };
  static void FailStepForTest(Step step);

 private:
  bool Fails(Step step) const;

  std::string path_;
  std::string temporaryPath_;
  FILE* stream_ = nullptr;
  bool failed_ = false;
};
