#pragma once
// The search for the line of moves with the highest final score: widening beam searches over
// the solver's board, or nested searches with a learned playout policy (nested_search.h), on
// several threads (or several such searches side by side), within a time budget that a flag
// can cut short.

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "solver/solver_board.h"

namespace kotari::solver {

enum class Scoring : std::uint8_t {
  Game,      // (n - 2)^2 a move
  Standard,  // the same, plus 1,000 for a board cleared completely
};

struct Move {
  int column = 0;
  int row = 0;  // 0 at the top, as in the game
  bool operator==(const Move&) const = default;
};

// A line of play from the position searched; `complete` when no move is left after it.
struct Line {
  std::vector<Move> moves;
  std::int64_t score = 0;  // final score under the scoring searched with
  int rest = 0;            // cells left after the line
  bool complete = false;
};

// How the line is searched for.
enum class Method : std::uint8_t {
  Beam,  // widening beams judged by random playouts
  // Nested rollout policy adaptation, playouts led by a policy learned on the way: one search
  // on all the threads (its top level's iterations spread over them), `searches` unused.
  Nested,
  Both,  // the independent searches split between the two, every second one nested
};

// What a learned policy's move code is made of.
enum class MoveCode : std::uint8_t {
  Cells,     // the group's cells and colour
  Position,  // the group's colour and the top cell of its leftmost column
};

// The nested search: `level` levels of `iterations` each, run again with a fresh policy
// until the time is up, or `runs` times when not 0 (once when 0 and the beam has a widest
// width): then with a given number of threads the result does not depend on the machine's
// speed.
struct NestedOptions {
  int level = 3;
  int iterations = 100;
  int runs = 0;
  // On the research set the position codes beat the cell codes over three seeds.
  MoveCode code = MoveCode::Position;
  float alpha = 1;
};

struct SearchOptions {
  double seconds = 10;
  int threads = 0;  // 0: every core
  std::uint64_t seed = 1;
  Scoring scoring = Scoring::Game;
  // Set from anywhere to stop the search; it returns its best line within milliseconds.
  const std::atomic<bool>* cancel = nullptr;
  // Widest beam to run; 0 widens until the time is up. With a limit and one thread the
  // result does not depend on the machine's speed.
  std::int64_t maxWidth = 0;
  // Called with every better complete line, on a search thread; keep it short.
  std::function<void(const Line&)> onImprove;
  // Independent searches the threads are split between, the i-th (from 0) with the seed
  // `seed + i`; the best line of them is the result. At most one a thread; 0: one a thread.
  int searches = 1;
  Method method = Method::Beam;
  NestedOptions nested;
  // A timed search of at least two rounds' time runs in rounds of about this many seconds,
  // each its `searches` afresh with seeds of their own (round r from `seed + r * searches`),
  // and keeps the best line of them: on the research set a beam search gains little after its
  // first half minute, and fresh searches find lines a longer one misses. 0: one round (the
  // hint's search).
  double roundSeconds = 0;
};

// How many rounds a search of `seconds` runs (see SearchOptions::roundSeconds).
int RoundCount(double seconds, double roundSeconds);

// Searches the position; the result replays in the game to its score and rest.
Line Solve(const Shape& shape, const std::vector<std::uint8_t>& cells, const SearchOptions& options);

// Plays `moves` on the position and scores them; false when a move is not on a removable group.
bool ReplayLine(const Shape& shape, std::vector<std::uint8_t> cells, const std::vector<Move>& moves,
                Scoring scoring, Line& result);

inline std::int64_t MoveScore(int size) { return static_cast<std::int64_t>(size - 2) * (size - 2); }
constexpr std::int64_t kClearBonus = 1000;

}  // namespace kotari::solver
