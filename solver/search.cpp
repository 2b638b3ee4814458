#include "solver/search.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <mutex>
#include <thread>

#include "solver/nested_search.h"
#include "solver/playout.h"
#include "solver/position_eval.h"
#include "solver/seen_positions.h"
#include "solver/workers.h"

namespace kotari::solver {

namespace {

using Clock = std::chrono::steady_clock;

// One child offered for the next beam: the parent's index in its level and the cell to click.
struct Candidate {
  std::int64_t eval = 0;
  std::uint64_t key = 0;  // tie-break: the same for the same child whatever the thread split
  std::int32_t parent = 0;
  std::uint16_t cell = 0;
  // Judged by the best line known through the parent rather than by its own playout.
  bool inherited = false;
};

bool Better(const Candidate& a, const Candidate& b) {
  if (a.eval != b.eval) return a.eval > b.eval;
  if (a.key != b.key) return a.key < b.key;
  if (a.parent != b.parent) return a.parent < b.parent;
  return a.cell < b.cell;
}

// The moves of every node of one beam run, shared by the nodes as a tree: each entry is a
// move and the entry of the move before it (-1 at the root).
struct MoveTree {
  std::vector<std::int32_t> parent;
  std::vector<std::uint16_t> cell;
};

struct Level {
  std::vector<std::uint8_t> cells;
  std::vector<std::int64_t> score;
  std::vector<std::int32_t> entry;  // in the MoveTree
  std::vector<std::uint64_t> hash;
  // The best line known from each node (its cells to click, `stride` apart) and its final
  // score; a node's child on that line is judged by it when its own playout does worse, so
  // the best line found in a run stays in the beam.
  std::vector<std::uint16_t> line;
  std::vector<std::uint16_t> lineLength;
  std::vector<std::int64_t> lineValue;
  int stride = 0;
  int count = 0;
  void Resize(int n, int cellCount, bool lines) {
    cells.resize(static_cast<std::size_t>(n) * cellCount);
    score.resize(n);
    entry.resize(n);
    hash.resize(n);
    if (lines) {
      stride = cellCount / 2 + 1;
      line.resize(static_cast<std::size_t>(n) * stride);
      lineLength.assign(n, 0);
      lineValue.resize(n);
    }
    count = n;
  }
  std::uint16_t* LineOf(int node) { return line.data() + static_cast<std::size_t>(node) * stride; }
  const std::uint16_t* LineOf(int node) const {
    return line.data() + static_cast<std::size_t>(node) * stride;
  }
};

// Up to this many cells a child is judged by a playout from it; above, by its cells (cheaper);
// above the second, by its colour counts alone, without making it.
constexpr int kPlayoutEvalCells = 400;
constexpr int kFullEvalCells = 4096;

// Once these shares of the time have passed, the runs start further down the best line: the
// first moves have been judged by every run so far, and the runs on the shorter rest can be
// wider in the same time.
constexpr double kSettleFirst = 0.6;
constexpr double kSettleStep = 0.2;
constexpr double kSettleShare = 0.3;

// Under the standard scoring a playout's value is its score less this much for every cell it
// leaves: a board cleared is worth 1,000 more, and positions whose playouts leave few cells
// are the ones that lead to it, which the score alone does not tell apart.
constexpr std::int64_t kRestWeight = 10;

int ThreadCount(const SearchOptions& options) {
  int n = options.threads;
  if (n <= 0) n = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(n, 1, 256);
}

// Whether `a` is a better result than `b`: complete before cut short, then the higher score.
bool BetterLine(const Line& a, const Line& b) {
  return (a.complete && !b.complete) || (a.complete == b.complete && a.score > b.score);
}

class Search {
 public:
  // `memoryShare`: the part of the memory for beams this search may take.
  Search(const Shape& shape, const std::vector<std::uint8_t>& cells, const SearchOptions& options,
         double memoryShare = 1)
      : shape_(shape),
        root_(cells),
        options_(options),
        workers_(ThreadCount(options)),
        full_(shape.cells() <= kFullEvalCells),
        rollouts_(shape.cells() <= kPlayoutEvalCells ? 1 : 0),
        restWeight_(options.scoring == Scoring::Standard ? kRestWeight : 0),
        memoryShare_(memoryShare),
        deadline_(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(std::max(options.seconds, 0.0)))) {
    root_.resize(static_cast<std::size_t>(shape.cells()), 0);
    shape_.settled = Settled(shape_, root_.data());
    start_ = root_;
    for (int i = 0; i < workers_.count(); ++i) {
      scratch_.emplace_back(shape);
      groups_.emplace_back();
      candidates_.emplace_back();
      child_.emplace_back(static_cast<std::size_t>(shape.cells()));
      playouts_.emplace_back(shape);
    }
  }

