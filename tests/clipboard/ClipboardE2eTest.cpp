// The clipboard shared through the X CLIPBOARD selection of a private Xvfb.
#include <gtest/gtest.h>

#include "platform/clipboard/Clipboard.h"
#include "tests/support/XvfbTestProgram.h"
