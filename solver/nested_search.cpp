#include "solver/nested_search.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "solver/policy_playout.h"
#include "solver/position_eval.h"
#include "solver/workers.h"

namespace kotari::solver {

namespace {

using Clock = std::chrono::steady_clock;

// Codes index a table of 2^18 weights (2 MB): few of the codes a run adapts share a weight.
constexpr int kPolicyBits = 18;

std::uint64_t ChildSeed(std::uint64_t seed, int i) {
  return Mix(seed * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(i) + 1);
}

// What one thread needs for the levels below the top: its player, and for each level its
// policy, its best game and the game of the search it runs.
struct Lane {
  Lane(const Shape& shape, const SearchOptions& options)
      : player(shape, options.scoring, options.nested.code),
        policies(static_cast<std::size_t>(std::max(options.nested.level, 1)), Policy(0)),
        best(policies.size()),
        got(policies.size()) {}
  PolicyPlayer player;
  std::vector<Policy> policies;  // by level; 0 unused
  std::vector<PolicyGame> best, got;
  PolicyGame result;
};

class Nested {
 public:
  Nested(const Shape& shape, const std::vector<std::uint8_t>& cells, const SearchOptions& options)
      : shape_(shape),
        root_(cells),
        options_(options),
        level_(std::clamp(options.nested.level, 1, 8)),
        iterations_(std::clamp(options.nested.iterations, 1, 100000)),
        workers_(std::clamp(
            options.threads <= 0 ? static_cast<int>(std::thread::hardware_concurrency()) : options.threads, 1,
            256)),
        deadline_(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(std::max(options.seconds, 0.0)))) {
    root_.resize(static_cast<std::size_t>(shape.cells()), 0);
    for (int i = 0; i < workers_.count(); ++i) lanes_.emplace_back(shape, options);
  }

  Line Run() {
    // A capped beam beside it asks for a fixed amount of work: one run unless told.
    const int runs = options_.nested.runs > 0 ? options_.nested.runs : options_.maxWidth > 0 ? 1 : 0;
    if (FirstMove(shape_, root_.data()) < 0) {
      // Nothing to search: the empty line.
      PolicyGame game;
      lanes_[0].player.Play(root_.data(), Policy(0), 1, game);
      Offer(game);
      return best_;
    }
    for (int run = 0; runs <= 0 || run < runs; ++run) {
      if (Stopped()) break;
      TopLevel(run);
    }
    {
      std::lock_guard lock(mutex_);
      if (haveBest_) return best_;
    }
    // Stopped before its first playout (a very short time, a slow machine): one playout still
    // gives a whole line.
    PolicyGame game;
    lanes_[0].player.Play(root_.data(), Policy(0), options_.seed, game);
    Offer(game);
    std::lock_guard lock(mutex_);
    return best_;
  }

 private:
  bool Stopped() const {
    return (options_.cancel && options_.cancel->load(std::memory_order_relaxed)) || Clock::now() >= deadline_;
  }

  // Keeps `game` when it beats the best so far; tells the caller's callback.
  void Offer(const PolicyGame& game) {
    if (game.score <= bestScore_.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(mutex_);
    if (haveBest_ && game.score <= best_.score) return;
    best_.moves.clear();
    for (const std::uint16_t cell : game.moves)
      best_.moves.push_back({cell / shape_.rows, cell % shape_.rows});
    best_.score = game.score;
    best_.rest = game.rest;
    best_.complete = true;
    haveBest_ = true;
    bestScore_.store(game.score, std::memory_order_relaxed);
    if (options_.onImprove) options_.onImprove(best_);
  }

  // A search of level `level` on `lane` from `policy` (copied first) into `out`; the best game
  // of its iterations, or of those it ran before the search stopped.
  void Search(Lane& lane, int level, const Policy& policy, std::uint64_t seed, PolicyGame& out) {
    if (level == 0) {
      lane.player.Play(root_.data(), policy, seed, out);
      Offer(out);
      return;
    }
    Policy& mine = lane.policies[static_cast<std::size_t>(level)];
    mine.weight = policy.weight;
    mine.mask = policy.mask;
    PolicyGame& best = lane.best[static_cast<std::size_t>(level)];
    PolicyGame& got = lane.got[static_cast<std::size_t>(level)];
    best.Clear();
    for (int i = 0; i < iterations_; ++i) {
      if (Stopped()) break;
      Search(lane, level - 1, mine, ChildSeed(seed, i), got);
      if (got.score >= best.score) std::swap(best, got);
      Adapt(mine, best, options_.nested.alpha);
    }
    std::swap(out, best);
  }

  // One run of the top level from a fresh policy; its iterations a batch at a time, one on
  // each thread from the same policy, each batch's games then taken in order as the
  // sequential search would.
  void TopLevel(int run) {
    Policy policy(kPolicyBits);
    PolicyGame best;
    const std::uint64_t seed = ChildSeed(options_.seed, run);
    const int threads = workers_.count();
    for (int i = 0; i < iterations_; i += threads) {
      if (Stopped()) break;
      const int batch = std::min(threads, iterations_ - i);
      workers_.Run(
          [&](int t) {
            Lane& lane = lanes_[static_cast<std::size_t>(t)];
            Search(lane, level_ - 1, policy, ChildSeed(seed, i + t), lane.result);
          },
          batch);
      for (int t = 0; t < batch; ++t) {
        PolicyGame& got = lanes_[static_cast<std::size_t>(t)].result;
        if (got.score >= best.score) std::swap(best, got);
        Adapt(policy, best, options_.nested.alpha);
      }
    }
  }

  Shape shape_;
  std::vector<std::uint8_t> root_;
  const SearchOptions& options_;
  int level_, iterations_;
  Workers workers_;
  Clock::time_point deadline_;
  std::vector<Lane> lanes_;

  std::mutex mutex_;
  Line best_;
  bool haveBest_ = false;
  std::atomic<std::int64_t> bestScore_{-1};
};

}  // namespace

bool NestedSearchTakes(const Shape& shape) { return PolicyPlayoutTakes(shape); }

Line NestedSolve(const Shape& shape, const std::vector<std::uint8_t>& cells, const SearchOptions& options) {
  Nested search(shape, cells, options);
  return search.Run();
}

}  // namespace kotari::solver