  Line Run() {
    // A first line at once, so that there is always something to give back.
    Line first = QuickLine();
    Offer(first);
    if (first.complete && first.moves.empty()) return best_;
    std::int64_t width = 1;
    const auto began = Clock::now();
    double settleAt = kSettleFirst;
    for (int run = 0;; ++run) {
      if (Stopped()) break;
      const auto start = Clock::now();
      const bool finished = Beam(width, run);
      if (!finished) break;
      // Only a search led by the clock settles moves, so one given a widest beam finds the same
      // line on any machine.
      const double elapsed = std::chrono::duration<double>(Clock::now() - began).count();
      double cost = 1;  // of the next run against the last at the same width
      if (rollouts_ > 0 && options_.maxWidth == 0 && elapsed >= settleAt * options_.seconds) {
        settleAt += kSettleStep;
        // A level costs about its moves left times its groups, and the first levels have the
        // most of both: so the cost falls about as the cube of the share of the line left.
        const double share = Settle(kSettleShare);
        cost = share * share * share;
      }
      if (options_.maxWidth > 0 && width >= options_.maxWidth) break;
      const double took = std::chrono::duration<double>(Clock::now() - start).count() * cost;
      const double left = std::chrono::duration<double>(deadline_ - Clock::now()).count();
      std::int64_t next = width * 2;
      if (options_.maxWidth > 0) {
        next = std::min(next, options_.maxWidth);
      } else if (took > 0 && took * 2.2 > left) {
        // The widest run that fits the time left; narrower than the last one when no wider
        // one fits, which with its own seed is still a fresh chance, where a run cut short by
        // the time would give only its greedy end.
        next = std::max<std::int64_t>(
            1, static_cast<std::int64_t>(static_cast<double>(width) * left / took * 0.85));
      }
      width = std::min(next, MaxWidth());
    }
    std::lock_guard lock(bestMutex_);
    return best_;
  }

 private:
  // A beam whose levels and candidates stay within this search's share of about 3 GB.
  std::int64_t MaxWidth() const {
    const std::int64_t perNode = 2LL * shape_.cells() + 48LL * 24 + 12LL * (shape_.cells() / 2 + 1);
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(3e9 * memoryShare_) / perNode);
  }

  bool Cancelled() const { return options_.cancel && options_.cancel->load(std::memory_order_relaxed); }
  bool Stopped() const { return Cancelled() || Clock::now() >= deadline_; }

  std::uint64_t SeedKey(int run) const { return Mix(options_.seed * 0x9E3779B97F4A7C15ULL + run); }

  std::int64_t Final(std::int64_t score, const std::uint8_t* cells, int& rest) const {
    rest = CellsLeft(shape_, cells);
    return score + (options_.scoring == Scoring::Standard && rest == 0 ? kClearBonus : 0);
  }

  // What the beam makes of a line's final score and the cells it leaves.
  std::int64_t Judged(std::int64_t final, int rest) const { return final - restWeight_ * rest; }

  std::vector<Move> MovesOf(const MoveTree& tree, std::int32_t entry) const {
    std::vector<Move> moves;
    for (; entry >= 0; entry = tree.parent[entry])
      moves.push_back({tree.cell[entry] / shape_.rows, tree.cell[entry] % shape_.rows});
    moves.insert(moves.end(), prefix_.rbegin(), prefix_.rend());
    std::reverse(moves.begin(), moves.end());
    return moves;
  }

