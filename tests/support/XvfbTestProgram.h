// For an end-to-end test program that draws through SDL on a private X
// server: one Xvfb for the whole program, started before the first test and
// named in this process's DISPLAY. Include in exactly one file of the
// program; the server is TestXServer(). Without Xvfb every test of the
// program is skipped.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/XvfbServer.h"

// Xlib's input-method context, made by SDL, keeps strdup'ed values that
// XDestroyIC does not free; libX11 has no frame pointers, so the leak is
// known only by its module.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_XimSetICValueData\nleak:libX11.so\n";
}

namespace xvfb_test_program {

inline XvfbServer*& Server() {
  static XvfbServer* server = nullptr;
  return server;
}

class Environment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!XvfbServer::Installed())
      GTEST_SKIP() << "Xvfb is not installed: these tests need an X server of their own";
    Server() = new XvfbServer;
    ASSERT_TRUE(Server()->Start()) << "Xvfb did not start";
    Server()->UseInThisProcess();
  }
  void TearDown() override {
    delete Server();
    Server() = nullptr;
  }
};

inline ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new Environment);

}  // namespace xvfb_test_program

// The program's X server; null before the environment started it and when
// Xvfb is not installed.
inline XvfbServer* TestXServer() { return xvfb_test_program::Server(); }
