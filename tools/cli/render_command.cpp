// The render command: the board area of the window (board frame, cells, legend band, with
// the tool bar and score bar on) drawn by the game's own drawing code, written as a BMP.

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>

#include "app/animation_timer.h"
#include "app/board_painting.h"
#include "app/hover.h"
#include "app/layout.h"
#include "app/menu_marks.h"
#include "app/program.h"
#include "app/tile_picture.h"
#include "graphics/bmp_writer.h"
#include "graphics/tile_sheet.h"
#include "tools/cli/arguments.h"
#include "tools/cli/board_options.h"
#include "tools/cli/commands.h"
#include "tools/cli/headless_platform.h"
#include "tools/cli/move_script.h"

namespace kotari::cli {

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "kotari32-cli render: %s\n", message.c_str());
  return 2;
}

struct RenderOptions {
  std::optional<std::string> bitmap;
  std::optional<std::pair<int, int>> hover;
  std::string out;
};

bool ParseRenderOptions(const std::vector<std::string_view>& rest, RenderOptions& options,
                        std::string& error) {
  static constexpr OptionSpec kSpecs[] = {{"--bitmap"}, {"--out"}, {"--hover", 2}};
  std::vector<Option> given;
  if (!ParseOptions(rest, kSpecs, given, error)) return false;
  for (const Option& option : given) {
    if (option.name == "--hover") {
      std::int64_t column = 0, row = 0;
      if (!ParseNumber(option.values[0], -99999, 99999, true, column) ||
          !ParseNumber(option.values[1], -99999, 99999, true, row)) {
        error = "--hover needs a column and a row";
        return false;
      }
      options.hover = {static_cast<int>(column), static_cast<int>(row)};
    } else if (option.values[0].empty()) {
      error = std::string(option.name) + " needs a file";
      return false;
    } else {
      (option.name == "--bitmap" ? options.bitmap.emplace() : options.out) = std::string(option.values[0]);
    }
  }
  if (options.out.empty()) {
    error = "--out FILE.bmp is required";
    return false;
  }
  return true;
}

}  // namespace

int RunRender(std::span<const std::string_view> args) {
  BoardOptions board;
  std::string error;
  std::vector<std::string_view> rest;
  if (!ParseBoardOptions(args, board, error, &rest)) return Fail(error);
  RenderOptions options;
  if (!ParseRenderOptions(rest, options, error)) return Fail(error);

  HeadlessPlatform desktop;
  auto program = std::make_unique<Program>(desktop);  // large: kept off the stack
  Program& p = *program;
  SetMenuCheck(p, cmd::ToolBar, true);
  SetMenuCheck(p, cmd::ScoreBar, true);

  // The picture decides the game, as in the window: a path picture plays the path game and
  // an animated one the animated game at cell size 32, keeping the board's pixel size.
  Geometry& g = p.game.geometry;
  g = {board.columns, board.rows, board.cellSize, static_cast<std::int8_t>(board.colours)};
  CreateTileSheet(p.graphics);
  BuildTileSheet(p, options.bitmap ? &*options.bitmap : nullptr);
  if (board.kind == GameKind::Path && p.game.kind != GameKind::Path)
    return Fail("--kind path needs a path tile picture (--bitmap)");
  board.kind = p.game.kind;
  board.columns = g.SheetSizeX;
  board.rows = g.SheetSizeY;
  board.cellSize = g.CellSize;
  board.colours = std::min(board.colours, p.graphics.OfferedColours);
  // Cells are checked against the board the picture leaves: an animated one may have
  // changed the cell size and with it the columns and rows.
  if (options.hover && (options.hover->first < 0 || options.hover->first >= board.columns ||
                        options.hover->second < 0 || options.hover->second >= board.rows))
    return Fail("--hover cell is off the board");
  std::vector<ScriptMove> moves;
  if (board.movesFile) {
    std::ifstream file(*board.movesFile, std::ios::binary);
    if (!file) return Fail("cannot open " + QuotePath(*board.movesFile));
    if (!ReadMoves(file, board.columns, board.rows, moves, error)) return Fail(error);
  }
  SetUpBoard(p, board);
  for (const ScriptMove& move : moves) ApplyMove(p, move);

  const int c = g.CellSize;
  const int y0 = BoardTop(p);
  // The part edges the score bar gets in a window of the desktop's usual 6-pixel frame.
  p.shell.bars.scoreBarParts = ScoreBarEdges(c * g.SheetSizeX + 4 + 6);
  p.graphics.client.Resize(c * g.SheetSizeX + 4, y0 + c * g.SheetSizeY + 27, kButtonFace);
  RepaintAll(p);
  if (options.hover) {
    SelectGroupAt(p, options.hover->first, options.hover->second);
    SyncBoard(p);
    // The animated game has no still highlight: its first selection frame stands for it.
    if (p.game.kind == GameKind::AnimatedCluster && p.game.selection.size > 1) SelectionAnimationStep(p);
  }

  Surface image;
  image.Resize(p.graphics.client.width, c * g.SheetSizeY + 29);
  for (int y = 0; y < image.height; ++y)
    std::copy_n(p.graphics.client.Row(y0 - 2 + y), image.width, image.Row(y));
  if (!WriteBmp24(options.out, image)) {
    std::fprintf(stderr, "kotari32-cli render: cannot write %s\n", QuotePath(options.out).c_str());
    return 1;
  }
  return 0;
}

}  // namespace kotari::cli
