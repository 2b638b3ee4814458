// Solver figures: moves played per second by one thread in playouts on a 15 x 15 board of
// five colours (and on a 50 x 40 board, on path pieces and on a board of 100 rows), the same
// for the playout led by a learned policy and the cost of adapting it, and the full group
// scan that the search makes of every position it expands.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "solver/playout.h"
#include "solver/policy_playout.h"
#include "solver/search.h"
#include "solver/solver_board.h"

namespace kotari::solver {
namespace {

std::vector<std::uint8_t> RandomCells(const Shape& shape, int colours, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> cells(static_cast<std::size_t>(shape.cells()));
  for (auto& cell : cells) cell = static_cast<std::uint8_t>(1 + random() % colours);
  return cells;
}

void Playouts(benchmark::State& state, Shape shape, int colours) {
  const std::vector<std::uint8_t> cells = RandomCells(shape, colours, 7);
  PlayoutBuffers buffers(shape);
  std::int64_t moves = 0, total = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    total += Playout(shape, cells.data(), 0, Scoring::Standard, seed++, buffers);
    moves += static_cast<std::int64_t>(buffers.moves.size());
  }
  benchmark::DoNotOptimize(total);
  state.counters["moves/s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}

void BM_PlayoutMoves15x15(benchmark::State& state) { Playouts(state, {15, 15, false, true}, 5); }
BENCHMARK(BM_PlayoutMoves15x15);

// The same on several threads at once, each with its own board: how the playouts the search
// spreads over threads scale with them (moves/s counts every thread's moves).
void BM_PlayoutMoves15x15OnThreads(benchmark::State& state) { Playouts(state, {15, 15, false, true}, 5); }
BENCHMARK(BM_PlayoutMoves15x15OnThreads)
    ->Threads(1)
    ->Threads(2)
    ->Threads(4)
    ->Threads(8)
    ->Threads(15)
    ->UseRealTime();

void BM_PlayoutMovesPath15x15(benchmark::State& state) { Playouts(state, {15, 15, true, true}, 15); }
BENCHMARK(BM_PlayoutMovesPath15x15);

void BM_PlayoutMoves50x40(benchmark::State& state) { Playouts(state, {50, 40, false, true}, 5); }
BENCHMARK(BM_PlayoutMoves50x40)->Unit(benchmark::kMillisecond);

// Boards of more than 64 rows take the framed playout.
void BM_PlayoutMovesFramed4x100(benchmark::State& state) { Playouts(state, {4, 100, false, true}, 3); }
BENCHMARK(BM_PlayoutMovesFramed4x100);

// The playout led by a learned policy: uniform weights here, which cost the same draw as any.
void BM_PolicyPlayoutMoves15x15(benchmark::State& state) {
  const Shape shape{15, 15, false, true};
  const std::vector<std::uint8_t> cells = RandomCells(shape, 5, 7);
  PolicyPlayer player(shape, Scoring::Standard, MoveCode::Position);
  const Policy policy;
  PolicyGame game;
  std::int64_t moves = 0, total = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    player.Play(cells.data(), policy, seed++, game);
    total += game.score;
    moves += static_cast<std::int64_t>(game.moves.size());
  }
  benchmark::DoNotOptimize(total);
  state.counters["moves/s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PolicyPlayoutMoves15x15);

// Moving the policy towards a game of the same board: once per iteration of every level.
void BM_PolicyAdapt15x15(benchmark::State& state) {
  const Shape shape{15, 15, false, true};
  const std::vector<std::uint8_t> cells = RandomCells(shape, 5, 7);
  PolicyPlayer player(shape, Scoring::Standard, MoveCode::Position);
  Policy policy;
  PolicyGame game;
  player.Play(cells.data(), policy, 1, game);
  for (auto _ : state) Adapt(policy, game, 1);
  benchmark::DoNotOptimize(policy.weight.data());
}
BENCHMARK(BM_PolicyAdapt15x15);

void BM_FindGroups15x15(benchmark::State& state) {
  const Shape shape{15, 15, false, true};
  const std::vector<std::uint8_t> cells = RandomCells(shape, 5, 3);
  Scratch scratch(shape);
  std::vector<Group> groups;
  for (auto _ : state) benchmark::DoNotOptimize(FindGroups(shape, cells.data(), scratch, groups));
}
BENCHMARK(BM_FindGroups15x15);

}  // namespace
}  // namespace kotari::solver
