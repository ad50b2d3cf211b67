// A fresh folder under the build tree's temporary space, removed with its
// content when the test ends.
#pragma once

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::string(QV_TEST_BINARY_DIR) + "/tmp-XXXXXX";
    char* made = mkdtemp(&pattern[0]);
    if (made) path_ = std::string(made) + "/";
  }
  ~TempFolder() {
    if (path_.empty()) return;
    // Read-only folders made by a test must not stop the clean-up.
    nftw(path_.c_str(), MakeWritable, 16, FTW_PHYS);
    nftw(path_.c_str(), RemoveOne, 16, FTW_DEPTH | FTW_PHYS);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Absolute, with a trailing '/'.
  const std::string& path() const { return path_; }

  void Write(const std::string& name, const std::string& content) const {
    FILE* out = std::fopen((path_ + name).c_str(), "wb");
    if (!out) return;
    std::fwrite(content.data(), 1, content.size(), out);
    std::fclose(out);
  }

  static std::string Read(const std::string& path) {
    FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return "<missing>";
    std::string text;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) text.append(chunk, got);
    std::fclose(in);
    return text;
  }

 private:
  static int MakeWritable(const char* path, const struct stat* info, int type, struct FTW*) {
    if (type == FTW_D || type == FTW_DNR) chmod(path, (info->st_mode & 07777) | 0700);
    return 0;
  }
  static int RemoveOne(const char* path, const struct stat*, int, struct FTW*) {
    remove(path);
    return 0;
  }

  std::string path_;
};
