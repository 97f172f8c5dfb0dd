/*
 * Checks that looking up an id without a registered class gives null.
 */
#include <gtest/gtest.h>

#include "tv/objects/streamable.h"

TEST(StreamRegistry, UnknownTypeHasNoBuilder) {
  EXPECT_EQ(FindBuilder(0xFFFF), nullptr);
}
