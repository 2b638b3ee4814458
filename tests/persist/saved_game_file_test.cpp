/*
 * Checks the text format of a saved game, from composing and reading it to naming the file. Three
 * header lines hold the bitmap path, cell size and score; then comes one line per board row with
 * one lower-case hex digit per cell. The number of columns and rows is not written but follows
 * from the row lines. ReadSavedGame only parses and validates; StoreSavedGameCells then puts the
 * cells of an accepted game on a board.
 */
#include "persist/saved_game_file.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kotari {
namespace {

// A header and `rows` copies of `row`, joined by `eol`.
std::string File(const std::string& row, int rows, const std::string& cellSize = "32",
                 const std::string& eol = "\r\n") {
  std::string s = "(null)" + eol + cellSize + eol + "0" + eol;
  for (int r = 0; r < rows; ++r) s += row + eol;
  return s;
}

TEST(SavedGameFile, WritesAndReadsBackAPosition) {
  Board board;
  // Neighbouring cells differ in both directions, (1,0) being 1 and (0,1) being 3, so swapped
  // columns and rows would show.
  for (int c = 0; c < 16; ++c)
    for (int r = 0; r < 12; ++r) board.at(c, r) = static_cast<std::uint8_t>((c * 7 + r * 3) % 6);
  board.at(3, 4) = 2 | SelectedFlag;  // a highlighted group is saved as its plain content
  // The formula gives (105 + 33) % 6 = 0 in this last corner; a 5 there makes sure the final cell
  // is really carried over.
  board.at(15, 11) = 5;

  const std::string bytes = ComposeSavedGame("/pic/\x82\xA0.bmp", 32, 1234, board, 16, 12);
  std::string expectedStart = "/pic/\x82\xA0.bmp\r\n32\r\n1234\r\n";
  for (int c = 0; c < 16; ++c) expectedStart += "0123456789abcdef"[board.at(c, 0) & kContentMask];
  EXPECT_EQ(bytes.substr(0, expectedStart.size()), expectedStart);
  // The 16 digits of the first row are taken off to leave the 23 header bytes; twelve rows of 16
  // digits plus CR LF follow, so 23 + 216 = 239.
  EXPECT_EQ(bytes.size(), expectedStart.size() - 16 + 12 * 18);

  for (const std::string& file : {bytes, [&] {
                                    std::string lf = bytes;  // the same file with LF line ends
                                    std::erase(lf, '\r');
                                    return lf;
                                  }()}) {
    const SavedGameRead r = ReadSavedGame(file);
    ASSERT_EQ(r.error, SavedGameError::None);
    EXPECT_EQ(r.game.bitmapPath, "/pic/\x82\xA0.bmp");
    EXPECT_EQ(r.game.cellSize, 32);
    EXPECT_EQ(r.game.score, 1234);
    EXPECT_EQ(r.game.columns, 16);
    EXPECT_EQ(r.game.rows, 12);
    EXPECT_EQ(r.game.largest, 5);
    Board back;
    StoreSavedGameCells(r.game, back);
    for (int c = 0; c < 16; ++c)
      for (int r2 = 0; r2 < 12; ++r2)
        EXPECT_EQ(back.at(c, r2), board.at(c, r2) & kContentMask) << c << "," << r2;
  }
  EXPECT_EQ(ComposeSavedGame("", 4, 0, board, 64, 48).substr(0, 8), "(null)\r\n");
  // The path ends before a line feed, which would otherwise push the cell size and score off their
  // lines.
  EXPECT_EQ(ComposeSavedGame("a\nb", 4, 0, board, 64, 48).substr(0, 3), "a\r\n");
}

TEST(SavedGameFile, HeaderValues) {
  struct Case {
    std::string cellSize;
    int expected;
  };
  // The leading number counts, and text without one counts as 0. The value is then raised to the
  // next of 4, 8, 16 and 32, or held at 32, so "5" gives 8 and "100" gives 32.
  for (const Case& c : {Case{"12", 16},
                        {"0", 4},
                        {"-5", 4},
                        {"100", 32},
                        {" 8x", 8},
                        {"abc", 4},
                        {"5", 8},
                        {"99999999999", 32},
                        {"+16", 16}}) {
    // The board limits follow the corrected cell size, not the written one: "12" is read as 16,
    // which allows 800 / 16 = 50 columns and 640 / 16 = 40 rows.
    const int columns = 800 / c.expected, rows = 640 / c.expected;
    const SavedGameRead r = ReadSavedGame(File(std::string(columns, '1'), rows, c.cellSize));
    ASSERT_EQ(r.error, SavedGameError::None) << c.cellSize;
    EXPECT_EQ(r.game.cellSize, c.expected) << c.cellSize;
  }
  struct ScoreCase {
    const char* line;
    double expected;
  };
  // A score too large for a double, or one that is not a number, becomes 0 instead of reaching the
  // game as infinity or NaN.
  for (const ScoreCase& c : {ScoreCase{"1234", 1234},
                             {"-5", -5},
                             {"12.5x", 12.5},
                             {"abc", 0},
                             {"1e400", 0},
                             {"nan", 0},
                             {"", 0}}) {
    // substr(15) drops the header that File writes, 8 bytes for "(null)", 4 for "32" and 3 for "0"
    // with their line ends, and keeps only the rows.
    const std::string file =
        std::string("p\n32\n") + c.line + "\n" + File(std::string(16, '1'), 12).substr(15);
    const SavedGameRead r = ReadSavedGame(file);
    ASSERT_EQ(r.error, SavedGameError::None) << c.line;
    EXPECT_EQ(r.game.score, c.expected) << c.line;
  }
  const std::string longPath(3000, 'p');
  // The rest of an overlong path line must be skipped. Taken as the next line it would become the
  // cell size, and the "0" of the score line would end up as a row.
  const SavedGameRead r = ReadSavedGame(longPath + "\n32\n0\n" + File(std::string(16, '1'), 12).substr(15));
  ASSERT_EQ(r.error, SavedGameError::None);
  EXPECT_EQ(r.game.bitmapPath, std::string(kSavedGameLineLimit, 'p'));
}

TEST(SavedGameFile, KindFollowsTheLargestCellAndLongerRowsAreCut) {
  // The last row is cut to the 16 columns of the others before its cells are checked, so the "z"
  // that would be refused inside the board does no harm here.
  std::string file =
      File(std::string(16, '5'), 11) + std::string(16, '5') + "zz-trailing";  // no last line end
  SavedGameRead r = ReadSavedGame(file);
  ASSERT_EQ(r.error, SavedGameError::None);
  EXPECT_EQ(r.game.rows, 12);
  EXPECT_EQ(r.game.largest, 5);
  r = ReadSavedGame(File("f" + std::string(15, '0'), 12));
  ASSERT_EQ(r.error, SavedGameError::None);
  EXPECT_EQ(r.game.largest, 15);
}

TEST(SavedGameFile, RefusesWhatCannotBeABoard) {
  struct Case {
    const char* what;
    std::string bytes;
    SavedGameError error;
  };
  const std::string row16(16, '1');
  // EndsBeforeRows means that no row line follows the header; a row that is present but wrong
  // gives Invalid. The upper limits are tested one step beyond: 800 / 32 = 25 columns and 640 / 32
  // = 20 rows, or 200 and 160 at cell size 4.
  const Case cases[] = {
      {"empty", "", SavedGameError::EndsBeforeRows},
      {"header only", "(null)\r\n32\r\n0\r\n", SavedGameError::EndsBeforeRows},
      {"two lines", "(null)\n32", SavedGameError::EndsBeforeRows},
      {"7 columns at 32", File(std::string(7, '1'), 12), SavedGameError::Invalid},
      {"26 columns at 32", File(std::string(26, '1'), 12), SavedGameError::Invalid},
      {"5 rows at 32", File(row16, 5), SavedGameError::Invalid},
      {"21 rows at 32", File(row16, 21), SavedGameError::Invalid},
      {"201 columns at 4", File(std::string(201, '1'), 160, "4"), SavedGameError::Invalid},
      {"161 rows at 4", File(std::string(200, '1'), 161, "4"), SavedGameError::Invalid},
      {"letter g", File("g" + std::string(15, '1'), 12), SavedGameError::Invalid},
      {"upper-case hex", File("A" + std::string(15, '1'), 12), SavedGameError::Invalid},
      {"blank inside a row", File("1 " + std::string(14, '1'), 12), SavedGameError::Invalid},
      {"short later row", File(row16, 11) + std::string(15, '1') + "\r\n", SavedGameError::Invalid},
      {"empty line at the end", File(row16, 12) + "\r\n", SavedGameError::Invalid},
      {"larger than any board", File(std::string(200, '1'), 160, "4") + std::string(kSavedGameMaxBytes, '1'),
       SavedGameError::Invalid},
  };
  for (const Case& c : cases) {
    const SavedGameRead r = ReadSavedGame(c.bytes);
    EXPECT_EQ(r.error, c.error) << c.what;
    if (r.error != SavedGameError::None) {
      // A refused file must leave no half-read cells that a caller could store on a board.
      EXPECT_TRUE(r.game.cells.empty()) << c.what;
    }
  }
  // The largest board that can be written reads back.
  Board board;
  // The rows alone take 160 * 202 = 32320 bytes. Raising the board size or the line limit without
  // kSavedGameMaxBytes could make the reader refuse files written by ComposeSavedGame.
  const std::string largest =
      ComposeSavedGame(std::string(kSavedGameLineLimit, 'p'), 4, 1e300, board, 200, 160);
  EXPECT_LE(largest.size(), kSavedGameMaxBytes);
  EXPECT_EQ(ReadSavedGame(largest).error, SavedGameError::None);
}

TEST(SavedGameFile, SaveNames) {
  struct Case {
    const char* chosen;
    const char* saved;
  };
  // Only a dot after the last slash starts an extension, and only the last such dot: "my.game.txt"
  // loses just ".txt", while the dot in "/d.x/" is left alone and ".pzl" is appended.
  for (const Case& c : {Case{"/d/mygame.txt", "/d/mygame.pzl"},
                        {"/d/my.game.txt", "/d/my.game.pzl"},
                        {"/d/mygame", "/d/mygame.pzl"},
                        {"/d.x/mygame", "/d.x/mygame.pzl"},
                        {"/d/save1.pzl", "/d/save1.pzl"},
                        {"mygame.txt", "mygame.pzl"}})
    EXPECT_EQ(WithPzlExtension(c.chosen), c.saved) << c.chosen;

  // Save 4 exists but 3 does not, so the first gap is taken rather than the number after the
  // highest. The lookup is passed in, so no files are needed.
  const std::set<std::string> present{"/s/save1.pzl", "/s/save2.pzl", "/s/save4.pzl"};
  EXPECT_EQ(FirstFreeSavePath("/s/", [&](const std::string& p) { return present.count(p) > 0; }),
            "/s/save3.pzl");
  EXPECT_EQ(FirstFreeSavePath("/t/", [&](const std::string& p) { return present.count(p) > 0; }),
            "/t/save1.pzl");
}

}  // namespace
}  // namespace kotari
