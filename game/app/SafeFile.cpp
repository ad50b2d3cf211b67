#include "game/app/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <ctime>

namespace {

SafeFile::Step g_failingStep = SafeFile::kNoStep;
unsigned g_temporaryCounter = 0;

// A path's folder with its closing slash ("" for a bare name) and the
// name in it.
struct PathParts {
  explicit PathParts(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t name = slash == std::string::npos ? 0 : slash + 1;
    folder = path.substr(0, name);
    file = path.substr(name);
  }
  // What opens the folder.
  const char* Folder() const { return folder.empty() ? "." : folder.c_str(); }

  std::string folder, file;
};

// Makes sure what was renamed survives a crash of the system too.
void SyncFolderOf(const PathParts& path) {
  int fd = open(path.Folder(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// The process id in a temporary name "<file>.tmp<pid>-<n>", 0 when the
// name is not one of the file's.
pid_t TemporaryOwner(const std::string& name, const std::string& file) {
  const std::string prefix = file + ".tmp";
  if (name.compare(0, prefix.size(), prefix) != 0) return 0;
  const char* digits = name.c_str() + prefix.size();
  char* end = nullptr;
  errno = 0;
  long pid = std::strtol(digits, &end, 10);
  if (errno || end == digits || *end != '-' || pid <= 0 || pid != pid_t(pid)) return 0;
  const char* count = end + 1;
  if (!*count) return 0;
  for (const char* c = count; *c; ++c) {
    if (*c < '0' || *c > '9') return 0;
  }
  return pid_t(pid);
}

// Temporary files of the same file that saves killed before their rename
// left: their process is gone and they were last written a while ago.
// Live processes' files (another copy of the program saving) are kept.
void RemoveLeftovers(const PathParts& path) {
  DIR* dir = opendir(path.Folder());
  if (!dir) return;
  const time_t now = time(nullptr);
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    const pid_t owner = TemporaryOwner(name, path.file);
    if (owner == 0 || owner == getpid()) continue;
    if (kill(owner, 0) == 0 || errno != ESRCH) continue;
    const std::string leftover = path.folder + name;
    struct stat info;
    if (lstat(leftover.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (now - info.st_mtime < SafeFile::kLeftoverSeconds) continue;
    unlink(leftover.c_str());
  }
  closedir(dir);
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
    const PathParts parts(path_);
    SyncFolderOf(parts);
    RemoveLeftovers(parts);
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
