#include "engine/random.h"

#include <ctime>

namespace kotari {

namespace {
constexpr std::uint32_t kMultiplier = 214013u;
constexpr std::uint32_t kIncrement = 2531011u;

// Advances the state by `steps` draws in O(log steps): composing the affine step
// x -> a x + c with itself by squaring gives the same state as drawing one by one.
void SkipDraws(RandomGenerator& generator, std::uint32_t steps) {
  std::uint32_t accMul = 1, accAdd = 0;
  std::uint32_t curMul = kMultiplier, curAdd = kIncrement;
  while (steps != 0) {
    if (steps & 1u) {
      accMul *= curMul;
      accAdd = accAdd * curMul + curAdd;
    }
    curAdd = (curMul + 1) * curAdd;
    curMul *= curMul;
    steps >>= 1;
  }
  generator.state = accMul * generator.state + accAdd;
}
}  // namespace

int RandomNext(RandomGenerator& generator) {
  generator.state = generator.state * kMultiplier + kIncrement;
  return static_cast<int>((generator.state >> 16) & 0x7FFFu);
}

int RandomBelow(RandomGenerator& generator, int n) {
  const std::int64_t x = RandomNext(generator);
  if (n <= 0) return 0;
  return static_cast<int>((x * n) >> 15);
}

void SeedFromClock(RandomGenerator& generator) {
  generator.state = static_cast<std::uint32_t>(std::time(nullptr));
}

void SeedBoard(RandomGenerator& generator, std::int32_t seed) {
  generator.state = static_cast<std::uint32_t>(seed) & 0xFFFFu;
  const std::int32_t high = seed / 65536;  // truncates towards zero, so -1 gives 65535 discards
  SkipDraws(generator, static_cast<std::uint32_t>(high) & 0xFFFFu);
}

}  // namespace kotari
