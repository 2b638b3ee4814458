// The mask playout built for processors with popcnt and pext (this file alone is compiled
// with them, see CMakeLists.txt); the caller checks the processor first.

#include "solver/mask_board.h"

namespace kotari::solver {

#if defined(KOTARI_BIT_INSTRUCTIONS)
std::int64_t MaskPlayoutWithBitInstructions(int columns, int rows, const std::uint8_t* cells,
                                            std::int64_t bonus, std::uint64_t seed, MaskSpace& space) {
  return PlayMasks(columns, rows, cells, bonus, seed, space);
}
#endif

}  // namespace kotari::solver
