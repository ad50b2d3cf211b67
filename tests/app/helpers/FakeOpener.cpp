// Stands in for xdg-open: writes its argument count and each argument,
// one per line, to the file named by QV_FAKE_OPENER_LOG, then exits with
// the status named by QV_FAKE_OPENER_STATUS (0 when unset).
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const char* log = std::getenv("QV_FAKE_OPENER_LOG");
  if (log) {
    FILE* out = std::fopen(log, "w");
    if (!out) return 3;
    std::fprintf(out, "%d\n", argc - 1);
    for (int i = 1; i < argc; ++i) std::fprintf(out, "%s\n", argv[i]);
    std::fclose(out);
  }
  const char* status = std::getenv("QV_FAKE_OPENER_STATUS");
  return status ? std::atoi(status) : 0;
}