  // Later runs start after the first `share` of the best line's moves past the start so far;
  // gives the share of those moves still to search.
  double Settle(double share) {
    std::vector<Move> line;
    {
      std::lock_guard lock(bestMutex_);
      if (!haveBest_ || !best_.complete) return 1;
      line = best_.moves;
    }
    const std::size_t from = prefix_.size();
    if (line.size() <= from) return 1;
    const std::size_t to = from + static_cast<std::size_t>(static_cast<double>(line.size() - from) * share);
    for (std::size_t i = from; i < to; ++i) {
      const int cell = line[i].column * shape_.rows + line[i].row;
      startScore_ += MoveScore(RemoveGroup(shape_, start_.data(), cell, scratch_[0]));
      prefix_.push_back(line[i]);
    }
    return static_cast<double>(line.size() - to) / static_cast<double>(line.size() - from);
  }

  // Keeps `line` when it beats the best one; tells the caller's callback.
  void Offer(const Line& line) {
    std::lock_guard lock(bestMutex_);
    const bool better = !haveBest_ || BetterLine(line, best_);
    if (!better) return;
    best_ = line;
    haveBest_ = true;
    bestScore_.store(line.complete ? line.score : -1, std::memory_order_relaxed);
    if (line.complete && options_.onImprove) options_.onImprove(best_);
  }

  // A finished node: its line is built only when it beats the best so far.
  void OfferFinal(std::int64_t final, int rest, const MoveTree& tree, std::int32_t entry, int extraCell,
                  const std::vector<std::uint16_t>* more = nullptr) {
    if (final <= bestScore_.load(std::memory_order_relaxed)) return;
    Line line;
    line.moves = MovesOf(tree, entry);
    if (extraCell >= 0) line.moves.push_back({extraCell / shape_.rows, extraCell % shape_.rows});
    if (more)
      for (std::uint16_t cell : *more) line.moves.push_back({cell / shape_.rows, cell % shape_.rows});
    line.score = final;
    line.rest = rest;
    line.complete = true;
    Offer(line);
  }

  // Any line to the end, fast even on the largest board: each move takes the first group
  // found. Only a cancel cuts it short (the line is then incomplete).
  Line QuickLine() {
    std::vector<std::uint8_t> cells = root_;
    Line line;
    std::int64_t score = 0;
    for (;;) {
      if (Cancelled()) break;
      const int cell = FirstMove(shape_, cells.data());
      if (cell < 0) {
        line.complete = true;
        break;
      }
      line.moves.push_back({cell / shape_.rows, cell % shape_.rows});
      score += MoveScore(RemoveGroup(shape_, cells.data(), cell, scratch_[0]));
    }
    line.score = line.complete ? Final(score, cells.data(), line.rest) : score;
    if (!line.complete) line.rest = CellsLeft(shape_, cells.data());
    return line;
  }

  // Plays greedily by the position's value from `cells` to the end; gives up (an incomplete
  // line) on a cancel or at `until`.
  Line Complete(const std::uint8_t* start, std::int64_t score, std::vector<Move> moves,
                Clock::time_point until) {
    std::vector<std::uint8_t> cells(start, start + shape_.cells());
    Scratch& scratch = scratch_[0];
    std::vector<Group>& groups = groups_[0];
    Evaluator eval(shape_, options_.scoring);
    Line line;
    for (;;) {
      if (Cancelled() || Clock::now() >= until) {
        line.complete = false;
        break;
      }
      if (FindGroups(shape_, cells.data(), scratch, groups) == 0) {
        line.complete = true;
        break;
      }
      eval.SetParent(cells.data());
      const Group* pick = &groups[0];
      std::int64_t pickEval = eval.Quick(score, *pick);
      for (const Group& g : groups) {
        const std::int64_t e = eval.Quick(score, g);
        if (e > pickEval) {
          pick = &g;
          pickEval = e;
        }
      }
      moves.push_back({pick->cell / shape_.rows, pick->cell % shape_.rows});
      score += MoveScore(RemoveGroup(shape_, cells.data(), pick->cell, scratch));
    }
    line.moves = std::move(moves);
    line.score = line.complete ? Final(score, cells.data(), line.rest) : score;
    if (!line.complete) line.rest = CellsLeft(shape_, cells.data());
    return line;
  }

