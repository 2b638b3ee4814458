// kotari32-cli: the game's boards, lines of play and pictures from the command line.

#include <cstdio>
#include <string_view>
#include <vector>

#include "tools/cli/arguments.h"
#include "tools/cli/board_options.h"
#include "tools/cli/commands.h"

namespace {

// Writes to standard error and returns 2 even when help was asked for, so a script sees the same
// status for help as for an unknown command.
int Usage() {
  // The text is a format string whose one conversion is the %s after "board options:". A percent
  // sign added to the text itself would have to be doubled.
  std::fprintf(
      stderr,
      "usage: kotari32-cli board --number N [board options]\n"
      "       kotari32-cli play --number N [board options] [--moves FILE] [--summary]\n"
      "       kotari32-cli render --number N [board options] [render options]\n"
      "       kotari32-cli solve --number N [board options] | --board FILE.pzl [--kind K] | --set FILE\n"
      "                          [--seconds T] [--scoring game|standard] [--threads K] [--seed S]\n"
      "                          [--width W] [--searches N] [--method beam|nested|both]\n"
      "                          [--level L] [--iterations I] [--runs R] [--code position|cells]\n"
      "                          [--round T]\n"
      "board options:\n%s"
      "play prints the position after the moves (from FILE or standard input) in the same\n"
      "form as board, or with --summary one line: moves M furthest F score S rest R gameover 0|1\n"
      "solve prints the best line found in the play command's move format, then\n"
      "\"# score S rest R\"; it stops when the time is up (default 10 s) or on Ctrl+C. --width\n"
      "caps the beam: with it, --threads 1 and a seed the line is always the same. --searches N\n"
      "splits the threads between N independent searches (seeds S, S+1, ...; default 3, at\n"
      "most one a thread; 0: one a thread) and prints the best line of them. A run of 2 T or\n"
      "more (--round T, default 30 s; 0: none) is split into rounds of about T, each those\n"
      "searches afresh with the next seeds, and prints the best line of every round.\n"
      "--set FILE solves every board of a test set (rows of colours 0 to 4, boards apart by\n"
      "blank lines) and scores it the standard way (1,000 more for a board cleared) unless\n"
      "--scoring game is given; any other board is scored by the game's rule unless\n"
      "--scoring standard is given.\n"
      "With --board the score printed includes the saved game's score so far.\n"
      "--method picks the search: beam (widening beams judged by random playouts, the\n"
      "default: the strongest at 10 s a board), nested (nested rollout policy adaptation:\n"
      "playouts led by a policy learned towards the best game of each level, L levels of I\n"
      "iterations, default 3 and 100, run again with a fresh policy until the time is up or R\n"
      "times; the move code is the group's colour and position, the default, or its cells)\n"
      "or both (every second one of the --searches a nested one). The nested search plays\n"
      "cluster boards of up to 2,048 cells; the beam takes the others. With --width the nested\n"
      "search runs once unless --runs is given.\n",
      kotari::cli::kBoardOptionsUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // The views point into argv, which lasts as long as the process, so the commands can pass them
  // on without copying the text.
  std::vector<std::string_view> args(argv + 1, argv + argc);
  // The test for an empty list comes first because args[0] does not exist without arguments.
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") return Usage();
  const std::string_view command = args[0];
  // Shares the storage of args, which must not change while a command runs. With a command alone
  // the size is 1 - 1 = 0, an empty span.
  const std::span<const std::string_view> rest(args.data() + 1, args.size() - 1);
  // Help wins wherever it stands, before the command looks at its options. Even "board --moves -h"
  // shows the usage instead of taking -h as a file name.
  for (std::string_view arg : rest)
    if (arg == "--help" || arg == "-h") return Usage();
  // Names must match exactly, and what the command returns becomes the exit status.
  if (command == "board") return kotari::cli::RunBoard(rest);
  if (command == "play") return kotari::cli::RunPlay(rest);
  if (command == "render") return kotari::cli::RunRender(rest);
  if (command == "solve") return kotari::cli::RunSolve(rest);
  // The quoted string is a temporary that lives until the end of this statement, long enough for
  // fprintf to read it.
  std::fprintf(stderr, "kotari32-cli: unknown command %s (try --help)\n",
               kotari::cli::Quote(command).c_str());
  return 2;
}
