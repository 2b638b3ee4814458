// The board and play commands: print the board of a number, or the position after a line
// of play, in the saved-game text form.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/program.h"
#include "engine/board_text.h"
#include "tools/cli/arguments.h"
#include "tools/cli/board_options.h"
#include "tools/cli/commands.h"
#include "tools/cli/headless_platform.h"
#include "tools/cli/move_script.h"

namespace kotari::cli {

namespace {

int Fail(const std::string& command, const std::string& message) {
  std::fprintf(stderr, "kotari32-cli %s: %s\n", command.c_str(), message.c_str());
  return 2;
}

// Line 1 the tile picture ("(null)": none chosen), then the cell size, the score, and one
// line per row, top row first, one hex digit per column.
void PrintPosition(const Program& p) {
  const GameState& game = p.game;
  std::string text = "(null)\n" + std::to_string(game.geometry.CellSize) + "\n";
  char score[64];
  std::snprintf(score, sizeof score, "%.0f\n", game.score);
  text += score;
  for (int r = 0; r < game.geometry.SheetSizeY; ++r)
    text += RowDigits(game.board, r, game.geometry.SheetSizeX) + '\n';
  std::fwrite(text.data(), 1, text.size(), stdout);
}

}  // namespace

int RunBoard(std::span<const std::string_view> args) {
  BoardOptions options;
  std::string error;
  if (!ParseBoardOptions(args, options, error)) return Fail("board", error);
  if (options.movesFile) return Fail("board", "--moves belongs to the play command");
  HeadlessPlatform desktop;
  auto p = std::make_unique<Program>(desktop);
  SetUpBoard(*p, options);
  PrintPosition(*p);
  return 0;
}

int RunPlay(std::span<const std::string_view> args) {
  BoardOptions options;
  std::string error;
  std::vector<std::string_view> rest;
  if (!ParseBoardOptions(args, options, error, &rest)) return Fail("play", error);
  static constexpr OptionSpec kSpecs[] = {{"--summary", 0}};
  std::vector<Option> given;
  if (!ParseOptions(rest, kSpecs, given, error)) return Fail("play", error);
  const bool summary = !given.empty();

  std::vector<ScriptMove> moves;
  if (options.movesFile) {
    std::ifstream file(*options.movesFile, std::ios::binary);
    if (!file) return Fail("play", "cannot open " + QuotePath(*options.movesFile));
    if (!ReadMoves(file, options.columns, options.rows, moves, error)) return Fail("play", error);
  } else if (!ReadMoves(std::cin, options.columns, options.rows, moves, error)) {
    return Fail("play", error);
  }

  HeadlessPlatform desktop;
  auto p = std::make_unique<Program>(desktop);  // large: kept off the stack
  SetUpBoard(*p, options);
  for (const ScriptMove& move : moves) ApplyMove(*p, move);

  if (summary) {
    const GameState& game = p->game;
    std::printf("moves %d furthest %d score %.0f rest %d gameover %d\n", game.history.MoveCount,
                game.history.FurthestMove, game.score, Rest(game.board), game.GameOver ? 1 : 0);
  } else {
    PrintPosition(*p);
  }
  return 0;
}

}  // namespace kotari::cli
