/*
 * Parses the text of a saved position into numbers and a flat cell array, refusing a board that
 * does not fit, and composes the same text from a live board. Reading walks the bytes once, line
 * by line: three header lines, then the rows, where the first row fixes the column count for the
 * rest. Header numbers are read leniently, with 0 for text that holds none, while the rows are
 * strict. File access stays with the caller, who supplies the bytes and the existence test.
 */
#include "persist/saved_game_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/board_limits.h"
#include "engine/board_text.h"

namespace kotari {
namespace {

// Splits bytes into lines at LF; a CR before the LF (or at the very end) is not part of it.
class Lines {
 public:
  explicit Lines(std::string_view bytes) : rest_(bytes) {}
  bool Next(std::string_view& line) {
    // A final LF yields no extra line, so "a\n" is one line, while "a\n\n" gives a second, empty
    // one.
    if (rest_.empty()) return false;
    const size_t lf = rest_.find('\n');
    line = rest_.substr(0, lf);
    rest_.remove_prefix(lf == std::string_view::npos ? rest_.size() : lf + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }

 private:
  std::string_view rest_;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view SkipSpace(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  return s;
}

// The leading decimal integer, sign allowed; saturates at the 32-bit range.
int LeadingInt(std::string_view s) {
  s = SkipSpace(s);
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  std::int64_t value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') break;
    // Capping at every digit keeps value * 10 well inside 64 bits however long the digits run. The
    // cap is 2^31, one above the largest int, so "-2147483648" comes out exact while "2147483648"
    // is clamped to 2147483647 below.
    value = std::min<std::int64_t>(value * 10 + (c - '0'), std::int64_t{1} << 31);
  }
  if (negative) value = -value;
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The leading decimal number, sign and exponent allowed; what is no finite number reads as 0.
double LeadingNumber(std::string_view s) {
  s = SkipSpace(s);
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  // from_chars takes a minus of its own, so without this test "--5" would lose one sign here and
  // one there and read as 5.
  if (s.empty() || s[0] == '+' || s[0] == '-') return 0;
  double value = 0;
  const auto result = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  // from_chars also accepts "inf" and "nan", and reports an overflow such as "1e999" as an error.
  if (result.ec != std::errc() || !std::isfinite(value)) return 0;
  return negative ? -value : value;
}

// "0"-"9" and "a"-"f"; anything else is no cell.
int CellValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

}  // namespace

SavedGameRead ReadSavedGame(std::string_view bytes) {
  SavedGameRead r;
  if (bytes.size() > kSavedGameMaxBytes) {
    r.error = SavedGameError::Invalid;
    return r;
  }
  SavedGameFile& g = r.game;
  Lines lines(bytes);
  std::string_view line1, line2, line3, row;
  if (!lines.Next(line1) || !lines.Next(line2) || !lines.Next(line3) || !lines.Next(row)) {
    r.error = SavedGameError::EndsBeforeRows;
    return r;
  }
  g.bitmapPath = std::string(line1.substr(0, kSavedGameLineLimit));
  g.cellSize = SnapCellSize(LeadingInt(line2));
  g.score = LeadingNumber(line3);

  // Only the cells are dropped; columns and rows may stay set while cells is empty.
  const auto invalid = [&r] {
    r.error = SavedGameError::Invalid;
    r.game.cells.clear();
    return r;
  };
  // The cap keeps a huge first line from overflowing the products below, yet leaves one column too
  // many so that the width test refuses it: 201 columns of size 4 make 804, over 800.
  g.columns = static_cast<int>(std::min<size_t>(row.size(), kMaxColumns + 1));
  if (g.cellSize * g.columns < kMinBoardWidth || g.cellSize * g.columns > kMaxBoardWidth) return invalid();
  const int maxRows = kMaxBoardHeight / g.cellSize;
  g.cells.reserve(static_cast<size_t>(g.columns) * maxRows);
  do {
    // Tested before the row is stored, so cells stays within columns x maxRows (640 / 32 = 20 rows
    // at the largest cell size). A blank line after the last row is a short row and refuses the
    // file.
    if (g.rows == maxRows || row.size() < static_cast<size_t>(g.columns)) return invalid();
    for (int c = 0; c < g.columns; ++c) {
      const int v = CellValue(row[c]);
      if (v < 0) return invalid();
      g.cells.push_back(static_cast<std::uint8_t>(v));
      g.largest = std::max(g.largest, static_cast<std::uint8_t>(v));
    }
    ++g.rows;
  } while (lines.Next(row));
  if (g.cellSize * g.rows < kMinBoardHeight) return invalid();
  return r;
}

// Call this after a read without error, since a refused one may hold rows but no cells. The board
// must have at least the file's columns and rows. With 8 columns, column 3 of row 2 comes from
// cell 2 * 8 + 3 = 19.
void StoreSavedGameCells(const SavedGameFile& game, Board& board) {
  for (int r = 0; r < game.rows; ++r)
    for (int c = 0; c < game.columns; ++c)
      board.at(c, r) = game.cells[static_cast<size_t>(r) * game.columns + c];
}

std::string ComposeSavedGame(std::string_view bitmapPath, int cellSize, double score, const Board& board,
                             int columns, int rows) {
  std::string out;
  out.reserve(64 + bitmapPath.size() + static_cast<size_t>(rows) * (columns + 2));
  out.append(bitmapPath.empty() ? std::string_view("(null)") : FirstLine(bitmapPath)).append("\r\n");
  out.append(std::to_string(cellSize)).append("\r\n");
  // The largest finite double has 309 digits before the point, so any finite score fits.
  char buffer[400];
  const int n = std::snprintf(buffer, sizeof buffer, "%.0f", score);
  out.append(buffer, n > 0 ? static_cast<size_t>(n) : 0).append("\r\n");
  for (int r = 0; r < rows; ++r) out.append(RowDigits(board, r, columns)).append("\r\n");
  return out;
}

std::string WithPzlExtension(std::string_view path) {
  const size_t slash = path.rfind('/');
  const size_t partStart = slash == std::string_view::npos ? 0 : slash + 1;
  const size_t dot = path.rfind('.');
  // A dot in a folder name is no extension: in "/a.b/save" the dot is at 2 and the last part
  // starts at 5, giving "/a.b/save.pzl".
  if (dot != std::string_view::npos && dot >= partStart) path = path.substr(0, dot);
  return std::string(path) + ".pzl";
}

std::string FirstFreeSavePath(const std::string& directory,
                              const std::function<bool(const std::string&)>& exists) {
  for (int n = 1;; ++n) {
    std::string path = directory + "save" + std::to_string(n) + ".pzl";
    // Gaps are reused: with save1 and save3 present the result is save2. At the largest int the
    // search ends with that path, found or not, because ++n would overflow.
    if (!exists(path) || n == std::numeric_limits<int>::max()) return path;
  }
}

}  // namespace kotari
