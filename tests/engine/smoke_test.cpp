/*
 * Checks that a newly built program has no game kind and its generator at 1.
 */
#include <gtest/gtest.h>

#include "app/program.h"
#include "support/fake_platform.h"

namespace kotari {
namespace {

TEST(ProgramState, StartsEmpty) {
  FakePlatform desktop;
  Program p(desktop);
  EXPECT_EQ(p.game.kind, GameKind::None);
  EXPECT_EQ(p.game.random.state, 1u);
}

}  // namespace
}  // namespace kotari
