#include "tools/cli/final_score.h"

#include <algorithm>
#include <cmath>

namespace kotari::cli {

std::int64_t FinalScore(double scoreSoFar, std::int64_t lineScore) {
  constexpr double kExact = 9007199254740992.0;  // 2^53
  const double held = std::isnan(scoreSoFar) ? 0 : std::clamp(scoreSoFar, -kExact, kExact);
  // A line scores far less than 2^62 (at most (32,000 - 2) squared per move), so this fits.
  return static_cast<std::int64_t>(held) +
         std::clamp<std::int64_t>(lineScore, -(std::int64_t{1} << 62), std::int64_t{1} << 62);
}

}  // namespace kotari::cli
