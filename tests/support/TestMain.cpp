// The main of every test program: puts the program's test environment
// (QV_TEST_ENVIRONMENT, "NAME=value" entries separated by ';') before any
// test runs, so a test program started by hand behaves as under CTest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  const std::string entries = QV_TEST_ENVIRONMENT;
  size_t start = 0;
  while (start < entries.size()) {
    size_t end = entries.find(';', start);
    if (end == std::string::npos) end = entries.size();
    const std::string entry = entries.substr(start, end - start);
    const size_t equals = entry.find('=');
    if (equals != std::string::npos && equals > 0)
      setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
    start = end + 1;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
