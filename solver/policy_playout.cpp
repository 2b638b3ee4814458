#include "solver/policy_playout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "solver/framed_board.h"
#include "solver/position_eval.h"

namespace kotari::solver {

namespace {

// Weights stay within what a double's exponential holds with room for a step's sum: a
// policy that has learned a long game orders its moves over a wide range.
constexpr double kWeightFloor = 1e-290;
constexpr double kWeightCeiling = 1e290;

// Every move scans the columns it changed, so a game costs about its moves times a column
// or more: on larger boards one playout would outlast a search's time and its cancel.
constexpr int kPolicyPlayoutCells = 2048;

struct Found {
  std::uint16_t at;  // framed index of the cell the group was found from
  std::uint16_t size;
  std::uint8_t colour;
  std::uint8_t first, last;  // its columns
  std::uint32_t code;
  double weight;  // the policy's for its code: the policy stays the same through a game
};

}  // namespace

struct PolicyPlayer::State {
  State(const Shape& s, Scoring scoring, MoveCode code)
      : shape(s),
        stride(s.rows + 2),
        standard(scoring == Scoring::Standard),
        codeKind(code),
        framed(static_cast<std::size_t>(s.columns + 2) * (s.rows + 2)),
        seen(framed.size(), 0),
        heights(static_cast<std::size_t>(s.columns) + 1),
        stack(static_cast<std::size_t>(s.cells()) + 1),
        cellKey(framed.size()) {
    for (std::size_t i = 0; i < cellKey.size(); ++i) cellKey[i] = Mix(0x51ED27A3C1B4F6D9ULL + i);
    groups.reserve(static_cast<std::size_t>(s.cells()) / 2 + 1);
  }

  FramedBoard Load(const std::uint8_t* cells) {
    return FramedBoard(shape, cells, framed, heights.data(), stack.data());
  }

  std::uint32_t NextStamp() {
    if (++stamp == 0) {
      std::fill(seen.begin(), seen.end(), 0);
      stamp = 1;
    }
    return stamp;
  }

  // Floods the group of `at` with the current stamp into `g`: its size, columns, smallest
  // framed index and the xor of its cells' keys.
  void Flood(int at, Found& g) {
    const std::uint8_t* f = framed.data();
    const std::uint8_t v = f[at];
    int depth = 0, size = 0, lo = at, hi = at;
    std::uint64_t hash = 0;
    seen[static_cast<std::size_t>(at)] = stamp;
    stack[static_cast<std::size_t>(depth++)] = static_cast<std::uint16_t>(at);
    while (depth > 0) {
      const int i = stack[static_cast<std::size_t>(--depth)];
      ++size;
      hash ^= cellKey[static_cast<std::size_t>(i)];
      lo = std::min(lo, i);
      hi = std::max(hi, i);
      for (const int next : {i - 1, i + 1, i - stride, i + stride})
        if (f[next] == v && seen[static_cast<std::size_t>(next)] != stamp) {
          seen[static_cast<std::size_t>(next)] = stamp;
          stack[static_cast<std::size_t>(depth++)] = static_cast<std::uint16_t>(next);
        }
    }
    const std::uint64_t code =
        codeKind == MoveCode::Cells
            ? Mix(hash ^ (static_cast<std::uint64_t>(v) << 56))
            : Mix((static_cast<std::uint64_t>(v) << 20) ^ static_cast<std::uint64_t>(lo));
    g = {static_cast<std::uint16_t>(at),
         static_cast<std::uint16_t>(size),
         v,
         static_cast<std::uint8_t>(lo / stride - 1),
         static_cast<std::uint8_t>(hi / stride - 1),
         static_cast<std::uint32_t>(code >> 32),
         1.0};
    g.weight = weights[g.code & mask];
  }

  // The groups of two or more of columns [from, to] of `board` (and of the columns their
  // groups reach) added to `groups`, column by column from the bottom up.
  void FindIn(const FramedBoard& board, int from, int to) {
    NextStamp();
    const int rows = shape.rows;
    for (int c = std::max(from, 0); c <= std::min(to, board.live() - 1); ++c) {
      const int base = (c + 1) * stride + 1;
      for (int r = rows - 1; r >= rows - board.height(c); --r) {
        const int i = base + r;
        if (seen[static_cast<std::size_t>(i)] == stamp || !board.Joins(i)) continue;
        groups.emplace_back();
        Flood(i, groups.back());
      }
    }
  }

  // Every group of two or more of `board`; returns how many.
  int FindAll(const FramedBoard& board) {
    groups.clear();
    FindIn(board, 0, board.live() - 1);
    return static_cast<int>(groups.size());
  }

  // The groups after `board`'s last Take, from those before it: the groups away from the
  // columns it changed stay as they were (those right of them only when no column closed
  // up), the others are found again.
  int FindAfterTake(const FramedBoard& board) {
    const int lo = board.changedFrom() - 1, hi = board.changedTo() + 1;
    const bool right = !board.closedUp();
    std::size_t keep = 0;
    for (const Found& g : groups)
      if (g.last < lo || (right && g.first > hi)) groups[keep++] = g;
    groups.resize(keep);
    FindIn(board, lo, right ? hi : board.live() - 1);
    return static_cast<int>(groups.size());
  }

