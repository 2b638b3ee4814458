/*
 * Checks the arithmetic that places the board, the two bars, the score legend and the move counter
 * in the window, and the texts they show. The menu check marks, not the bars on screen, decide how
 * much room is set aside, so a test sets them before it calls FitWindowToBoard. That call resizes
 * the fake window and the client buffer together, and drawing tests then read pixels back from the
 * buffer. To tell a cleared pixel from an untouched one, they first fill the buffer with black.
 */
#include "app/layout.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/shell_fixture.h"
#include "graphics/surface.h"

namespace kotari {
namespace {

// The first six edges are multiples of one step e, which grows by 5 for each full 35 pixels of
// window width beyond 20 and stops at 60. For 266 that is 246 / 35 = 7, so e = 35. The last edge
// breaks the pattern: 80 past the sixth in a wide window, but 265 in the narrow one, where 210 +
// 80 would lie outside it.
TEST(ScoreBarEdges, WideAndNarrowWindows) {
  // 512-pixel board: W = 522, e capped at 60; 256-pixel board: W = 266, e = 35.
  EXPECT_EQ(ScoreBarEdges(522), (std::array<int, 7>{60, 120, 180, 240, 300, 360, 440}));
  EXPECT_EQ(ScoreBarEdges(266), (std::array<int, 7>{35, 70, 105, 140, 175, 210, 265}));
  // e moves in steps of 5: 230 / 35 = 6.
  EXPECT_EQ(ScoreBarEdges(250)[0], 30);
  // Past the cap the parts no longer grow with the window.
  EXPECT_EQ(ScoreBarEdges(810)[6], 440);
}

// The plural follows the first number alone: 1 of 5 is still a Click, and so is 0.
TEST(MoveCounterText, ClickOrClicks) {
  EXPECT_EQ(MoveCounterText(0, 0), "0(0) Click");
  EXPECT_EQ(MoveCounterText(1, 1), "1(1) Click");
  EXPECT_EQ(MoveCounterText(2, 3), "2(3) Clicks");
  EXPECT_EQ(MoveCounterText(1, 5), "1(5) Click");
}

TEST_F(ShellTest, MoveCounterFollowsTheHistory) {
  p.game.history.MoveCount = 2;
  p.game.history.FurthestMove = 3;
  UpdateMoveCounter(p);
  EXPECT_EQ(desktop.moveCounterText, "2(3) Clicks");
}

// The board's size goes in without margins; the outer size expected includes the margins, the
// frame and whatever bars are on.
struct FitCase {
  bool toolBar, scoreBar;
  int boardWidth, boardHeight;
  int outerWidth, outerHeight;
};

class FitWindowTest : public ShellTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitWindowTest, WindowAroundBoardAndBars) {
  const FitCase& c = GetParam();
  SetMenuCheck(p, cmd::ToolBar, c.toolBar);
  SetMenuCheck(p, cmd::ScoreBar, c.scoreBar);
  // A copy, since the call changes the fake's window in place.
  const Rect before = desktop.window;
  FitWindowToBoard(p, c.boardWidth, c.boardHeight);
  EXPECT_EQ(desktop.window.Width(), c.outerWidth);
  EXPECT_EQ(desktop.window.Height(), c.outerHeight);
  EXPECT_EQ(desktop.window.left, before.left);  // position kept
  EXPECT_EQ(desktop.window.top, before.top);
  // Client: the board plus 2 pixels each side, plus the bars and the legend band.
  EXPECT_EQ(desktop.clientWidth, c.boardWidth + 4);
  EXPECT_EQ(p.graphics.client.width, desktop.clientWidth);
  EXPECT_EQ(p.graphics.client.height, desktop.clientHeight);
  // The parts are computed from the outer width, not from the client width, which is 6 pixels less
  // under this frame.
  EXPECT_EQ(desktop.scoreBarParts, ScoreBarEdges(c.outerWidth));
  // The shell keeps the same edges for its own drawing, and the two must not drift apart.
  EXPECT_EQ(p.shell.bars.scoreBarParts, desktop.scoreBarParts);
  EXPECT_EQ(desktop.moveCounterText, "0(0) Click");
  // Fitting may raise the busy counter while it works but has to give it back.
  EXPECT_EQ(p.shell.busy, 0);
}

// The fake's frame adds 6 x 45 pixels; tool bar 28, score bar 20, legend band 24.
INSTANTIATE_TEST_SUITE_P(Bars, FitWindowTest,
                         ::testing::Values(FitCase{true, true, 512, 384, 522, 384 + 49 + 28 + 44},
                                           FitCase{false, true, 512, 384, 522, 384 + 49 + 44},
                                           FitCase{true, false, 512, 384, 522, 384 + 49 + 28},
                                           FitCase{false, false, 512, 384, 522, 384 + 49},
                                           FitCase{true, true, 256, 192, 266, 192 + 49 + 72},
                                           FitCase{true, true, 800, 640, 810, 640 + 49 + 72}));

TEST_F(ShellTest, FitSurvivesAFrameThatChangesWithTheWidth) {
  // A window that starts far from the board's size still ends exactly around it.
  desktop.window = {0, 0, 2000, 50};
  // The client size matches the fake's frame: 2000 - 6 = 1994 and 50 - 45 = 5.
  desktop.clientWidth = 1994;
  desktop.clientHeight = 5;
  BothBarsOn();
  FitWindowToBoard(p, 256, 192);
  // Board 256, margins 4 and frame 6.
  EXPECT_EQ(desktop.window.Width(), 266);
  EXPECT_EQ(desktop.clientHeight, 192 + 4 + 28 + 44);
}

TEST_F(ShellTest, BoardTopFollowsTheCheckMarkNotTheBar) {
  EXPECT_EQ(BoardTop(p), 0);
  SetMenuCheck(p, cmd::ToolBar, true);
  // The tool bar's 28 rows and the margin of 2 below it.
  EXPECT_EQ(BoardTop(p), 30);
  SetMenuCheck(p, cmd::ToolBar, false);
  // A bar that pops up lies over the board instead of pushing it down, so cells keep their place
  // on screen while it is shown.
  ShowToolBar(p, true);  // popped up over the board
  EXPECT_EQ(BoardTop(p), 0);
}

TEST_F(ShellTest, ClearBoardAreaLeavesTheBarsAlone) {
  BothBarsOn();
  FitWindowToBoard(p, 512, 384);
  Surface& c = p.graphics.client;
  std::fill(c.pixels.begin(), c.pixels.end(), kBlack);
  ClearBoardArea(p);
  // The score bar takes the last 20 rows of the client area, so the cleared part runs from row 28
  // to the row above this one and includes the legend band.
  const int bottom = c.height - 20;
  EXPECT_EQ(c.At(0, 27), kBlack);  // tool bar rows
  EXPECT_EQ(c.At(0, 28), kButtonFace);
  EXPECT_EQ(c.At(c.width - 1, bottom - 1), kButtonFace);
  EXPECT_EQ(c.At(0, bottom), kBlack);  // score bar rows
}

// A cell-size change keeps the window's size, so no paint would come by itself: the
// cleared frame and legend band must be asked for again.
TEST_F(ShellTest, ClearBoardAreaAsksForAFullPaint) {
  BothBarsOn();
  FitWindowToBoard(p, 512, 384);
  // Fitting the window may ask for paints too, so the count is taken after it and only the
  // difference is checked.
  const int before = desktop.repaintRequests;
  ClearBoardArea(p);
  EXPECT_EQ(desktop.repaintRequests, before + 1);
}

TEST_F(ShellTest, ClearBoardAreaWithoutBarsCoversAll) {
  FitWindowToBoard(p, 256, 192);
  Surface& c = p.graphics.client;
  std::fill(c.pixels.begin(), c.pixels.end(), kBlack);
  ClearBoardArea(p);
  // With both bars off nothing is spared, so the whole buffer is tested and not just its corners.
  for (std::uint32_t px : c.pixels) ASSERT_EQ(px, kButtonFace);
}

struct ScoreBarCase {
  const char* name;
  GameKind kind;
  int colours;
  // Entry 0 is not shown: part 0 of the bar takes entry 1, part 1 takes entry 2, and so on.
  std::array<int, 6> remaining;
  int selection;
  double score;
  bool scoreOption;
  // In order: five parts for the cells left, one for the selection, one for the score. A part
  // without a value holds a single space, not an empty text.
  std::array<const char*, 7> texts;
};

class ScoreBarTest : public ShellTest, public ::testing::WithParamInterface<ScoreBarCase> {};

TEST_P(ScoreBarTest, Parts) {
  const ScoreBarCase& c = GetParam();
  p.game.kind = c.kind;
  p.game.geometry.CellNo = static_cast<std::int8_t>(c.colours);
  p.game.board.RemainingCount = c.remaining;
  p.game.selection.size = c.selection;
  p.game.score = c.score;
  SetMenuCheck(p, cmd::ScoreOption, c.scoreOption);
  // A value no case expects, so a part that UpdateScoreBar fails to write shows up as a mismatch.
  desktop.scoreBarTexts.fill("unset");
  UpdateScoreBar(p);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(desktop.scoreBarTexts[i], c.texts[i]) << "part " << i;
}

// Parts beyond the number of colours are blank, but a colour with no cells left shows 0. The
// selection appears from two cells up. With the score option on, the cells left are taken off the
// score, which may go below zero: 4 - 20 = -16. The path game has one count for all its pieces, in
// entry 1, and leaves the next four parts blank. A score of 1e9 is written out in full, without an
// exponent.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ScoreBarTest,
    ::testing::Values(
        ScoreBarCase{"FiveColours",
                     GameKind::Cluster,
                     5,
                     {0, 1, 2, 3, 4, 5},
                     7,
                     49,
                     false,
                     {"1", "2", "3", "4", "5", "7", "49"}},
        ScoreBarCase{"ThreeColours",
                     GameKind::AnimatedCluster,
                     3,
                     {0, 9, 0, 12, 0, 0},
                     2,
                     0,
                     false,
                     {"9", "0", "12", " ", " ", "2", "0"}},
        ScoreBarCase{
            "OneCellSelected", GameKind::Cluster, 5, {}, 1, 0, false, {"0", "0", "0", "0", "0", " ", "0"}},
        ScoreBarCase{"ScoreOptionCountsTheRest",
                     GameKind::Cluster,
                     4,
                     {0, 5, 5, 5, 2, 0},
                     0,
                     120,
                     true,
                     {"5", "5", "5", "2", " ", " ", "103"}},
        ScoreBarCase{"RestAboveScore",
                     GameKind::Cluster,
                     3,
                     {0, 20, 0, 0, 0, 0},
                     0,
                     4,
                     true,
                     {"20", "0", "0", " ", " ", " ", "-16"}},
        ScoreBarCase{"PathPiecesInPartZero",
                     GameKind::Path,
                     15,
                     {0, 42, 0, 0, 0, 0},
                     3,
                     1e9,
                     false,
                     {"42", " ", " ", " ", " ", "3", "1000000000"}}),
    [](const auto& param) { return std::string(param.param.name); });

