#include "engine/selection.h"

#include "app/program.h"

namespace kotari {

// Placeholder until this subsystem is built.
void SelectGroupAt(Program&, int, int) {}
void FloodCluster(Program&, int, int, std::uint8_t) {}
void FloodPath(Program&, int, int, std::uint8_t) {}
void HoverAt(Program&, int, int, unsigned) {}

}  // namespace kotari
