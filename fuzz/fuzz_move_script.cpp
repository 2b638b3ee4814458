// Any bytes as the command-line tool's script of moves: the reader stops cleanly with moves
// that lie on the board or a short plain error, and the first moves read are played on a
// board as the play command plays them. The first byte chooses the board's kind and size, the
// second its number; the rest is the script.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "tools/cli/board_options.h"
#include "tools/cli/headless_platform.h"
#include "tools/cli/move_script.h"

namespace {

// Undo replays the whole line, so the moves played are kept to a few hundred per input.
constexpr std::size_t kMovesPlayed = 300;

struct Size {
  int columns, rows, cellSize;
};
constexpr Size kSizes[] = {{8, 6, 32}, {16, 12, 32}, {25, 20, 32}, {64, 48, 4}};

kotari::Program& Game() {
  static kotari::cli::HeadlessPlatform desktop;
  static auto* p = new kotari::Program(desktop);
  return *p;
}

bool PlainLine(const std::string& text) {
  if (text.empty() || text.size() > 200) return false;
  for (char c : text)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kotari;
  if (size < 2) return 0;
  cli::BoardOptions board;
  const Size& s = kSizes[(data[0] >> 1) % 4];
  board.kind = (data[0] & 1) ? GameKind::Path : GameKind::Cluster;
  board.columns = s.columns;
  board.rows = s.rows;
  board.cellSize = s.cellSize;
  board.number = data[1];

  std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 2, size - 2));
  std::vector<cli::ScriptMove> moves;
  std::string error;
  const bool read = cli::ReadMoves(in, board.columns, board.rows, moves, error);
  if (!read && !PlainLine(error)) std::abort();
  if (moves.size() > cli::kMaxMoves) std::abort();
  for (const cli::ScriptMove& m : moves)
    if (m.kind == cli::ScriptMove::Kind::Click &&
        (m.column < 0 || m.row < 0 || m.column >= board.columns || m.row >= board.rows))
      std::abort();
  if (!read) return 0;

  Program& p = Game();
  cli::SetUpBoard(p, board);
  for (std::size_t i = 0; i < moves.size() && i < kMovesPlayed; ++i) cli::ApplyMove(p, moves[i]);
  const MoveHistory& h = p.game.history;
  if (h.MoveCount < 0 || h.MoveCount > h.FurthestMove || p.game.score < 0) std::abort();
  return 0;
}