  // What one beam run keeps between its steps.
  struct BeamRun {
    int width = 0;
    std::uint64_t seedKey = 0;
    bool lines = false;  // each node keeps the best line known from it
    MoveTree tree;
    Level current, next;
    std::vector<Candidate> chosen;
  };

  // One beam search of the given width from the start; false when stopped before its end
  // (the best node reached is then played out greedily, CutShort).
  bool Beam(std::int64_t widthLimit, int run) {
    BeamRun beam;
    beam.width = static_cast<int>(std::min<std::int64_t>(widthLimit, 1 << 28));
    beam.seedKey = SeedKey(run);
    beam.lines = rollouts_ > 0;
    StartBeam(beam);
    for (;;) {
      if (!ExpandLevel(beam)) {
        CutShort(beam);
        return false;
      }
      Choose(static_cast<std::size_t>(beam.width), beam.chosen);
      if (beam.chosen.empty()) return true;
      MakeChildren(beam);
      if (!full_) DropRepeats(beam.next, shape_.cells());
      std::swap(beam.current, beam.next);
    }
  }

  // The run's first level: the start, with the best line of the runs before it.
  void StartBeam(BeamRun& beam) {
    const int n = shape_.cells();
    Level& root = beam.current;
    root.Resize(1, n, beam.lines);
    std::memcpy(root.cells.data(), start_.data(), static_cast<std::size_t>(n));
    root.score[0] = startScore_;
    root.entry[0] = -1;
    root.hash[0] = HashCells(start_.data(), n);
    if (!beam.lines) return;
    std::lock_guard lock(bestMutex_);
    const std::size_t from = prefix_.size();
    if (haveBest_ && best_.complete && best_.moves.size() > from &&
        best_.moves.size() - from <= static_cast<std::size_t>(root.stride) &&
        std::equal(prefix_.begin(), prefix_.end(), best_.moves.begin())) {
      for (std::size_t i = from; i < best_.moves.size(); ++i)
        root.LineOf(0)[i - from] =
            static_cast<std::uint16_t>(best_.moves[i].column * shape_.rows + best_.moves[i].row);
      root.lineLength[0] = static_cast<std::uint16_t>(best_.moves.size() - from);
      root.lineValue[0] = Judged(best_.score, best_.rest);
    }
  }

  // Judges every child of every node of the level into the threads' candidate lists, each
  // sorted; false when the search was stopped on the way.
  bool ExpandLevel(BeamRun& beam) {
    const Level& current = beam.current;
    std::atomic<int> nextParent{0};
    std::atomic<bool> stopped{false};
    // Small shares, so that no thread is left with a long one at the end of the level.
    const int chunk = std::clamp(current.count / (workers_.count() * 32), 1, rollouts_ > 0 ? 4 : 64);
    // Candidates kept: the beam, with room for the repeats dropped below; no thread needs more.
    const std::size_t keep = static_cast<std::size_t>(beam.width) + beam.width / 4 + 8;
    if (beam.lines) seen_.Reset(static_cast<std::size_t>(current.count) * 32);
    for (auto& part : candidates_) part.clear();
    workers_.Run(
        [&](int t) {
          std::vector<Candidate>& out = candidates_[t];
          Evaluator eval(shape_, options_.scoring);
          for (;;) {
            const int begin = nextParent.fetch_add(chunk, std::memory_order_relaxed);
            if (begin >= current.count || stopped) break;
            for (int p = begin; p < std::min(begin + chunk, current.count) && !stopped; ++p) {
              if (Stopped()) {
                stopped = true;
                break;
              }
              ExpandNode(beam, p, t, eval);
              if (out.size() > 4 * keep) {
                std::nth_element(out.begin(), out.begin() + keep, out.end(), Better);
                out.resize(keep);
              }
            }
          }
          // Trimmed and sorted here, on every thread, so that the choice only merges.
          if (out.size() > keep) {
            std::nth_element(out.begin(), out.begin() + keep, out.end(), Better);
            out.resize(keep);
          }
          std::sort(out.begin(), out.end(), Better);
        },
        std::max(1, rollouts_ > 0 ? current.count
                    : full_       ? current.count / 16
                                  : current.count / 2));
    return !stopped;
  }

