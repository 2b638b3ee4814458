#include "engine/generate.h"

#include "app/program.h"

namespace kotari {

// Placeholder until this subsystem is built.
void GenerateBoard(Program&, bool) {}
std::string TitleText(const Program&) { return "Kotari32"; }
void UpdateTitle(Program&) {}

}  // namespace kotari
