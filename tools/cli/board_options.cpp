/*
 * Turns the arguments shared by the board commands into a checked BoardOptions, then puts that
 * board on a Program. Parsing stores each value as it comes and checks the board's size in pixels
 * last, because columns, rows and cell size may arrive in any order. SetUpBoard copies the values
 * without checking them again, so its caller must bring options that are already in range.
 */
#include "tools/cli/board_options.h"

#include <limits>

#include "app/play.h"
#include "app/program.h"
#include "engine/board_limits.h"
#include "tools/cli/arguments.h"

namespace kotari::cli {

// main prints this text through a %s. The defaults named here repeat those of BoardOptions and
// must change with them.
const char* const kBoardOptionsUsage =
    "  --number N          the board's game number (required)\n"
    "  --size CxR          columns x rows (default 16x12)\n"
    "  --colours K         colours 3 to 5 (default 5; the path kind has 15 pieces)\n"
    "  --kind cluster|path the rule set (default cluster)\n"
    "  --cell PX           cell size 4, 8, 16 or 32 (default 32)\n"
    "  --campaign-seed S   added to the number when seeding (default 0)\n"
    "  --moves FILE        moves, one a line: \"C R\", \"u\" (undo) or \"r\" (redo)\n";

namespace {

// Columns x rows, digits only: a board has no signed sides.
bool ParseSize(std::string_view text, int& columns, int& rows) {
  // The first x splits the text: 16x12 gives 16 and 12, while text without an x is refused.
  const auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  std::int64_t c = 0, r = 0;
  // These bounds are wide on purpose: the real limit depends on the cell size, which may not be
  // read yet, so CheckGeometry settles it.
  if (!ParseNumber(text.substr(0, x), 1, kMaxColumns * 32, false, c) ||
      !ParseNumber(text.substr(x + 1), 1, kMaxRows * 32, false, r))
    return false;
  // Both sides are stored together after both have parsed, so a bad size leaves the caller's
  // values as they were.
  columns = static_cast<int>(c);
  rows = static_cast<int>(r);
  return true;
}

// The limits the game itself keeps (kMinBoardWidth and the rest).
bool CheckGeometry(const BoardOptions& o, std::string& error) {
  // Checked before the multiplication below, which then has a factor of at most 32.
  if (o.cellSize != 4 && o.cellSize != 8 && o.cellSize != 16 && o.cellSize != 32) {
    error = "cell size must be 4, 8, 16 or 32";
    return false;
  }
  // The limits are in pixels, so a 16x12 board is 512x384 at cell size 32 but just 64x48 at cell
  // size 4.
  const int width = o.columns * o.cellSize, height = o.rows * o.cellSize;
  if (width < kMinBoardWidth || width > kMaxBoardWidth || height < kMinBoardHeight ||
      height > kMaxBoardHeight) {
    error = "board of " + std::to_string(o.columns) + "x" + std::to_string(o.rows) + " cells of " +
            std::to_string(o.cellSize) + " pixels is " + std::to_string(width) + "x" +
            std::to_string(height) + " pixels; it must be " + std::to_string(kMinBoardWidth) + " to " +
            std::to_string(kMaxBoardWidth) + " wide and " + std::to_string(kMinBoardHeight) + " to " +
            std::to_string(kMaxBoardHeight) + " high";
    return false;
  }
  // This holds for the path kind too, although SetUpBoard then uses 15 in place of the value.
  if (o.colours < 3 || o.colours > 5) {
    error = "colours must be 3, 4 or 5";
    return false;
  }
  return true;
}

}  // namespace

bool ParseBoardOptions(std::span<const std::string_view> args, BoardOptions& options, std::string& error,
                       std::vector<std::string_view>* rest) {
  static constexpr OptionSpec kSpecs[] = {{"--number"}, {"--size"},  {"--colours"},      {"--kind"},
                                          {"--cell"},   {"--moves"}, {"--campaign-seed"}};
  std::vector<Option> given;
  if (!ParseOptions(args, kSpecs, given, error, rest)) return false;
  bool haveNumber = false;
  for (const Option& option : given) {
    const std::string_view name = option.name, value = option.values[0];
    // Returns false so that a branch can set the error and leave in one statement.
    auto bad = [&](const char* what) {
      error = "bad value " + Quote(value) + " for " + std::string(name) + ": " + what;
      return false;
    };
    std::int64_t n = 0;
    // The range of a 32-bit integer makes the casts below lossless, negative numbers included.
    constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
    if (name == "--number") {
      if (!ParseNumber(value, kLow, kHigh, true, n)) return bad("expected a 32-bit integer");
      options.number = static_cast<std::int32_t>(n);
      haveNumber = true;
    } else if (name == "--campaign-seed") {
      if (!ParseNumber(value, kLow, kHigh, true, n)) return bad("expected a 32-bit integer");
      options.campaignSeed = static_cast<std::int32_t>(n);
    } else if (name == "--size") {
      if (!ParseSize(value, options.columns, options.rows)) return bad("expected columns x rows, e.g. 16x12");
    } else if (name == "--colours") {
      // Looser than the rule: 7 passes here and is refused by CheckGeometry, as is a cell size of
      // 5.
      if (!ParseNumber(value, 0, 99, false, n)) return bad("expected 3, 4 or 5");
      options.colours = static_cast<int>(n);
    } else if (name == "--cell") {
      if (!ParseNumber(value, 0, 999, false, n)) return bad("expected 4, 8, 16 or 32");
      options.cellSize = static_cast<int>(n);
    } else if (name == "--kind") {
      if (value == "cluster")
        options.kind = GameKind::Cluster;
      else if (value == "path")
        options.kind = GameKind::Path;
      else
        return bad("expected cluster or path");
    } else if (name == "--moves") {
      if (value.empty()) return bad("expected a file name");
      options.movesFile = std::string(value);
    }
  }
  // A flag is needed because 0, the default, is also a number one may ask for.
  if (!haveNumber) {
    error = "--number N is required";
    return false;
  }
  return CheckGeometry(options, error);
}

void SetUpBoard(Program& p, const BoardOptions& options) {
  GameState& game = p.game;
  game.kind = options.kind;
  game.geometry.SheetSizeX = options.columns;
  game.geometry.SheetSizeY = options.rows;
  game.geometry.CellSize = options.cellSize;
  // The path kind ignores the colours option; the other kinds take it as the piece count.
  game.geometry.CellNo = static_cast<std::int8_t>(options.kind == GameKind::Path ? 15 : options.colours);
  game.GameNumber = options.number;
  game.CampaignSeed = options.campaignSeed;
  p.play.openSavedGame.reset();
  game.history.MoveCount = 0;
  game.history.FurthestMove = 0;
  // Comes last, so that StartGame finds the kind, geometry, number, seed and empty history in
  // place.
  StartGame(p, true);
}

}  // namespace kotari::cli
