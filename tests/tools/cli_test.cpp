// Runs the built kotari32-cli (see CliPath) and reads what it prints.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/cli_path.h"

namespace {

// Each test builds a command line, runs the tool through the shell and compares exit status,
// standard output and standard error with what is expected. The fixture finds the tool and gives
// the test a scratch folder, which is removed afterwards. Run passes input and captures both
// streams through files in that folder, and the result carries copies of them back. Lines and
// ColumnOf then cut a printed board into rows and columns. The tests go from printed boards and
// replayed moves to refused arguments, odd input files and the limits that must still be read.
struct Result {
  int status = -1;
  std::string out, err;
};

// Copies the whole stream buffer at once. A missing or empty file gives an empty string, because
// nothing is inserted and str() does not look at the stream's fail state.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// GoogleTest still calls TearDown when SetUp skips, so both have to work with dir_ unset. The
// members set in SetUp are filled before any test body calls Run.
class Cli : public ::testing::Test {
 protected:
  void SetUp() override {
    cli_ = kotari::CliPath();
    if (cli_.empty()) GTEST_SKIP() << "KOTARI_CLI is not set";
    // The process id and the test name keep folders apart, so tests running at the same time do
    // not overwrite each other's stdout.txt.
    dir_ = std::filesystem::temp_directory_path() /
           ("kotari_cli_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // dir_ is still empty when SetUp skipped, and then there is no folder to remove.
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  // The temporary stream is closed at the end of its statement, so the file is complete before its
  // path is returned. A test must not use the names stdin.txt, stdout.txt or stderr.txt, which Run
  // overwrites.
  std::string WriteFile(const std::string& name, const std::string& text) {
    const auto path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  // Standard input is always a file, so a command that reads it meets the end of input instead of
  // waiting at a terminal. The three files are reused by the next call, while the returned Result
  // keeps its own copies.
  Result Run(const std::string& args, const std::string& input = "") {
    const std::string in = WriteFile("stdin.txt", input);
    const auto out = dir_ / "stdout.txt", err = dir_ / "stderr.txt";
    // args goes in as it is, so that it can hold several words. A test that passes a path or
    // control bytes puts its own single quotes around them.
    const std::string command =
        "'" + cli_ + "' " + args + " <'" + in + "' >'" + out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    Result result;
    // system() returns a wait status: an exit with 2 is 512 there and is unpacked to 2. A tool
    // ended by a signal shows up as -1, or as 128 plus the signal number if the shell reports it,
    // so it cannot pass for an expected 0, 1 or 2.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadAll(out);
    result.err = ReadAll(err);
    return result;
  }

  // The line feed is dropped and a final one adds no empty line, but blank lines in between do
  // count: "a\n\nb\n" gives three. A carriage return would stay in the line.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Reads one column from top to bottom, starting after the three header lines. at() throws on a
  // row that is too short, so a malformed board fails the test instead of being read out of
  // bounds.
  static std::string ColumnOf(const std::vector<std::string>& lines, int column) {
    std::string cells;
    for (std::size_t i = 3; i < lines.size(); ++i) cells += lines[i].at(column);
    return cells;
  }

  std::string cli_;
  std::filesystem::path dir_;
};

TEST_F(Cli, BoardOfNumberOne) {
  const Result cluster = Run("board --number 1");
  ASSERT_EQ(cluster.status, 0) << cluster.err;
  const auto lines = Lines(cluster.out);
  // Three header lines and the 12 rows of the default board. The header holds the text "(null)",
  // the cell size in pixels and the score.
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[0], "(null)");
  EXPECT_EQ(lines[1], "32");
  EXPECT_EQ(lines[2], "0");
  for (std::size_t i = 3; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 16u);
  EXPECT_EQ(ColumnOf(lines, 0), "131533255415");
  EXPECT_EQ(ColumnOf(lines, 1), "432112115311");
  EXPECT_TRUE(cluster.err.empty());

  // Spells out the default size and cell, and uses the --number=1 form, so both ways of giving an
  // option are tried. Path pieces print as letters as well as digits.
  const Result path = Run("board --kind path --number=1 --size 16x12 --cell 32");
  ASSERT_EQ(path.status, 0) << path.err;
  const auto pieces = Lines(path.out);
  ASSERT_EQ(pieces.size(), 15u);
  EXPECT_EQ(ColumnOf(pieces, 0), "3d96edc3db51");
  EXPECT_EQ(ColumnOf(pieces, 1), "2633f7211689");
}

TEST_F(Cli, BoardHonoursGeometryAndCampaignSeed) {
  const Result small = Run("board --number 5 --campaign-seed 7 --size 64x48 --cell 4 --colours 3");
  ASSERT_EQ(small.status, 0) << small.err;
  const auto lines = Lines(small.out);
  ASSERT_EQ(lines.size(), 3u + 48u);
  EXPECT_EQ(lines[1], "4");
  EXPECT_EQ(lines[3].size(), 64u);
  // With three colours a fresh board holds only the digits 1 to 3; a 0 would be an emptied cell.
  for (std::size_t i = 3; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].find_first_not_of("123"), std::string::npos) << lines[i];
  // The campaign seed is added to the number: 5 with seed 7 is the same board as 12.
  EXPECT_EQ(Run("board --number 12 --size 64x48 --cell 4 --colours 3").out, small.out);
}

TEST_F(Cli, PlayFromStandardInputOrAFile) {
  // (0, 3) is a lone cell of number 1 and does nothing; (1, 3) starts a pair.
  const std::string moves = "# number 1\n0 3\n\n1 3\r\nu\nr\n";
  // The comment, the blank line and the carriage return are passed over. The lone cell makes no
  // move, the pair makes move 1, u goes back to 0 and r returns to 1, which leaves 192 - 2 = 190
  // cells.
  const Result summary = Run("play --number 1 --summary", moves);
  ASSERT_EQ(summary.status, 0) << summary.err;
  EXPECT_EQ(summary.out, "moves 1 furthest 1 score 0 rest 190 gameover 0\n");

  // One more undo takes the count to 0 and brings all 16 * 12 = 192 cells back, while furthest
  // stays 1 because the move can still be redone.
  const std::string file = WriteFile("moves.txt", moves + "u\n");
  const Result fromFile = Run("play --summary --number 1 --moves '" + file + "'");
  EXPECT_EQ(fromFile.out, "moves 0 furthest 1 score 0 rest 192 gameover 0\n");
  EXPECT_EQ(Run("play --number 1 --moves '" + file + "'").out, Run("board --number 1").out);

  const Result position = Run("play --number 1", "1 3\n");
  const auto lines = Lines(position.out);
  ASSERT_EQ(lines.size(), 15u);
  // A group of n cells scores (n - 2)^2, so a pair adds nothing.
  EXPECT_EQ(lines[2], "0");
  EXPECT_EQ(ColumnOf(lines, 1), "004322115311");  // rows 3 and 4 gone, the cells above fell
}

TEST_F(Cli, PlayToTheEndOfAGame) {
  // Every cell of a finished board is tried once more; the counts stay as they ended.
  std::string moves;
  // A sweep that makes no move has tried each cell of an unchanged board, so no group is left. A
  // move takes at least 2 of the 48 cells, so at most 24 sweeps can make one and 40 are enough to
  // finish.
  for (int round = 0; round < 40; ++round)
    for (int c = 0; c < 8; ++c)
      for (int r = 5; r >= 0; --r) moves += std::to_string(c) + " " + std::to_string(r) + "\n";
  const Result result = Run("play --number 3 --size 8x6 --colours 3 --summary", moves);
  ASSERT_EQ(result.status, 0) << result.err;
  int made = -1, furthest = -1, rest = -1, over = -1;
  double score = -1;
  // A return of 5 means that each field was found, so the checks below never see a starting -1.
  ASSERT_EQ(std::sscanf(result.out.c_str(), "moves %d furthest %d score %lf rest %d gameover %d", &made,
                        &furthest, &score, &rest, &over),
            5)
      << result.out;
  EXPECT_GT(made, 0);
  // Nothing was undone, so the furthest move is also the current one.
  EXPECT_EQ(furthest, made);
  EXPECT_EQ(over, 1);
  EXPECT_LT(rest, 48);
}

// The size cases lie just outside what is accepted: at 32 pixels 8x6 is 256 wide and passes
// elsewhere, 7x6 does not. 200x160 fails here only because of the 32-pixel cells; render draws it
// with cells of 4. The moves "16 0" and "0 12" are one past the last column and the last row.
TEST_F(Cli, BadArgumentsFailWithOneLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"--help", ""},
      {"frobnicate --number 1", ""},
      {"board", ""},
      {"board --number", ""},
      {"board --number 1x", ""},
      {"board --number 99999999999", ""},
      {"board --number 1 --size 7x6", ""},    // 224 pixels wide
      {"board --number 1 --size 26x12", ""},  // 832 pixels wide
      {"board --number 1 --size 16x21", ""},  // 672 pixels high
      {"board --number 1 --size 16", ""},
      {"board --number 1 --cell 12", ""},
      {"board --number 1 --size 200x160", ""},
      {"board --number 1 --colours 2", ""},
      {"board --number 1 --colours 6", ""},
      {"board --number 1 --kind hex", ""},
      {"board --number 1 --verbose", ""},
      {"board --number 1 --summary", ""},
      {"play --number 1 --moves /nonexistent/moves.txt", ""},
      {"play --number 1", "1 x\n"},
      {"play --number 1", "1 2 3\n"},
      {"play --number 1", "undo\n"},
      {"play --number 1", "16 0\n"},
      {"play --number 1", "-1 0\n"},
      {"play --number 1", "0 12\n"},
      {"board --number +-5", ""},
      {"board --number -+5", ""},
      {"board --number ++5", ""},
      {"board --number=--5", ""},
      {"board --number 1 --size +16x+12", ""},
      {"board --number 1 --size 16x+12", ""},
      {"board --number 1 --size -16x12", ""},
      {"board --number 1 --colours +5", ""},
      {"board --number 1 --cell -32", ""},
      {"board --number 1 --campaign-seed +-1", ""},
  };
  for (auto [args, input] : cases) {
    const Result result = Run(args, input);
    // Status 2 means the input was refused. Standard output stays empty, so a caller cannot
    // mistake part of a result for a board.
    EXPECT_EQ(result.status, 2) << args;
    EXPECT_TRUE(result.out.empty()) << args;
    EXPECT_FALSE(result.err.empty()) << args;
    // No command and --help print the usage text, which may take several lines; other mistakes get
    // exactly one.
    const bool usage = std::string(args).empty() || std::string(args) == "--help";
    if (!usage) {
      EXPECT_EQ(Lines(result.err).size(), 1u) << args << ": " << result.err;
    }
  }
}

