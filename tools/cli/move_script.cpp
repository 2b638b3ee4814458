/*
 * Reads a whole script into ScriptMoves and plays them one at a time on a Program. ReadMoves
 * checks each cell against the given columns and rows, and ApplyMove does not check again, so both
 * must be used with the same board size.
 */
#include "tools/cli/move_script.h"

#include <charconv>

#include "app/hover.h"
#include "app/play.h"
#include "app/program.h"
#include "app/undo_redo.h"
#include "tools/cli/arguments.h"
#include "tools/cli/line_reader.h"

namespace kotari::cli {

namespace {

// The CR is cut too, since ReadLine leaves it in lines that end in CR LF. Text of blanks alone
// gives an empty view.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Expects trimmed text. "3  7" gives 3 and 7; "3 7 x" fails because the second number does not
// reach the end of its text.
bool ParseCell(std::string_view text, int& column, int& row) {
  const auto space = text.find_first_of(" \t");
  if (space == std::string_view::npos) return false;
  const std::string_view first = text.substr(0, space);
  const std::string_view second = Trim(text.substr(space));
  auto number = [](std::string_view digits, int& value) {
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    return !digits.empty() && ec == std::errc() && ptr == end;
  };
  return number(first, column) && number(second, row);
}

}  // namespace

bool ReadMoves(std::istream& in, int columns, int rows, std::vector<ScriptMove>& moves, std::string& error) {
  std::string line;
  // Counts blank and comment lines as well, so an error names the line as an editor shows it.
  for (int number = 1;; ++number) {
    const LineRead read = ReadLine(in, line, kMaxLineBytes);
    if (read == LineRead::End) break;
    if (read == LineRead::TooLong) {
      error = "line " + std::to_string(number) + ": longer than " + std::to_string(kMaxLineBytes) +
              " bytes, starting " + Quote(line);
      return false;
    }
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() == '#') continue;
    if (moves.size() == kMaxMoves) {
      error = "line " + std::to_string(number) + ": more than " + std::to_string(kMaxMoves) + " moves";
      return false;
    }
    if (text == "u") {
      moves.push_back({ScriptMove::Kind::Undo});
      continue;
    }
    if (text == "r") {
      moves.push_back({ScriptMove::Kind::Redo});
      continue;
    }
    ScriptMove move;
    if (!ParseCell(text, move.column, move.row)) {
      error = "line " + std::to_string(number) + ": expected \"C R\", \"u\" or \"r\", got " + Quote(text);
      return false;
    }
    // from_chars accepts a minus sign, so "-1 3" gets this far and is reported as off the board.
    if (move.column < 0 || move.row < 0 || move.column >= columns || move.row >= rows) {
      error = "line " + std::to_string(number) + ": cell " + std::to_string(move.column) + " " +
              std::to_string(move.row) + " is off the " + std::to_string(columns) + "x" +
              std::to_string(rows) + " board";
      return false;
    }
    moves.push_back(move);
  }
  // ReadLine reports End for a read error as well as for the end of the file; this tells them
  // apart.
  if (in.bad()) {
    error = "cannot read the moves";
    return false;
  }
  return true;
}

void ApplyMove(Program& p, const ScriptMove& move) {
  switch (move.kind) {
    case ScriptMove::Kind::Undo:
      Undo(p);
      break;
    case ScriptMove::Kind::Redo:
      Redo(p);
      break;
    case ScriptMove::Kind::Click:
      if (!IsSelected(p.game.board.at(move.column, move.row))) SelectGroupAt(p, move.column, move.row);
      PlayMoveAt(p, move.column, move.row);
      break;
  }
}

}  // namespace kotari::cli
