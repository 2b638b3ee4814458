#pragma once
// Window layout, tool bar, move counter and score bar.

namespace kotari {
struct Program;

int BoardTop(Program& p);
void CreateToolBar(Program& p);
void CreateScoreBar(Program& p);
void FitWindowToBoard(Program& p, int w, int h);
void ClearBoardArea(Program& p);
void UpdateMoveCounter(Program& p);
void UpdateScoreBar(Program& p);
void DrawScoreLegend(Program& p, int y0);
void EnableToolButton(Program& p, int command, bool on);

}  // namespace kotari