// A fitted window with both bars on and a tile sheet painted in known colours, so that a test can
// tell which part of the sheet was copied to which place in the legend.
class LegendTest : public ShellTest {
 public:
  // Each 20 x 20 source square of the sheet's bottom rows gets its own colour.
  static std::uint32_t Marker(int sx, int sy) {
    // The column can reach 500 and so needs nine bits, the ninth falling on the lowest bit of the
    // row. The row values passed in are even, so different pairs still give different colours.
    return 0xFF000000u | static_cast<std::uint32_t>(sy << 8 | sx);
  }

  LegendTest() {
    p.graphics.TileSheet.Resize(512, 552, kButtonFace);
    for (int row = 512; row < 552; ++row)
      for (int x = 0; x < 512; ++x) p.graphics.TileSheet.At(x, row) = Marker(x / 20 * 20, row / 20 * 20 + 12);
    // Both marks must be set before the fit, or the window would have no room for the legend, and
    // BoardTop would give a different row.
    SetMenuCheck(p, cmd::ToolBar, true);
    SetMenuCheck(p, cmd::ScoreBar, true);
    FitWindowToBoard(p, 512, 384);
    // First row of the icons: 30 + 384 + 4 = 418.
    y = BoardTop(p) + 384 + 4;
  }

  // True when the 20-pixel-high block at (x, y) shows the source square (sx, sy) in full.
  bool Shows(int x, int sx, int sy, int w = 20) const {
    // Compares with the sheet pixel by pixel instead of with a marker, so a shifted or scaled copy
    // fails as well. The width is a parameter because the score label is 40 pixels wide.
    for (int j = 0; j < 20; ++j)
      for (int i = 0; i < w; ++i)
        if (p.graphics.client.At(x + i, y + j) != p.graphics.TileSheet.At(sx + i, sy + j)) return false;
    return true;
  }

