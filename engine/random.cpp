#include "engine/random.h"

#include "app/program.h"

namespace kotari {

// Placeholder until this subsystem is built.
int RandomNext(RandomGenerator&) { return 0; }
int RandomBelow(RandomGenerator&, int) { return 0; }
void SeedFromClock(RandomGenerator&) {}
void SeedBoard(RandomGenerator&, std::int32_t) {}

}  // namespace kotari
