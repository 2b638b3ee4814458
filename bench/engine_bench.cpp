// Engine figures: Undo at the end of a long game on the largest board, a hover into a
// whole-board group, and the board fill after the most discarded draws.

#include <benchmark/benchmark.h>

#include <random>

#include "app/board_painting.h"
#include "app/hover.h"
#include "app/new_game.h"
#include "app/play.h"
#include "app/program.h"
#include "app/undo_redo.h"
#include "engine/move_flow.h"
#include "engine/selection.h"
#include "support/fake_platform.h"

namespace kotari {
namespace {

// The fake desktop without its record of invalidated areas, which would grow without end.
class QuietDesktop : public FakePlatform {
 public:
  void Invalidate(const Rect&) override {}
};

void UseLargestBoard(Program& p, GameKind kind) {
  p.game.kind = kind;
  p.game.geometry = {200, 160, 4, static_cast<std::int8_t>(kind == GameKind::Path ? 15 : 5)};
}

// Plays random groups until none is left; returns the number of moves.
int PlayRandomGame(Program& p, std::uint32_t seed) {
  std::mt19937 random(seed);
  const int columns = p.game.geometry.SheetSizeX, rows = p.game.geometry.SheetSizeY;
  while (!p.game.GameOver) {
    bool moved = false;
    const int from = static_cast<int>(random() % (columns * rows));
    for (int i = 0; i < columns * rows && !moved; ++i) {
      const int at = (from + i) % (columns * rows);
      const int c = at / rows, r = at % rows;
      if ((p.game.board.at(c, r) & kContentMask) == 0) continue;
      SelectGroupAt(p, c, r);
      if (p.game.selection.size >= 2) moved = PlayMoveAt(p, c, r);
    }
    if (!moved) break;
  }
  return p.game.history.MoveCount;
}

void BM_UndoAtEndOfLongGame(benchmark::State& state) {
  QuietDesktop desktop;
  Program p(desktop);
  UseLargestBoard(p, GameKind::Cluster);
  p.game.GameNumber = 20261220;
  StartGame(p, true);
  const int moves = PlayRandomGame(p, 7);
  SyncBoard(p);
  for (auto _ : state) {
    Undo(p);
    SyncBoard(p);
    state.PauseTiming();
    Redo(p);
    SyncBoard(p);
    state.ResumeTiming();
  }
  state.counters["moves"] = moves;
  state.counters["historyBytesPerMove"] = sizeof(MoveEntry);
}
BENCHMARK(BM_UndoAtEndOfLongGame)->Unit(benchmark::kMillisecond);

void BM_UndoAtEndOfLongPathGame(benchmark::State& state) {
  QuietDesktop desktop;
  Program p(desktop);
  UseLargestBoard(p, GameKind::Path);
  p.game.GameNumber = 4242;
  StartGame(p, true);
  const int moves = PlayRandomGame(p, 11);
  SyncBoard(p);
  for (auto _ : state) {
    Undo(p);
    SyncBoard(p);
    state.PauseTiming();
    Redo(p);
    SyncBoard(p);
    state.ResumeTiming();
  }
  state.counters["moves"] = moves;
}
BENCHMARK(BM_UndoAtEndOfLongPathGame)->Unit(benchmark::kMillisecond);

// Selecting anew a group that is the whole board: the old highlight of 32,000 cells is
// cleared, the flood flags all of them again, and the sync finds them shown as they are.
void BM_SelectWholeBoardGroup(benchmark::State& state) {
  QuietDesktop desktop;
  Program p(desktop);
  UseLargestBoard(p, GameKind::Cluster);
  p.game.board.cells.fill(2);
  int column = 0;
  for (auto _ : state) {
    SelectGroupAt(p, column, 80);
    SyncBoard(p);
    column = (column + 1) % 200;
    benchmark::DoNotOptimize(p.game.selection.size);
  }
  state.counters["cells"] = p.game.selection.size;
}
BENCHMARK(BM_SelectWholeBoardGroup)->Unit(benchmark::kMicrosecond);

// The flood and its flags alone, without drawing.
void BM_FloodWholeBoard(benchmark::State& state) {
  QuietDesktop desktop;
  Program p(desktop);
  UseLargestBoard(p, GameKind::Cluster);
  p.game.board.cells.fill(2);
  for (auto _ : state) {
    for (auto& cell : p.game.board.cells) cell &= static_cast<std::uint8_t>(~SelectedFlag);
    p.game.selection = {1, 100, 100, 80, 80};
    p.game.board.at(100, 80) |= SelectedFlag;
    FloodCluster(p.game, 100, 80, 2);
    benchmark::DoNotOptimize(p.game.selection.size);
  }
  state.counters["cells"] = p.game.selection.size;
}
BENCHMARK(BM_FloodWholeBoard)->Unit(benchmark::kMicrosecond);

void BM_GenerateAfterMostDiscards(benchmark::State& state) {
  QuietDesktop desktop;
  Program p(desktop);
  UseLargestBoard(p, state.range(0) ? GameKind::Path : GameKind::Cluster);
  p.game.GameNumber = -65536;  // seeds 0 and discards 65,535 draws
  for (auto _ : state) {
    GenerateBoard(p, true);
    benchmark::DoNotOptimize(p.game.board.cells.data());
  }
}
BENCHMARK(BM_GenerateAfterMostDiscards)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kotari