  int y = 0;
};

TEST_F(LegendTest, ThreeColoursHandAndScoreLabel) {
  p.game.kind = GameKind::Cluster;
  p.game.geometry.CellNo = 3;
  DrawScoreLegend(p, BoardTop(p));
  // The edge step for this 522-pixel window. Each icon starts 4 pixels into its part.
  const int e = 60;
  EXPECT_TRUE(Shows(4, 0, 512));
  EXPECT_TRUE(Shows(e + 4, 20, 512));
  EXPECT_TRUE(Shows(2 * e + 4, 40, 512));
  // The fourth part begins at 180, where a fourth colour would have its icon at 184.
  EXPECT_FALSE(Shows(3 * e + 4, 60, 512));  // no fourth colour
  EXPECT_TRUE(Shows(5 * e + 4, 0, 532));    // hand over the selection part
  EXPECT_TRUE(Shows(6 * e + 4, 20, 532, 40));
  EXPECT_EQ(p.shell.busy, 0);
  ASSERT_FALSE(desktop.invalidated.empty());
  // The area to repaint starts one row above the icons, where the cleared band begins.
  EXPECT_EQ(desktop.invalidated.back().top, y - 1);
}

TEST_F(LegendTest, PathShowsOnePiece) {
  p.game.kind = GameKind::Path;
  p.game.geometry.CellNo = 15;
  DrawScoreLegend(p, BoardTop(p));
  EXPECT_TRUE(Shows(4, 0, 512));
  // The path game has 15 kinds of piece here, yet the number of icons does not follow CellNo as it
  // does for colours.
  EXPECT_FALSE(Shows(64, 20, 512));
  EXPECT_TRUE(Shows(304, 0, 532));
}

