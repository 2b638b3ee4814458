/*
 * Reads a text of colour rows into boards for the solver, one line at a time. Each line is parsed
 * into a row and checked against the rows gathered so far; a blank line, or the end of input,
 * turns those rows into one board. The first fault stops the reading with a message in `error`,
 * and boards finished before it stay in `boards`.
 */
#include "tools/cli/test_set.h"

#include <string_view>

#include "tools/cli/arguments.h"
#include "tools/cli/line_reader.h"

namespace kotari::cli {
namespace {

// Counting '\r' as blank lets files with CRLF line ends parse, and a line holding just '\r' still
// separates boards.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The colours of one line; false when it holds anything else.
bool ParseRow(std::string_view text, std::vector<int>& row) {
  row.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsBlank(text[i])) {
      ++i;
      continue;
    }
    int colour = 0;
    const std::size_t start = i;
    // Stopping at three digits keeps `colour` from overflowing. A fourth digit is then no blank,
    // so "0014" fails below while "014" gives 14.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < 3)
      colour = colour * 10 + (text[i++] - '0');
    if (i == start || colour > 14 || (i < text.size() && !IsBlank(text[i]))) return false;
    row.push_back(colour);
  }
  return true;
}

}  // namespace

bool ReadTestSet(std::istream& in, std::vector<TestBoard>& boards, std::string& error) {
  std::vector<std::vector<int>> rows;
  auto finish = [&]() {
    // Several blank lines in a row, or some at either end, add no empty board.
    if (rows.empty()) return true;
    if (boards.size() == kMaxTestSetBoards) {
      error = "more than " + std::to_string(kMaxTestSetBoards) + " boards";
      return false;
    }
    solver::Shape shape;
    shape.columns = static_cast<int>(rows[0].size());
    shape.rows = static_cast<int>(rows.size());
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(shape.cells()));
    // Transposes rows to column-major: with 2 rows, column 1 of row 0 lands at index 2, and colour
    // 0 is stored as 1.
    for (int r = 0; r < shape.rows; ++r)
      for (int c = 0; c < shape.columns; ++c)
        cells[static_cast<std::size_t>(c * shape.rows + r)] =
            static_cast<std::uint8_t>(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] + 1);
    boards.emplace_back(shape, std::move(cells));
    rows.clear();
    return true;
  };
  std::string line;
  std::vector<int> row;
  for (int number = 1;; ++number) {
    const LineRead read = ReadLine(in, line, kMaxTestSetLineBytes);
    if (read == LineRead::End) break;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (read == LineRead::TooLong) {
      error =
          where + "longer than " + std::to_string(kMaxTestSetLineBytes) + " bytes, starting " + Quote(line);
      return false;
    }
    if (!ParseRow(line, row)) {
      error = where + "expected colours 0 to 14, got " + Quote(line);
      return false;
    }
    if (row.empty()) {
      if (!finish()) return false;
      continue;
    }
    const std::string board = "board " + std::to_string(boards.size() + 1);
    // Tested before the push, so a board already holding kMaxRows rows refuses one more.
    if (row.size() > static_cast<std::size_t>(kMaxColumns) ||
        rows.size() == static_cast<std::size_t>(kMaxRows)) {
      error =
          where + board + " is larger than " + std::to_string(kMaxColumns) + "x" + std::to_string(kMaxRows);
      return false;
    }
    if (!rows.empty() && row.size() != rows[0].size()) {
      error = where + board + " has rows of different lengths";
      return false;
    }
    rows.push_back(row);
  }
  if (in.bad()) {
    error = "cannot read the test set";
    return false;
  }
  // The last board needs no blank line after it.
  if (!finish()) return false;
  if (boards.empty()) {
    error = "the test set holds no board";
    return false;
  }
  return true;
}

}  // namespace kotari::cli
