#pragma once
// Window layout, tool bar, move counter and score bar.

#include <array>
#include <string>

namespace kotari {
struct Program;

// Right edges of the score bar's seven parts for a window `outerWidth` pixels wide.
std::array<int, 7> ScoreBarEdges(int outerWidth);
// "%d(%d) %s": moves made, redo limit and "Click" or "Clicks".
std::string MoveCounterText(int moveCount, int furthestMove);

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