TEST_F(LegendTest, BandIsClearedAndNothingDrawnWithoutScoreBar) {
  Surface& c = p.graphics.client;
  std::fill(c.pixels.begin(), c.pixels.end(), kBlack);
  SetMenuCheck(p, cmd::ScoreBar, false);
  DrawScoreLegend(p, BoardTop(p));
  // Without the score bar the call returns the buffer as it was: it does not even clear the band.
  EXPECT_EQ(c.At(220, y), kBlack);
  SetMenuCheck(p, cmd::ScoreBar, true);
  DrawScoreLegend(p, BoardTop(p));
  // x = 220 lies right of the fourth icon's place, 184 to 203, and left of the next part at 240,
  // so the background shows there.
  EXPECT_EQ(c.At(220, y - 1), kButtonFace);  // between icons, top row of the band
  EXPECT_EQ(c.At(220, y + 22), kButtonFace);
  EXPECT_EQ(c.At(220, y + 23), kBlack);  // the band is 24 rows
}

TEST_F(ShellTest, ToolBarButtonsImagesAndMoveCounter) {
  CreateToolBar(p);
  ASSERT_EQ(desktop.toolButtons.size(), 8u);
  EXPECT_EQ(desktop.toolButtons[7].command, cmd::Redo);
  // Eight buttons share a strip of five 16-pixel images.
  EXPECT_EQ(desktop.toolBarImages.width, 5 * 16);
  EXPECT_EQ(desktop.toolBarImages.height, 16);
  EXPECT_FALSE(desktop.toolBarVisible);
  // m = (29 - 19) div 2 = 5.
  EXPECT_EQ(desktop.moveCounterPlace.left, 142);
  // The top is m + 2 = 7 and the height 27 - 2m = 17, which centres the counter in the bar.
  EXPECT_EQ(desktop.moveCounterPlace.top, 7);
  EXPECT_EQ(desktop.moveCounterPlace.Width(), 120);
  EXPECT_EQ(desktop.moveCounterPlace.Height(), 17);
}