TEST_F(Cli, SignedNumbersTakeOneSign) {
  EXPECT_EQ(Run("board --number +5").out, Run("board --number 5").out);
  EXPECT_EQ(Run("board --number=-5").status, 0);
  // The seed's value may begin with a minus without being taken for an option: 1 + -3 gives board
  // -2.
  EXPECT_EQ(Run("board --number 1 --campaign-seed -3").out, Run("board --number -2").out);
}

TEST_F(Cli, HostileMovesEndWithAShortPlainError) {
  // No line end at all, a huge line, and control bytes: each a one-line error that quotes a
  // short excerpt with the bytes escaped, and exit status 2.
  const std::string hugeLine = WriteFile("huge.txt", "1 " + std::string(4 << 20, '7'));
  // The length is given because the literal holds a zero byte, at which the plain constructor
  // would stop. The 11 bytes include the closing carriage return and line feed.
  const std::string controls = std::string("1 \x1b[31m\0x\r\n", 11);
  // In the last case the line would be a plain move without its 300 leading spaces; they count
  // towards the line's length.
  const std::pair<std::string, std::string> cases[] = {
      {"play --number 1 --moves /dev/zero", ""},
      {"play --number 1 --summary --moves '" + hugeLine + "'", ""},
      {"render --number 1 --out '" + (dir_ / "x.bmp").string() + "' --moves /dev/zero", ""},
      {"play --number 1", controls},
      {"play --number 1", "0 0\n" + std::string(300, ' ') + "1 1\n"},
  };
  for (const auto& [args, input] : cases) {
    const Result result = Run(args, input);
    EXPECT_EQ(result.status, 2) << args;
    EXPECT_TRUE(result.out.empty()) << args;
    EXPECT_EQ(Lines(result.err).size(), 1u) << args;
    EXPECT_LT(result.err.size(), 200u) << args;
    // Leaves out the last byte, the line feed that ends the message. Bytes from 0x80 up fail the
    // check whether char is signed or not.
    for (char c : result.err.substr(0, result.err.size() - 1))
      EXPECT_TRUE(c >= 0x20 && c < 0x7F) << args << ": byte " << int(static_cast<unsigned char>(c));
  }
  // The excerpt shows the escape and zero bytes as \x1b and \x00, and the line's carriage return
  // is not part of it.
  EXPECT_NE(Run("play --number 1", controls).err.find("\"1 \\x1b[31m\\x00x\""), std::string::npos);
  // A line as long as the limit is still read.
  EXPECT_EQ(Run("play --number 1 --summary", "1 3" + std::string(253, ' ') + "\n").status, 0);
}

