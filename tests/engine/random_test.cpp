#include "engine/random.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kotari {
namespace {

TEST(Random, SequenceAfterSeedOne) {
  RandomGenerator g;  // the program's generator starts at 1
  for (int expected : {41, 18467, 6334, 26500, 19169}) EXPECT_EQ(RandomNext(g), expected);
}

TEST(Random, BelowScalesTheNextDraw) {
  RandomGenerator a, b;
  for (int n : {1, 2, 5, 15, 32768}) {
    const std::int64_t x = RandomNext(a);
    EXPECT_EQ(RandomBelow(b, n), static_cast<int>(x * n / 32768)) << n;
  }
}

// The seed's low half seeds the generator and its high half counts the discarded draws.
TEST(Random, SeedBoardSeedsAndDiscards) {
  struct Case {
    std::int32_t seed;
    std::uint32_t start;
    int discards;
  };
  const Case cases[] = {
      {0, 0, 0},
      {1, 1, 0},
      {65536, 0, 1},
      {-1, 65535, 0},
      {-65536, 0, 65535},
      {-70000, 61072, 65535},
      {2147483647, 65535, 32767},
      {131072 + 7, 7, 2},
      {-2147483647 - 1, 0, 32768},
  };
  for (const Case& c : cases) {
    RandomGenerator expected{c.start};
    for (int i = 0; i < c.discards; ++i) RandomNext(expected);
    RandomGenerator seeded{12345};
    SeedBoard(seeded, c.seed);
    EXPECT_EQ(seeded.state, expected.state) << c.seed;
  }
}

}  // namespace
}  // namespace kotari
