#pragma once
// The options that name a board (number, size, colours, kind, cell size, campaign seed) and
// a file of moves, shared by the commands that put a board on a Program.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"

namespace kotari {
struct Program;
}

namespace kotari::cli {

struct BoardOptions {
  std::int32_t number = 0;
  int columns = 16, rows = 12;
  int colours = 5;  // the path kind always uses its 15 pieces
  GameKind kind = GameKind::Cluster;
  int cellSize = 32;
  std::int32_t campaignSeed = 0;
  std::optional<std::string> movesFile;
};

// Reads --number N (required), --size CxR, --colours K, --kind cluster|path, --cell PX,
// --campaign-seed S and --moves FILE, as "--name value" or "--name=value". Arguments it does
// not know go to `rest` when one is given and are an error otherwise. On failure `error`
// holds one line saying what is wrong.
bool ParseBoardOptions(std::span<const std::string_view> args, BoardOptions& options, std::string& error,
                       std::vector<std::string_view>* rest = nullptr);

// Puts the board of options.number on the program, as the game starts a chosen number: the
// geometry and kind, an empty history, then StartGame with again = true.
void SetUpBoard(Program& p, const BoardOptions& options);

// The usage lines of the board options, for the commands' help texts.
extern const char* const kBoardOptionsUsage;

}  // namespace kotari::cli