  // The candidates of node `p` of the level, on thread `t`; a node or child without moves
  // is offered as a finished line instead.
  void ExpandNode(const BeamRun& beam, int p, int t, Evaluator& eval) {
    const Level& current = beam.current;
    Scratch& scratch = scratch_[t];
    std::vector<Group>& groups = groups_[t];
    const std::uint8_t* cells = current.cells.data() + static_cast<std::size_t>(p) * shape_.cells();
    const std::int64_t score = current.score[p];
    if (FindGroups(shape_, cells, scratch, groups) == 0) {
      int rest = 0;
      const std::int64_t final = Final(score, cells, rest);
      OfferFinal(final, rest, beam.tree, current.entry[p], -1);
      return;
    }
    eval.SetParent(cells);
    // The child on the parent's best line: the group holding its first cell.
    const Group* lineGroup = nullptr;
    if (beam.lines && current.lineLength[p] > 0) {
      GroupSize(shape_, cells, current.LineOf(p)[0], scratch);
      for (const Group& g : groups)
        if (scratch.seen[g.cell] == scratch.stamp) lineGroup = &g;
    }
    for (const Group& g : groups) {
      Candidate c;
      c.parent = p;
      c.cell = g.cell;
      if (full_) {
        if (!JudgeChild(beam, p, t, g, &g == lineGroup, eval, c)) continue;
      } else {
        c.eval = eval.Quick(score, g);
        c.key = Mix(current.hash[p] ^ (static_cast<std::uint64_t>(g.cell) << 32) ^ beam.seedKey);
      }
      candidates_[t].push_back(c);
    }
  }

  // Makes the child of node `p` that removes `g` and judges it into `c` (by its playout, or
  // by its cells when the board is too large for playouts); false when it is no candidate:
  // it ends the game (and is offered as a line) or was judged already in this level.
  bool JudgeChild(const BeamRun& beam, int p, int t, const Group& g, bool onLine, const Evaluator& eval,
                  Candidate& c) {
    const Level& current = beam.current;
    const int n = shape_.cells();
    const std::uint8_t* cells = current.cells.data() + static_cast<std::size_t>(p) * n;
    std::uint8_t* child = child_[t].data();
    std::memcpy(child, cells, static_cast<std::size_t>(n));
    const std::int64_t childScore =
        current.score[p] + MoveScore(RemoveGroup(shape_, child, g.cell, scratch_[t]));
    if (!HasMove(shape_, child)) {
      int rest = 0;
      const std::int64_t final = Final(childScore, child, rest);
      OfferFinal(final, rest, beam.tree, current.entry[p], g.cell);
      return false;
    }
    c.key = HashCells(child, n) ^ beam.seedKey;
    if (rollouts_ == 0) {
      c.eval = eval.Full(childScore, g, child);
      return true;
    }
    if (!onLine && !seen_.FirstTime(c.key ^ Mix(static_cast<std::uint64_t>(childScore)))) return false;
    std::int64_t bestPlayout = std::numeric_limits<std::int64_t>::min();
    PlayoutBuffers& b = playouts_[t];
    for (int k = 0; k < rollouts_; ++k) {
      const std::int64_t value = Playout(shape_, child, childScore, options_.scoring, Mix(c.key + k), b);
      if (value > bestScore_.load(std::memory_order_relaxed))
        OfferFinal(value, b.rest, beam.tree, current.entry[p], g.cell, &b.moves);
      bestPlayout = std::max(bestPlayout, Judged(value, b.rest));
    }
    c.eval = bestPlayout;
    if (onLine && current.lineValue[p] > c.eval) {
      c.eval = current.lineValue[p];
      c.inherited = true;
    }
    return true;
  }

