#include "game/app/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>

namespace {

SafeFile::Step g_failingStep = SafeFile::kNoStep;
unsigned g_temporaryCounter = 0;

// Makes sure what was renamed survives a crash of the system too.
void SyncFolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

void SafeFile::FailStepForTest(Step step) { g_failingStep = step; }

bool SafeFile::Fails(Step step) const { return g_failingStep == step; }

SafeFile::~SafeFile() { Abandon(); }

bool SafeFile::Open(const char* path) {
  Abandon();
  if (!path || !*path || Fails(kOpenStep)) return false;
  path_ = path;
  // A fresh name in the same folder, so the rename never crosses file
  // systems; O_EXCL never reuses a leftover of an interrupted save.
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryPath_ = path_ + ".tmp" + std::to_string(getpid()) + "-" +
                     std::to_string(++g_temporaryCounter);
    int fd = open(temporaryPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      break;
    }
    // A replaced file keeps its permissions.
    struct stat old;
    if (stat(path_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) fchmod(fd, old.st_mode & 07777);
    stream_ = fdopen(fd, "w");
    if (!stream_) {
      close(fd);
      unlink(temporaryPath_.c_str());
      break;
    }
    failed_ = false;
    return true;
  }
  temporaryPath_.clear();
  path_.clear();
  return false;
}

bool SafeFile::Printf(const char* format, ...) {
  if (!stream_ || failed_) return false;
  va_list args;
  va_start(args, format);
  int written = vfprintf(stream_, format, args);
  va_end(args);
  if (written < 0 || Fails(kWriteStep)) failed_ = true;
  return !failed_;
}

bool SafeFile::Write(const void* data, size_t size) {
  if (!stream_ || failed_) return false;
  if (fwrite(data, 1, size, stream_) != size || Fails(kWriteStep)) failed_ = true;
  return !failed_;
}

bool SafeFile::Commit() {
  if (!stream_) return false;
  bool ok = !failed_;
  if (ok && (fflush(stream_) != 0 || Fails(kFlushStep))) ok = false;
  if (ok && (fsync(fileno(stream_)) != 0 || Fails(kSyncStep))) ok = false;
  // The close is checked too: it may report a write that failed late.
  if (fclose(stream_) != 0 || Fails(kCloseStep)) ok = false;
  stream_ = nullptr;
  if (ok && (Fails(kRenameStep) || rename(temporaryPath_.c_str(), path_.c_str()) != 0)) ok = false;
  if (ok) {
    SyncFolderOf(path_);
  } else {
    unlink(temporaryPath_.c_str());
  }
  temporaryPath_.clear();
  path_.clear();
  failed_ = false;
  return ok;
}

void SafeFile::Abandon() {
  if (stream_) {
    fclose(stream_);
    stream_ = nullptr;
    unlink(temporaryPath_.c_str());
  }
  temporaryPath_.clear();
  path_.clear();
  failed_ = false;
}
