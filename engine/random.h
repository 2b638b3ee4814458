#pragma once
// The program's one pseudo-random generator: a linear congruential generator whose
// exact sequence names every board.

#include <cstdint>

namespace kotari {

struct RandomGenerator {
  std::uint32_t state = 1;
};

int RandomNext(RandomGenerator& generator);          // 0 ... 32767
int RandomBelow(RandomGenerator& generator, int n);  // 0 ... n - 1
void SeedFromClock(RandomGenerator& generator);      // calendar seconds since 1970
void SeedBoard(RandomGenerator& generator, std::int32_t seed);

}  // namespace kotari