// The counter's box ends inside the window, two pixels short of its right edge, whatever the
// board's width.
TEST_F(ShellTest, MoveCounterEndsInsideTheWindow) {
  BothBarsOn();
  CreateToolBar(p);
  // The right limit is the client width less 2. For a board of 256 the client is 260, so 258 - 142
  // = 116 are left; 260 gives 262 - 142 = 120, which is also the most the counter takes, as the
  // board of 512 shows.
  const std::pair<int, int> widths[] = {{256, 116}, {260, 120}, {512, 120}};  // board, counter
  for (const auto& [board, counter] : widths) {
    FitWindowToBoard(p, board, 192);
    EXPECT_EQ(desktop.moveCounterPlace.left, 142) << board;
    EXPECT_EQ(desktop.moveCounterPlace.Width(), counter) << board;
    EXPECT_LE(desktop.moveCounterPlace.right, desktop.clientWidth - 2) << board;
    EXPECT_EQ(desktop.moveCounterPlace.Height(), 17) << board;
  }
}

TEST_F(ShellTest, MoveCounterUnderATallMenuBarTruncatesTowardsZero) {
  desktop.menuBarHeight = 30;  // (29 - 30) div 2 = 0, not -1
  CreateToolBar(p);
  // With m = 0 the same sums give a top of 2 and a height of 27; rounding down to -1 would make
  // them 1 and 29.
  EXPECT_EQ(desktop.moveCounterPlace.top, 2);
  EXPECT_EQ(desktop.moveCounterPlace.Height(), 27);
}

TEST_F(ShellTest, EnableToolButtonReachesTheDesktop) {
  CreateToolBar(p);
  EnableToolButton(p, cmd::Redo, false);
  EXPECT_FALSE(desktop.toolButtonEnabled[cmd::Redo]);
  EnableToolButton(p, cmd::Redo, true);
  EXPECT_TRUE(desktop.toolButtonEnabled[cmd::Redo]);
}

// A 4-bit picture header with `entries` colours, each given as (red, green, blue).
std::vector<std::uint8_t> SmallDib(std::vector<std::array<std::uint8_t, 3>> colours, std::uint32_t clrUsed) {
  // The 40 bytes are a standard bitmap info header, left at zero except for its own size, the bits
  // per pixel at offset 14 and the number of colours used at offset 32.
  std::vector<std::uint8_t> dib(40, 0);
  dib[0] = 40;
  dib[14] = 4;
  // Only the low byte is written, which is enough for counts up to 255. Zero means the full table
  // for the depth, 16 entries at 4 bits.
  dib[32] = static_cast<std::uint8_t>(clrUsed);
  // The table stores blue, green, red and a spare byte, the reverse of the order in which the
  // caller gives a colour.
  for (const auto& c : colours) dib.insert(dib.end(), {c[2], c[1], c[0], 0});
  return dib;
}

TEST(ReplaceLightGreyEntry, OnlyTheFirstExactGrey) {
  // The second entry is one step off in blue and must survive. The third is the first exact match
  // and is replaced; the fourth is an equal grey and stays, since the search ends at the first
  // hit.
  auto dib = SmallDib({{0, 0, 0}, {192, 192, 191}, {192, 192, 192}, {192, 192, 192}}, 4);
  ReplaceLightGreyEntry(dib, 0xFF112233u);
  const std::vector<std::uint8_t> table(dib.begin() + 40, dib.end());
  EXPECT_EQ(table,
            (std::vector<std::uint8_t>{0, 0, 0, 0, 191, 192, 192, 0, 0x33, 0x22, 0x11, 0, 192, 192, 192, 0}));
}

TEST(ReplaceLightGreyEntry, StaysInsideATruncatedPicture) {
  // The header claims 16 colours but only one entry is there; nothing past the end is touched.
  auto dib = SmallDib({{1, 2, 3}}, 0);
  // Two bytes of what could be a light grey entry. The picture now ends at 46 bytes, in the middle
  // of the second entry, so a search that trusted the header's count would read past the end.
  dib.push_back(192);
  dib.push_back(192);
  const auto before = dib;
  ReplaceLightGreyEntry(dib, 0xFF112233u);
  EXPECT_EQ(dib, before);
  // Shorter than the header itself, so not even the colour count can be read.
  std::vector<std::uint8_t> tiny(10, 192);
  ReplaceLightGreyEntry(tiny, 0xFF112233u);
  EXPECT_EQ(tiny, std::vector<std::uint8_t>(10, 192));
}

}  // namespace
}  // namespace kotari