  // A run stopped within a level: the best node of the level, played out to the end, is its
  // line.
  void CutShort(const BeamRun& beam) {
    const Level& current = beam.current;
    if (current.count == 0) return;
    // A little past the time for it, so a cut run still gives its line.
    const auto grace = std::chrono::duration<double>(std::clamp(options_.seconds * 0.05, 0.02, 2.0));
    Line line = Complete(current.cells.data(), current.score[0], MovesOf(beam.tree, current.entry[0]),
                         Clock::now() + std::chrono::duration_cast<Clock::duration>(grace));
    if (line.complete) Offer(line);
  }

  // The next level: the chosen candidates made, with their moves added to the run's tree.
  void MakeChildren(BeamRun& beam) {
    const int n = shape_.cells();
    const std::vector<Candidate>& all = beam.chosen;
    Level& current = beam.current;
    Level& next = beam.next;
    MoveTree& tree = beam.tree;
    const int count = static_cast<int>(all.size());
    next.Resize(count, n, beam.lines);
    const std::int32_t base = static_cast<std::int32_t>(tree.parent.size());
    tree.parent.resize(base + count);
    tree.cell.resize(base + count);
    std::atomic<int> nextChild{0};
    workers_.Run(
        [&](int t) {
          Scratch& scratch = scratch_[t];
          for (;;) {
            const int begin = nextChild.fetch_add(64, std::memory_order_relaxed);
            if (begin >= count) break;
            for (int j = begin; j < std::min(begin + 64, count); ++j) {
              const Candidate& c = all[j];
              std::uint8_t* cells = next.cells.data() + static_cast<std::size_t>(j) * n;
              std::memcpy(cells, current.cells.data() + static_cast<std::size_t>(c.parent) * n,
                          static_cast<std::size_t>(n));
              next.score[j] =
                  current.score[c.parent] + (MoveScore(RemoveGroup(shape_, cells, c.cell, scratch)));
              next.entry[j] = base + j;
              tree.parent[base + j] = current.entry[c.parent];
              tree.cell[base + j] = c.cell;
              next.hash[j] = full_ ? (c.key ^ beam.seedKey) : HashCells(cells, n);
              if (beam.lines) KeepLine(current, c, next, j, cells, playouts_[t]);
            }
          }
        },
        std::max(1, count / 256));
  }

  // The best `width` candidates of the threads' sorted parts, best first, each position once
  // (its best candidate) on boards whose children are made to be judged.
  void Choose(std::size_t width, std::vector<Candidate>& chosen) {
    chosen.clear();
    struct Head {
      std::uint32_t part, at;
    };
    std::vector<Head> heads;
    for (std::size_t t = 0; t < candidates_.size(); ++t)
      if (!candidates_[t].empty()) heads.push_back({static_cast<std::uint32_t>(t), 0});
    const auto later = [&](const Head& a, const Head& b) {
      return Better(candidates_[b.part][b.at], candidates_[a.part][a.at]);
    };
    std::make_heap(heads.begin(), heads.end(), later);
    if (full_) chosenPositions_.Reset(width);
    while (!heads.empty() && chosen.size() < width) {
      std::pop_heap(heads.begin(), heads.end(), later);
      Head& head = heads.back();
      const std::vector<Candidate>& part = candidates_[head.part];
      const Candidate& c = part[head.at];
      if (!full_ || chosenPositions_.FirstTime(c.key)) chosen.push_back(c);
      if (++head.at < part.size())
        std::push_heap(heads.begin(), heads.end(), later);
      else
        heads.pop_back();
    }
  }