  int CellOf(int at) const { return (at / stride - 1) * shape.rows + at % stride - 1; }

  std::int64_t Final(std::int64_t score, int rest) const {
    return score + (standard && rest == 0 ? kClearBonus : 0);
  }

  Shape shape;
  int stride;
  bool standard;
  MoveCode codeKind;
  std::vector<std::uint8_t> framed;
  std::vector<std::uint32_t> seen;
  std::uint32_t stamp = 0;
  std::vector<std::uint16_t> heights;
  std::vector<std::uint16_t> stack;
  std::vector<std::uint64_t> cellKey;  // per framed index
  std::vector<Found> groups;
  // The policy of the game being played.
  const double* weights = nullptr;
  std::uint32_t mask = 0;
};

Policy::Policy(int bits)
    : weight(std::size_t{1} << bits, 1.0), mask(static_cast<std::uint32_t>((std::uint64_t{1} << bits) - 1)) {}

void PolicyGame::Clear() {
  moves.clear();
  codes.clear();
  starts.clear();
  taken.clear();
  score = -1;
  rest = 0;
}

bool PolicyPlayoutTakes(const Shape& shape) {
  return !shape.path && shape.settled && shape.cells() <= kPolicyPlayoutCells;
}

PolicyPlayer::PolicyPlayer(const Shape& shape, Scoring scoring, MoveCode code)
    : state_(std::make_unique<State>(shape, scoring, code)) {}
PolicyPlayer::~PolicyPlayer() = default;
PolicyPlayer::PolicyPlayer(PolicyPlayer&&) noexcept = default;

void PolicyPlayer::Play(const std::uint8_t* cells, const Policy& policy, std::uint64_t seed,
                        PolicyGame& game) {
  State& s = *state_;
  game.Clear();
  FramedBoard board = s.Load(cells);
  Random random{seed | 1};
  const int tabuFirst = TabuColour(cells, s.shape.cells());
  int tabu = tabuFirst;
  int tabuCells = 0;
  for (int i = 0; i < s.shape.cells(); ++i) tabuCells += cells[i] == tabu;
  s.weights = policy.weight.data();
  s.mask = policy.mask;
  std::int64_t score = 0;
  for (int n = s.FindAll(board); n > 0; n = s.FindAfterTake(board)) {
    if (tabu != 0) {
      // Given up once its cells are one group, or when nothing else is left to take.
      int tabuGroups = 0, others = 0, largest = 0;
      for (const Found& g : s.groups) {
        if (g.colour == tabu) {
          ++tabuGroups;
          largest = g.size;
        } else {
          ++others;
        }
      }
      if ((tabuGroups == 1 && largest == tabuCells) || others == 0) tabu = 0;
    }
    game.starts.push_back(static_cast<std::uint32_t>(game.codes.size()));
    double sum = 0;
    for (const Found& g : s.groups) {
      if (g.colour == tabu) continue;
      game.codes.push_back(g.code & policy.mask);
      sum += g.weight;
    }
    // The draw, then the move it falls on (the last legal one if rounding leaves it past
    // them all).
    double x = static_cast<double>(random.Next() >> 11) * 0x1.0p-53 * sum;
    std::size_t g = 0, last = 0, k = 0, legal = 0;
    for (; g < s.groups.size(); ++g) {
      if (s.groups[g].colour == tabu) continue;
      last = g;
      k = legal++;
      x -= s.groups[g].weight;
      if (x < 0) break;
    }
    g = last;
    game.taken.push_back(static_cast<std::uint16_t>(k));
    const int at = s.groups[g].at;
    game.moves.push_back(static_cast<std::uint16_t>(s.CellOf(at)));
    score += MoveScore(board.Take(at));
  }
  game.starts.push_back(static_cast<std::uint32_t>(game.codes.size()));
  game.rest = board.left();
  game.score = s.Final(score, game.rest);
}

void Adapt(Policy& policy, const PolicyGame& game, float alpha) {
  double* weight = policy.weight.data();
  const std::size_t steps = game.taken.size();
  const double rate = static_cast<double>(alpha), up = std::exp(rate);
  for (std::size_t s = 0; s < steps; ++s) {
    const std::uint32_t begin = game.starts[s], end = game.starts[s + 1];
    // The chances of the step as the policy stood before it.
    double sum = 0;
    for (std::uint32_t k = begin; k < end; ++k) sum += weight[game.codes[k] & policy.mask];
    const double scale = rate / sum;
    for (std::uint32_t k = begin; k < end; ++k) {
      double& w = weight[game.codes[k] & policy.mask];
      w = std::max(w * std::exp(-scale * w), kWeightFloor);
    }
    double& mine = weight[game.codes[begin + game.taken[s]] & policy.mask];
    mine = std::min(mine * up, kWeightCeiling);
  }
}

}  // namespace kotari::solver
