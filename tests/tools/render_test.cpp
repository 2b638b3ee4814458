// The render command, run as the installed tool is run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "graphics/tile_bitmap.h"
#include "tools/cli_path.h"

namespace kotari {
namespace {

// Runs the tool's render command and examines the bitmap it writes, along with its exit status and
// error text. Render starts the command through the shell, and Image reads the written file back
// into a Surface whose pixels can be compared. Tests either check sizes and single pixels, or draw
// the same board twice with one option changed. Successful pictures go to the fixture's single
// output file, so each must be loaded before the next Render replaces it.
std::string Cli() { return CliPath(); }

struct RunResult {
  int status;
  std::string err;
};

// The arguments and the error file's path reach the shell unquoted, so neither may contain spaces
// or shell characters. Only standard error is captured; the picture itself goes to the file named
// by --out.
RunResult Render(const std::string& args) {
  const std::string errFile = ::testing::TempDir() + "render_err.txt";
  const int raw = std::system((Cli() + " render " + args + " 2>" + errFile).c_str());
  std::ifstream in(errFile);
  std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(errFile.c_str());
  // A command that did not exit normally gives -1, which matches no expected status.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, err};
}

// Gives no value when the file cannot be loaded; otherwise the result is whatever the decoder
// makes of the bytes.
std::optional<Surface> Image(const std::string& path) {
  std::optional<TileBitmapData> data = LoadDib(path);
  if (!data) return std::nullopt;
  return DecodeDib(data->bytes);
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Cli().empty()) GTEST_SKIP() << "KOTARI_CLI is not set";
  }
  std::string out = ::testing::TempDir() + "render_out.bmp";
  // Also runs after a skipped test or one that drew nothing; the result of remove is ignored, so a
  // missing file does not matter.
  void TearDown() override { std::remove(out.c_str()); }
};

TEST_F(RenderTest, DrawsTheBoardAreaWithFrameAndLegendBand) {
  struct Case {
    std::string options;
    int width, height;
  };
  // The picture is the cells plus 2 pixels on each side, 2 above and 27 below. 200 cells of 4 give
  // 804, and 160 rows of 4 give 640 + 29 = 669.
  const Case cases[] = {
      {"--number 3", 16 * 32 + 4, 12 * 32 + 29},
      {"--number 3 --size 200x160 --cell 4", 804, 669},
      {"--number 3 --size 8x6", 260, 221},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    ASSERT_EQ(Render(c.options + " --out " + out).status, 0);
    std::optional<Surface> image = Image(out);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, c.width);
    EXPECT_EQ(image->height, c.height);
    // For 12 rows of 32 the height is 413 and this is 386, the first row below the cells, which
    // fill rows 2 to 385.
    const int boardBottom = c.height - 27;  // the frame's bottom row
    // The sunken frame sits right next to the cells: black left and top, white right and bottom.
    EXPECT_EQ(image->At(1, 1), kBlack);
    EXPECT_EQ(image->At(1, boardBottom - 1), kBlack);
    // Column width - 2 is the first one right of the cells: 514 for 16 cells of 32, which end at
    // column 513.
    EXPECT_EQ(image->At(c.width - 2, 1), kWhite);
    EXPECT_EQ(image->At(5, boardBottom), kWhite);
    EXPECT_EQ(image->At(0, 0), kButtonFace);
    // The first legend icon's raised frame: white top-left at (3, bottom + 3).
    EXPECT_EQ(image->At(3, boardBottom + 3), kWhite);
    // The opposite corner of the same icon frame, 21 pixels further right and down, is its dark
    // side.
    EXPECT_EQ(image->At(24, boardBottom + 24), kBlack);
  }
}

TEST_F(RenderTest, HoverHighlightsOnlyTheGroup) {
  ASSERT_EQ(Render("--number 3 --out " + out).status, 0);
  std::optional<Surface> plain = Image(out);
  // Try cells until one is in a group; the rest of the image must stay as it was.
  bool found = false;
  // Walks along the bottom row. Pointing at a lone cell highlights nothing, so the search moves on
  // to the next column.
  for (int cell = 0; cell < 16 && !found; ++cell) {
    ASSERT_EQ(Render("--number 3 --hover " + std::to_string(cell) + " 11 --out " + out).status, 0);
    std::optional<Surface> hovered = Image(out);
    int changedCells = 0;
    for (int i = 0; i < 16; ++i)
      for (int j = 0; j < 12; ++j) {
        bool changed = false;
        // Cells start 2 pixels in, behind the frame. The first differing pixel settles a cell, and
        // the loops stop there.
        for (int y = 0; y < 32 && !changed; ++y)
          for (int x = 0; x < 32 && !changed; ++x)
            changed =
                hovered->At(2 + i * 32 + x, 2 + j * 32 + y) != plain->At(2 + i * 32 + x, 2 + j * 32 + y);
        changedCells += changed;
      }
    if (changedCells == 0) continue;
    found = true;
    // A group has at least two cells, so a single changed cell would mean the highlight missed its
    // neighbours.
    EXPECT_GE(changedCells, 2);
    // Outside the cells nothing moves.
    for (int x = 0; x < plain->width; ++x)
      EXPECT_EQ(hovered->At(x, plain->height - 5), plain->At(x, plain->height - 5));
  }
  EXPECT_TRUE(found);
}

