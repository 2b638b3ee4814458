#pragma once
// A playout led by a learned policy: every legal move has a code, the policy a weight per
// code, and a move is drawn with a chance proportional to the exponential of its weight among
// the legal moves of the position. The game it plays is kept with the codes of every legal
// move of every step, so that the policy can be moved towards it afterwards (Adapt).
// Settled cluster boards of up to 2,048 cells only; the colour most frequent at the start is
// kept for last, as in the other playouts: its groups are legal only once all its cells are
// one group, or when no other group is left.

#include <cstdint>
#include <memory>
#include <vector>

#include "solver/search.h"
#include "solver/solver_board.h"

namespace kotari::solver {

// The exponentials of the weights, one for every code: a code is an index into the table
// (codes of different moves may share one).
struct Policy {
  explicit Policy(int bits = 18);
  std::vector<double> weight;
  std::uint32_t mask = 0;
};

// A game played to its end: the moves, and for each step the codes of its legal moves and
// which of them was taken.
struct PolicyGame {
  std::vector<std::uint16_t> moves;   // the solver board's cells clicked
  std::vector<std::uint32_t> codes;   // every step's legal codes, one step after another
  std::vector<std::uint32_t> starts;  // where each step's codes start in `codes`, and the end
  std::vector<std::uint16_t> taken;   // per step, the index of the move taken among its codes
  std::int64_t score = -1;            // final score under the scoring played with
  int rest = 0;
  void Clear();
};

// Whether PolicyPlayer can play a position of `shape`.
bool PolicyPlayoutTakes(const Shape& shape);

// The playout's board and its scratch space, sized for one shape; one per thread.
class PolicyPlayer {
 public:
  PolicyPlayer(const Shape& shape, Scoring scoring, MoveCode code);
  ~PolicyPlayer();
  PolicyPlayer(PolicyPlayer&&) noexcept;

  // Plays `cells` (settled, taken by PolicyPlayoutTakes) to the end, drawing by `policy`
  // with the random numbers of `seed`, into `game`.
  void Play(const std::uint8_t* cells, const Policy& policy, std::uint64_t seed, PolicyGame& game);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Moves `policy` towards `game`: the weight of each move taken up by `alpha`, those of every
// legal move of its step down by `alpha` times its chance there.
void Adapt(Policy& policy, const PolicyGame& game, float alpha);

}  // namespace kotari::solver
