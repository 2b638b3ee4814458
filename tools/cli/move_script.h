#pragma once
// Lines of play for the tool: "C R" clicks the group at column C, row R; "u" undoes, "r"
// redoes; blank lines and lines starting with '#' are skipped.

#include <istream>
#include <string>
#include <vector>

namespace kotari {
struct Program;
}

namespace kotari::cli {

struct ScriptMove {
  enum class Kind { Click, Undo, Redo } kind = Kind::Click;
  int column = 0, row = 0;
};

// Longer lines are refused: no move needs more than a few bytes.
constexpr std::size_t kMaxLineBytes = 256;
// Longer scripts are refused: a game has at most 16,000 moves, and undo and redo bursts over
// it stay far below this.
constexpr std::size_t kMaxMoves = 1'000'000;

// Reads every move of `in` for a board of that many columns and rows; false with a one-line
// `error` (naming the line) for a malformed line or a cell off the board.
bool ReadMoves(std::istream& in, int columns, int rows, std::vector<ScriptMove>& moves, std::string& error);

// Makes one move as the player would: hovering over the cell and releasing the button there
// (nothing happens unless it is in a group of two or more), with no end-of-game question.
void ApplyMove(Program& p, const ScriptMove& move);

}  // namespace kotari::cli
