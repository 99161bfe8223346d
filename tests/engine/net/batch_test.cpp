// Reading the dedicated server's port from its command line.

#include "engine/net/batch.h"

#include <gtest/gtest.h>

using engine::net::parse_port;

TEST(Batch, APortIsAWholeNumberFromOneTo65535) {
  EXPECT_EQ(parse_port("1"), 1);
  EXPECT_EQ(parse_port("7781"), 7781);
  EXPECT_EQ(parse_port("65535"), 65535);
  for (const char* bad : {"", "0", "65536", "99999999999", "-1", "+80", "80a", " 80", "8 0", "0x50"}) {
    EXPECT_FALSE(parse_port(bad).has_value()) << '"' << bad << '"';
  }
}
