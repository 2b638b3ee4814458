#pragma once
// Window layout, tool bar, move counter and score bar.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kotari {
struct Program;

// Right edges of the score bar's seven parts for a window `outerWidth` pixels wide.
std::array<int, 7> ScoreBarEdges(int outerWidth);
// In a packed picture, gives the first colour-table entry that is exactly light grey
// (192, 192, 192) the colour `face`.
void ReplaceLightGreyEntry(std::vector<std::uint8_t>& dib, std::uint32_t face);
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
// The bars' values (ShellState::bars), each change shown at once.
void EnableToolButton(Program& p, int command, bool on);
void ShowToolBar(Program& p, bool visible);
void ShowScoreBar(Program& p, bool visible);
void SetScoreBarText(Program& p, int part, const std::string& text);

}  // namespace kotari
