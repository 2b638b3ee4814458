// The solve command: searches the board of a number (or of a research test set) for the line
// with the highest final score and prints it in the play command's move format.

#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "app/program.h"
#include "persist/saved_game_file.h"
#include "solver/search.h"
#include "tools/cli/arguments.h"
#include "tools/cli/board_options.h"
#include "tools/cli/commands.h"
#include "tools/cli/final_score.h"
#include "tools/cli/headless_platform.h"
#include "tools/cli/test_set.h"

namespace kotari::cli {

namespace {

// Shared by the signal handler, the solver (through search.cancel) and the loop over a test set.
// Nothing here sets it back to false, so one Ctrl+C ends the whole run.
std::atomic<bool> g_interrupted{false};
// A signal handler may touch an atomic only if it is lock-free, so a platform where it is not
// fails to build.
static_assert(std::atomic<bool>::is_always_lock_free);

// Just sets the flag, as printing or allocating is not allowed in a signal handler. The normal
// path then prints the best line found.
extern "C" void OnInterrupt(int) { g_interrupted.store(true); }

int Fail(const std::string& message) {
  std::fprintf(stderr, "kotari32-cli solve: %s\n", message.c_str());
  return 2;
}

// Independent searches unless told: on the research set at a fixed total width, the best of
// three beams of a third of it beat one beam, five beams and fifteen.
constexpr int kSearches = 3;
// Rounds of fresh searches on long runs: on the research set two rounds of 30 s a board
// (80,848 to 81,020, six pairs of four runs) beat one search of 60 s (80,532 and 80,826).
constexpr double kRoundSeconds = 30;

// The constructor replaces the solver's own defaults for these two fields; the other search fields
// keep theirs until an option sets them.
struct SolveOptions {
  SolveOptions() {
    search.searches = kSearches;
    search.roundSeconds = kRoundSeconds;
  }
  solver::SearchOptions search;
  std::string boardFile, setFile;
  bool scoringGiven = false;  // a test set is scored the standard way unless told
};

// strtod alone would also take a sign, leading blanks, "inf" and "nan"; asking for a digit first
// refuses them, and ".5" too. "0.5" and "1e3" pass, "5s" fails because strtod stops before the s,
// and "1e999" fails on the upper bound. The value is written even when the result is false.
bool ParseSeconds(std::string_view text, double& value) {
  // strtod needs a terminated string, which a string_view does not promise.
  const std::string s(text);
  char* end = nullptr;
  value = std::strtod(s.c_str(), &end);
  return !s.empty() && std::isdigit(static_cast<unsigned char>(s[0])) && end == s.c_str() + s.size() &&
         value >= 0 && value <= 1e7;
}

// Reads the solver's own options from `args`; the rest are the board options.
bool ParseSolveOptions(std::span<const std::string_view> args, SolveOptions& options,
                       std::vector<std::string_view>& boardArgs, std::string& error) {
  static constexpr OptionSpec kSpecs[] = {
      {"--seconds"},  {"--scoring"}, {"--threads"}, {"--seed"},       {"--width"}, {"--board"}, {"--set"},
      {"--searches"}, {"--method"},  {"--level"},   {"--iterations"}, {"--runs"},  {"--code"},  {"--round"}};
  std::vector<Option> given;
  // Arguments not listed above go to boardArgs without an error. A misspelt option is therefore
  // reported later, by whoever parses the board arguments.
  if (!ParseOptions(args, kSpecs, given, error, &boardArgs)) return false;
  for (const Option& option : given) {
    const std::string_view name = option.name, value = option.values[0];
    auto bad = [&](const char* what) {
      error = "bad value " + Quote(value) + " for " + std::string(name) + ": " + what;
      return false;
    };
    std::int64_t number = 0;
    if (name == "--seconds") {
      if (!ParseSeconds(value, options.search.seconds)) return bad("expected seconds, e.g. 10 or 0.5");
    } else if (name == "--round") {
      if (!ParseSeconds(value, options.search.roundSeconds)) return bad("expected seconds, e.g. 30, or 0");
    } else if (name == "--threads") {
      if (!ParseNumber(value, 0, 256, false, number)) return bad("expected 0 (every core) to 256");
      options.search.threads = static_cast<int>(number);
    } else if (name == "--searches") {
      if (!ParseNumber(value, 0, 256, false, number)) return bad("expected 0 (one a thread) to 256");
      options.search.searches = static_cast<int>(number);
    } else if (name == "--seed") {
      // The number is read as a signed 64-bit integer, so the largest seed is 2^63 - 1 although
      // the field is unsigned.
      if (!ParseNumber(value, 0, std::numeric_limits<std::int64_t>::max(), false, number))
        return bad("expected a whole number of at least 0");
      options.search.seed = static_cast<std::uint64_t>(number);
    } else if (name == "--width") {
      if (!ParseNumber(value, 1, 1'000'000'000, false, number))
        return bad("expected a beam width of at least 1");
      options.search.maxWidth = number;
    } else if (name == "--scoring") {
      // Records that the user chose, so that RunSolve does not put the test set's default over an
      // explicit "game".
      options.scoringGiven = true;
      if (value == "game")
        options.search.scoring = solver::Scoring::Game;
      else if (value == "standard")
        options.search.scoring = solver::Scoring::Standard;
      else
        return bad("expected game or standard");
    } else if (name == "--method") {
      if (value == "beam")
        options.search.method = solver::Method::Beam;
      else if (value == "nested")
        options.search.method = solver::Method::Nested;
      else if (value == "both")
        options.search.method = solver::Method::Both;
      else
        return bad("expected beam, nested or both");
    } else if (name == "--level") {
      if (!ParseNumber(value, 1, 6, false, number)) return bad("expected a level of 1 to 6");
      options.search.nested.level = static_cast<int>(number);
    } else if (name == "--iterations") {
      if (!ParseNumber(value, 1, 10000, false, number)) return bad("expected 1 to 10000 iterations a level");
      options.search.nested.iterations = static_cast<int>(number);
    } else if (name == "--runs") {
      if (!ParseNumber(value, 1, 1'000'000, false, number)) return bad("expected at least 1 run");
      options.search.nested.runs = static_cast<int>(number);
    } else if (name == "--code") {
      if (value == "cells")
        options.search.nested.code = solver::MoveCode::Cells;
      else if (value == "position")
        options.search.nested.code = solver::MoveCode::Position;
      else
        return bad("expected cells or position");
    } else if (name == "--board" || name == "--set") {
      // An empty name must be refused here, because RunSolve takes an empty boardFile or setFile
      // to mean that the option was not given.
      if (value.empty()) return bad("expected a file name");
      (name == "--board" ? options.boardFile : options.setFile) = std::string(value);
    }
  }
  return true;
}

// The score line starts with '#', which ReadMoves skips, so the output can be fed to the play
// command as it is.
void PrintLine(const solver::Line& line) {
  std::string text;
  for (const solver::Move& move : line.moves)
    text += std::to_string(move.column) + " " + std::to_string(move.row) + "\n";
  text += "# score " + std::to_string(line.score) + " rest " + std::to_string(line.rest) + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

// The test set of `path`; a file that cannot be opened is named with its bytes escaped.
bool ReadTestSetFile(const std::string& path, std::vector<TestBoard>& boards, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + QuotePath(path);
    return false;
  }
  return ReadTestSet(in, boards, error);
}

int RunTestSet(const SolveOptions& options) {
  std::vector<TestBoard> boards;
  std::string error;
  if (!ReadTestSetFile(options.setFile, boards, error)) return Fail(error);
  std::int64_t total = 0;
  // An interrupted board is still printed and added to the total; the boards after it are left
  // out, and the exit status stays 0.
  for (std::size_t i = 0; i < boards.size() && !g_interrupted; ++i) {
    // Each board gets the same options afresh, time included: 20 boards at 10 seconds each may
    // take 200 seconds.
    const solver::Line line = solver::Solve(boards[i].first, boards[i].second, options.search);
    total += line.score;
    std::printf("board %zu score %lld rest %d moves %zu\n", i + 1, static_cast<long long>(line.score),
                line.rest, line.moves.size());
    std::fflush(stdout);
  }
  std::printf("# total %lld\n", static_cast<long long>(total));
  return 0;
}

}  // namespace

// Takes the board from a test set, a saved game or a game number. The last two both end up as a
// shape, its cells and a score so far, and share the search and printing at the end.
int RunSolve(std::span<const std::string_view> args) {
  SolveOptions options;
  std::vector<std::string_view> boardArgs;
  std::string error;
  if (!ParseSolveOptions(args, options, boardArgs, error)) return Fail(error);
  // Set before the handler is installed and before any search starts. The flag is static, so the
  // pointer stays valid throughout.
  options.search.cancel = &g_interrupted;
  std::signal(SIGINT, OnInterrupt);

  // A test set brings its own boards, so any leftover board argument is an error, not something to
  // ignore.
  if (!options.setFile.empty()) {
    if (!boardArgs.empty() || !options.boardFile.empty()) return Fail("--set takes no board options");
    // The research sets' published totals count the bonus for a cleared board.
    if (!options.scoringGiven) options.search.scoring = solver::Scoring::Standard;
    return RunTestSet(options);
  }
  solver::Shape shape;
  std::vector<std::uint8_t> cells;
  double scoreSoFar = 0;
  if (!options.boardFile.empty()) {
    // A saved game names no kind (its picture does): --kind, else pieces above 5 say path.
    static constexpr OptionSpec kSpecs[] = {{"--kind"}};
    std::vector<Option> given;
    if (!ParseOptions(boardArgs, kSpecs, given, error))
      return Fail(error + " (with --board only --kind is taken)");
    std::ifstream in(options.boardFile, std::ios::binary);
    if (!in) return Fail("cannot open " + QuotePath(options.boardFile));
    // One byte more than the largest saved game, so that a longer file still shows as too long
    // without being read whole.
    std::string bytes(kSavedGameMaxBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer puts the stream in a failed state, which is expected; gcount
    // tells how much arrived, and the padding is cut off.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    const SavedGameRead read = ReadSavedGame(bytes);
    if (read.error != SavedGameError::None)
      return Fail(QuotePath(options.boardFile) + " is not a saved game");
    const SavedGameFile& game = read.game;
    shape.columns = game.columns;
    shape.rows = game.rows;
    shape.path = game.largest > 5;
    // A given --kind replaces the guess made from the largest piece.
    for (const Option& option : given) {
      if (option.values[0] != "cluster" && option.values[0] != "path")
        return Fail("bad value " + Quote(option.values[0]) + " for --kind: expected cluster or path");
      shape.path = option.values[0] == "path";
    }
    cells.resize(static_cast<std::size_t>(shape.cells()));
    // The file holds the cells row by row, the solver column by column. On a 16x12 board the cell
    // at column 2, row 3 moves from index 3 * 16 + 2 = 50 to 2 * 12 + 3 = 27.
    for (int r = 0; r < shape.rows; ++r)
      for (int c = 0; c < shape.columns; ++c) cells[c * shape.rows + r] = game.cells[r * shape.columns + c];
    scoreSoFar = game.score;
  } else {
    BoardOptions board;
    if (!ParseBoardOptions(boardArgs, board, error)) return Fail(error);
    // The shared parser accepts --moves, but the search starts from the fresh board, so the option
    // is refused rather than dropped silently.
    if (board.movesFile) return Fail("--moves belongs to the play command");
    // Declared before the Program that is built on it, so it is destroyed after it.
    HeadlessPlatform desktop;
    auto p = std::make_unique<Program>(desktop);  // large: kept off the stack
    SetUpBoard(*p, board);
    shape = solver::ShapeOf(p->game.geometry, p->game.kind);
    cells = solver::CellsOf(p->game.board, shape);
  }
  solver::Line line = solver::Solve(shape, cells, options.search);
  // The search counts from the board it was given. A saved score of 1200 and a line of 340 print
  // as 1540; for a numbered board the score so far is 0 and nothing changes.
  line.score = FinalScore(scoreSoFar, line.score);  // the game's final score
  PrintLine(line);
  return 0;
}

}  // namespace kotari::cli
