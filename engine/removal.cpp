#include "engine/removal.h"

#include "app/program.h"

namespace kotari {

// Placeholder until this subsystem is built.
void RemoveSelection(Program&, int, int) {}

}  // namespace kotari
