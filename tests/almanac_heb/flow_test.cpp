#include "almanac_heb/flow.h"

#include <gtest/gtest.h>

#include "console/memory_console.h"

namespace {
TEST(AlmanacHebFlow, Placeholder) { SUCCEED(); }
}  // namespace