TEST_F(Cli, HostileArgumentsAndFilesEndCleanly) {
  // Each ends with status 2 and one short line of printable bytes, whatever it was given: a
  // device without line ends, too many rows or boards, junk and control bytes in files, names
  // and paths.
  std::string tallBoard, manyBoards, manyMoves;
  // 161 rows, 1001 boards and 1,000,001 moves are each one over the limit. Dropping the last one
  // further down gives the largest input that is accepted.
  for (int r = 0; r < 161; ++r) tallBoard += "0 1\n";
  for (int b = 0; b < 1001; ++b) manyBoards += "0 1\n1 0\n\n";
  for (int m = 0; m < 1'000'001; ++m) manyMoves += "u\n";
  const std::string set =
                        [&](const std::string&name, const std::string&text) {
                          return "solve --seconds 0.01 --threads 1 --set '" + WriteFile(name, text) + "'";
                        }("junk.txt", "0 1\n1 0x\n"),
                    tall = "solve --set '" + WriteFile("tall.txt", tallBoard) + "'";
  // Printed raw, this would clear a terminal and ring its bell, so messages must show it escaped.
  const std::string esc = "\x1b[2J\a";
  // The files are all written while this table is built, before the first Run, so each needs a
  // name of its own.
  const std::pair<std::string, std::string> cases[] = {
      {"solve --set /dev/zero", ""},
      {"solve --set '" + WriteFile("long.txt", std::string(4 << 20, '1')) + "'", ""},
      {set, ""},
      {tall, ""},
      {"solve --set '" +
           WriteFile("wide.txt",
                     [] {
                       // 201 cells in one row, against the 200 columns of the widest board used in
                       // the render tests.
                       std::string row;
                       for (int c = 0; c < 201; ++c) row += "1 ";
                       return row + "\n";
                     }()) +
           "'",
       ""},
      {"solve --set '" + WriteFile("ragged.txt", "0 1\n1\n") + "'", ""},
      {"solve --set '" + WriteFile("colour.txt", "0 15\n") + "'", ""},
      {"solve --set '" + WriteFile("controls.txt", "0 " + esc + "\n") + "'", ""},
      {"solve --set '" + WriteFile("empty.txt", "\n\n \n") + "'", ""},
      {"solve --seconds 0 --threads 1 --set '" + WriteFile("many.txt", manyBoards) + "'", ""},
      {"play --number 1 --summary --moves '" + WriteFile("many_moves.txt", manyMoves) + "'", ""},
      {"'frob" + esc + "' --number 1", ""},
      {"play --number 1 --moves '/nonexistent/" + esc + "'", ""},
      {"solve --set '/nonexistent/" + esc + "'", ""},
      {"solve --board '/nonexistent/" + esc + "'", ""},
  };
  for (const auto& [args, input] : cases) {
    const Result result = Run(args, input);
    EXPECT_EQ(result.status, 2) << args.substr(0, 80);
    EXPECT_TRUE(result.out.empty()) << args.substr(0, 80);
    EXPECT_EQ(Lines(result.err).size(), 1u) << args.substr(0, 80) << ": " << result.err;
    EXPECT_LT(result.err.size(), 200u) << args.substr(0, 80);
    for (char c : result.err.substr(0, result.err.size() - 1))
      EXPECT_TRUE(c >= 0x20 && c < 0x7F)
          << args.substr(0, 80) << ": byte " << int(static_cast<unsigned char>(c));
  }
  EXPECT_NE(Run("'frob" + esc + "'").err.find("\"frob\\x1b[2J\\x07\""), std::string::npos);
  const Result unwritable = Run("render --number 1 --out '/nonexistent/" + esc + ".bmp'");
  // The arguments are good and only the writing fails, which gives 1 rather than the 2 for refused
  // input.
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_EQ(unwritable.err, "kotari32-cli render: cannot write \"/nonexistent/\\x1b[2J\\x07.bmp\"\n");

  // The limits themselves still read: 160 rows, a thousand boards, a million moves.
  tallBoard.resize(tallBoard.size() - 4);
  // The four bytes cut off above are one "0 1" row with its line feed, which leaves 160 rows.
  EXPECT_EQ(
      Run("solve --seconds 0.01 --threads 1 --set '" + WriteFile("tall_ok.txt", tallBoard) + "'").status, 0);
  // One board is 9 bytes with its closing blank line, so exactly 1000 remain.
  manyBoards.resize(manyBoards.size() - 9);
  const Result thousand =
      Run("solve --seconds 0 --threads 1 --set '" + WriteFile("many_ok.txt", manyBoards) + "'");
  EXPECT_EQ(thousand.status, 0) << thousand.err;
  // One line more than there are boards.
  EXPECT_EQ(Lines(thousand.out).size(), 1001u);
  // Removes one "u" and its line feed. Undoing with nothing to undo is no error, so a million of
  // them still end with status 0.
  manyMoves.resize(manyMoves.size() - 2);
  EXPECT_EQ(Run("play --number 1 --summary --moves '" + WriteFile("moves_ok.txt", manyMoves) + "'").status,
            0);
}

TEST_F(Cli, AHugeSavedScoreIsHeldToWholeNumbersADoubleKeeps) {
  // 176 ones over a row of 16 twos: the line scores 174^2 + 14^2 on top of the saved score.
  for (const auto& [saved, printed] : {std::pair<std::string, std::string>{"1e308", "9007199254771464"},
                                       {"-1e308", "-9007199254710520"},
                                       {"12", "30484"}}) {
    // A saved board has the same three header lines as a printed one; the third carries the score
    // to start from.
    std::string text = "(null)\r\n32\r\n" + saved + "\r\n";
    for (int r = 0; r < 12; ++r) text += std::string(16, r == 11 ? '2' : '1') + "\r\n";
    const Result result = Run("solve --seconds 0.2 --threads 1 --board '" + WriteFile("big.pzl", text) + "'");
    ASSERT_EQ(result.status, 0) << result.err;
    // The line adds 30276 + 196 = 30472. 1e308 is first held to 2^53 = 9007199254740992, which
    // gives 9007199254771464; -1e308 is held to the negative of that, and 12 simply becomes 30484.
    EXPECT_NE(result.out.find("# score " + printed + " rest 0\n"), std::string::npos)
        << saved << ": " << result.out;
  }
}

}  // namespace
