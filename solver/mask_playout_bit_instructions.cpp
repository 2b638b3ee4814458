// The mask playouts built for processors with popcnt and pext (this file alone is compiled
// with them, see CMakeLists.txt); the caller checks the processor first.

#include "solver/mask_board.h"
#include "solver/nibble_board.h"

namespace kotari::solver {

#if defined(KOTARI_BIT_INSTRUCTIONS)
std::int64_t MaskPlayoutWithBitInstructions(int columns, int rows, const std::uint8_t* cells,
                                            std::int64_t bonus, std::uint64_t seed, MaskSpace& space) {
  return PlayMasks(columns, rows, cells, bonus, seed, space);
}

std::int64_t NibblePlayoutWithBitInstructions(int columns, int rows, const std::uint8_t* cells,
                                              std::int64_t bonus, std::uint64_t seed, MaskSpace& space) {
  return PlayNibbles(columns, rows, cells, bonus, seed, space);
}
#endif

}  // namespace kotari::solver