  // The best line known from child `j` of `next`, made from candidate `c`: the rest of its
  // parent's line, or its own playout played again (the same seed plays the same game).
  void KeepLine(Level& current, const Candidate& c, Level& next, int j, const std::uint8_t* cells,
                PlayoutBuffers& b) {
    std::uint16_t* to = next.LineOf(j);
    if (c.inherited) {
      const int length = current.lineLength[c.parent] - 1;
      std::memcpy(to, current.LineOf(c.parent) + 1, sizeof(std::uint16_t) * static_cast<std::size_t>(length));
      next.lineLength[j] = static_cast<std::uint16_t>(length);
      next.lineValue[j] = current.lineValue[c.parent];
      return;
    }
    const std::int64_t final = Playout(shape_, cells, next.score[j], options_.scoring, Mix(c.key), b);
    next.lineValue[j] = Judged(final, b.rest);
    std::memcpy(to, b.moves.data(), sizeof(std::uint16_t) * b.moves.size());
    next.lineLength[j] = static_cast<std::uint16_t>(b.moves.size());
  }

  // Keeps the first (best) of the nodes that hold the same position.
  static void DropRepeats(Level& level, int n) {
    std::vector<int> order(level.count);
    for (int i = 0; i < level.count; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](int a, int b) {
      return level.hash[a] != level.hash[b] ? level.hash[a] < level.hash[b] : a < b;
    });
    std::vector<char> keep(level.count, 1);
    for (int i = 1; i < level.count; ++i)
      if (level.hash[order[i]] == level.hash[order[i - 1]]) keep[order[i]] = 0;
    int write = 0;
    for (int i = 0; i < level.count; ++i) {
      if (!keep[i]) continue;
      if (write != i) {
        std::memcpy(level.cells.data() + static_cast<std::size_t>(write) * n,
                    level.cells.data() + static_cast<std::size_t>(i) * n, static_cast<std::size_t>(n));
        level.score[write] = level.score[i];
        level.entry[write] = level.entry[i];
        level.hash[write] = level.hash[i];
      }
      ++write;
    }
    level.count = write;
  }

  Shape shape_;
  std::vector<std::uint8_t> root_;
  // Where the runs start: after `prefix_`, the moves already settled, from the root.
  std::vector<std::uint8_t> start_;
  std::int64_t startScore_ = 0;
  std::vector<Move> prefix_;
  const SearchOptions& options_;
  Workers workers_;
  bool full_;
  int rollouts_;             // playouts that judge each child; 0: judged by its cells
  std::int64_t restWeight_;  // taken from a playout's value for every cell it leaves
  double memoryShare_;
  Clock::time_point deadline_;
  std::vector<Scratch> scratch_;
  std::vector<std::vector<Group>> groups_;
  std::vector<std::vector<Candidate>> candidates_;
  std::vector<std::vector<std::uint8_t>> child_;
  std::vector<PlayoutBuffers> playouts_;
  SeenPositions seen_;
  SeenPositions chosenPositions_;  // of the level being chosen

  std::mutex bestMutex_;
  Line best_;
  bool haveBest_ = false;
  std::atomic<std::int64_t> bestScore_{-1};
};

}  // namespace

namespace {

// The independent searches a round runs side by side.
int SearchCount(const SearchOptions& options, int threads) {
  return options.searches <= 0 ? threads : std::min(options.searches, threads);
}

// One round: the independent searches side by side.
Line SolveRound(const Shape& shape, const std::vector<std::uint8_t>& cells, const SearchOptions& options) {
  const int threads = ThreadCount(options);
  const int count = SearchCount(options, threads);
  Shape settled = shape;
  std::vector<std::uint8_t> board = cells;
  board.resize(static_cast<std::size_t>(shape.cells()), 0);
  settled.settled = Settled(shape, board.data());
  // The nested search plays settled cluster boards only; the beam takes every other one.
  const bool nested =
      options.method != Method::Beam && NestedSearchTakes(settled) && HasMove(settled, board.data());
  // With both methods the odd searches are nested ones.
  const auto isNested = [&](int i) {
    return nested && (options.method == Method::Nested || (options.method == Method::Both && i % 2 == 1));
  };
  const auto solveOne = [&](const SearchOptions& part, int i, double share) {
    if (isNested(i)) return NestedSolve(settled, board, part);
    Search search(shape, cells, part, share);
    return search.Run();
  };
  if (count == 1 || (nested && options.method == Method::Nested)) return solveOne(options, 0, 1);
  // Searches side by side, each with its own seed, share of the threads and of the memory;
  // the caller hears of a line only when it beats every line heard of before.
  std::mutex mutex;
  Line told;
  bool toldAny = false;
  std::vector<SearchOptions> parts(static_cast<std::size_t>(count), options);
  std::vector<Line> results(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    SearchOptions& part = parts[static_cast<std::size_t>(i)];
    part.threads = threads / count + (i < threads % count ? 1 : 0);
    part.seed = options.seed + static_cast<std::uint64_t>(i);
    part.searches = 1;
    if (options.onImprove)
      part.onImprove = [&](const Line& line) {
        std::lock_guard lock(mutex);
        if (toldAny && !BetterLine(line, told)) return;
        told = line;
        toldAny = true;
        options.onImprove(line);
      };
  }
  const double share = 1.0 / count;
  const auto run = [&](int i) {
    results[static_cast<std::size_t>(i)] = solveOne(parts[static_cast<std::size_t>(i)], i, share);
  };
  std::vector<std::thread> others;
  for (int i = 1; i < count; ++i) others.emplace_back(run, i);
  run(0);
  for (std::thread& other : others) other.join();
  // The first of the best, so that the same seeds give the same line.
  std::size_t best = 0;
  for (std::size_t i = 1; i < results.size(); ++i)
    if (BetterLine(results[i], results[best])) best = i;
  return results[best];
}

}  // namespace

