#include "solver/seen_positions.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kotari::solver {
namespace {

TEST(SeenPositions, EachKeyIsNewOncePerLevel) {
  SeenPositions seen;
  seen.Reset(10);
  EXPECT_TRUE(seen.FirstTime(0x1234'5678'9ABC'DEF0ULL));
  EXPECT_FALSE(seen.FirstTime(0x1234'5678'9ABC'DEF0ULL));
  EXPECT_TRUE(seen.FirstTime(0));  // the empty mark is not a key of its own
  EXPECT_FALSE(seen.FirstTime(0));
  seen.Reset(10);
  EXPECT_TRUE(seen.FirstTime(0x1234'5678'9ABC'DEF0ULL));
}

TEST(SeenPositions, AFullTableCallsEveryKeyNew) {
  // Keys that all start at one slot: past the probes the table gives up and says new,
  // which costs a second playout but never drops a child.
  SeenPositions seen;
  seen.Reset(1);
  for (std::uint64_t i = 0; i < 100; ++i) EXPECT_TRUE(seen.FirstTime(i << 1)) << i;
  EXPECT_FALSE(seen.FirstTime(2));
  EXPECT_TRUE(seen.FirstTime(99 << 1));
}

}  // namespace
}  // namespace kotari::solver