TEST_F(RenderTest, AMissingPictureFallsBackToTheBuiltInTiles) {
  ASSERT_EQ(Render("--number 5 --out " + out).status, 0);
  std::optional<Surface> builtin = Image(out);
  // Status 0 is part of the rule: a picture that cannot be read is not an error for render.
  ASSERT_EQ(Render("--number 5 --bitmap /nonexistent/tiles.bmp --out " + out).status, 0);
  std::optional<Surface> missing = Image(out);
  ASSERT_TRUE(builtin && missing);
  EXPECT_EQ(builtin->pixels, missing->pixels);
}

TEST_F(RenderTest, MovesAreMadeFirst) {
  ASSERT_EQ(Render("--number 3 --out " + out).status, 0);
  std::optional<Surface> before = Image(out);
  const std::string moves = ::testing::TempDir() + "render_moves.txt";
  {
    // The inner block closes the stream, so the moves are on disk before the command reads them.
    std::ofstream file(moves);
    // Clicks on lone cells do nothing, so the whole bottom row is tried; one group among them is
    // enough to change the picture.
    for (int c = 0; c < 16; ++c) file << c << " 11\n";
  }
  ASSERT_EQ(Render("--number 3 --moves " + moves + " --out " + out).status, 0);
  std::optional<Surface> after = Image(out);
  std::remove(moves.c_str());
  EXPECT_NE(before->pixels, after->pixels);
}

TEST_F(RenderTest, BadOptionsGiveOneErrorLineAndStatus2) {
  // x.bmp is only a name to satisfy --out, as each of these commands is refused. The board has
  // columns 0 to 15, so "16 0" is one too far.
  const char* bad[] = {
      "--number 3",                           // no --out
      "--number 3 --bogus --out x.bmp",       // unknown option
      "--number 3 --hover 1 --out x.bmp",     // hover needs two numbers
      "--number 3 --hover 16 0 --out x.bmp",  // off the board
      "--out x.bmp",                          // no number
      "--number 3 --kind path --out x.bmp",   // the built-in tiles play the cluster game
      "--number 3 --moves /nonexistent/m.txt --out x.bmp",
  };
  for (const char* args : bad) {
    const RunResult run = Render(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args << ": " << run.err;
  }
}

TEST_F(RenderTest, CellsAreCheckedOnTheBoardAnAnimatedPictureLeaves) {
  const std::string anim = std::string(KOTARI_SOURCE_DIR) + "/media/tiles/anim24.bmp";
  if (!std::ifstream(anim)) GTEST_SKIP() << "no sample animated picture";
  // 32 x 24 cells of 16 pixels become 16 x 12 cells of 32: column 20 is no longer there.
  const std::string board = "--number 3 --cell 16 --size 32x24 --bitmap " + anim;
  // Both layouts cover 512 x 384 pixels. Cell 15 11 is the last one of the 16 x 12 board, so this
  // hover still works.
  ASSERT_EQ(Render(board + " --hover 15 11 --out " + out).status, 0);
  // Column 20 exists on the 32 x 24 board that was asked for, so the refusal shows that the check
  // uses the board after the picture has changed it.
  const RunResult off = Render(board + " --hover 20 0 --out " + out);
  EXPECT_EQ(off.status, 2);
  EXPECT_NE(off.err.find("off the board"), std::string::npos) << off.err;
}

TEST_F(RenderTest, APathPicturePlaysThePathGame) {
  const std::string path = std::string(KOTARI_SOURCE_DIR) + "/media/tiles/paths.bmp";
  if (!std::ifstream(path)) GTEST_SKIP() << "no sample path picture";
  ASSERT_EQ(Render("--number 3 --kind path --bitmap " + path + " --out " + out).status, 0);
  std::optional<Surface> image = Image(out);
  ASSERT_TRUE(image.has_value());
  // 16 cells of 32 and the 4 frame pixels: a path board is laid out like a cluster board.
  EXPECT_EQ(image->width, 516);
}

}  // namespace
}  // namespace kotari
