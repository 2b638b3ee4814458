#pragma once

namespace kotari {
struct Program;

void RemoveSelection(Program& p, int column, int row);

}  // namespace kotari