int RoundCount(double seconds, double roundSeconds) {
  if (!(roundSeconds > 0) || !(seconds >= 2 * roundSeconds)) return 1;
  return static_cast<int>(std::min(seconds / roundSeconds, 1e6));
}

Line Solve(const Shape& shape, const std::vector<std::uint8_t>& cells, const SearchOptions& options) {
  // Only a search led by the clock: a beam given a widest width, or a nested search a number
  // of runs, ends by itself.
  const bool timed = options.maxWidth == 0 && (options.method == Method::Beam || options.nested.runs == 0);
  const int rounds = timed ? RoundCount(options.seconds, options.roundSeconds) : 1;
  if (rounds == 1) return SolveRound(shape, cells, options);
  const int count = SearchCount(options, ThreadCount(options));
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(options.seconds));
  Line best;
  bool haveBest = false;
  SearchOptions round = options;
  round.roundSeconds = 0;
  // Lines the caller hears of only when they beat every line of the rounds before.
  if (options.onImprove)
    round.onImprove = [&](const Line& line) {
      if (haveBest && !BetterLine(line, best)) return;
      options.onImprove(line);
    };
  // The first round always runs, so that a search cancelled at once still gives its line.
  for (int r = 0; r < rounds; ++r) {
    if (r > 0 && options.cancel && options.cancel->load(std::memory_order_relaxed)) break;
    round.seconds = std::chrono::duration<double>(deadline - Clock::now()).count() / (rounds - r);
    if (round.seconds <= 0) break;
    round.seed = options.seed + static_cast<std::uint64_t>(r) * static_cast<std::uint64_t>(count);
    Line line = SolveRound(shape, cells, round);
    if (!haveBest || BetterLine(line, best)) {
      best = std::move(line);
      haveBest = true;
    }
  }
  return best;
}

bool ReplayLine(const Shape& shape, std::vector<std::uint8_t> cells, const std::vector<Move>& moves,
                Scoring scoring, Line& result) {
  cells.resize(static_cast<std::size_t>(shape.cells()), 0);
  Scratch scratch(shape);
  std::int64_t score = 0;
  for (const Move& move : moves) {
    if (move.column < 0 || move.row < 0 || move.column >= shape.columns || move.row >= shape.rows)
      return false;
    const int cell = move.column * shape.rows + move.row;
    if (GroupSize(shape, cells.data(), cell, scratch) < 2) return false;
    score += MoveScore(RemoveGroup(shape, cells.data(), cell, scratch));
  }
  result.moves = moves;
  result.rest = CellsLeft(shape, cells.data());
  result.complete = !HasMove(shape, cells.data());
  result.score = score + (scoring == Scoring::Standard && result.rest == 0 ? kClearBonus : 0);
  return true;
}

}  // namespace kotari::solver
