#include "app/layout.h"

#include "app/program.h"

namespace kotari {

// Placeholder until this subsystem is built.
int BoardTop(Program&) { return 0; }
void CreateToolBar(Program&) {}
void CreateScoreBar(Program&) {}
void FitWindowToBoard(Program&, int, int) {}
void ClearBoardArea(Program&) {}
void UpdateMoveCounter(Program&) {}
void UpdateScoreBar(Program&) {}
void DrawScoreLegend(Program&, int) {}
void EnableToolButton(Program&, int, bool) {}

}  // namespace kotari
