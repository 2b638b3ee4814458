/*
 * Checks which pixels the drawing functions put into the client and which rectangles they
 * invalidate. The board tests fill the client with a marker and give each sheet square its own
 * colour, so a pixel shows whether it was drawn and from which square. Cell values pick the
 * square; the game kind and cell size decide how. SyncBoard also depends on earlier calls, because
 * it compares the board with what was last shown and draws just the differences.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/board_painting.h"
#include "app/menu_marks.h"
#include "app/program.h"
#include "app/tile_picture.h"
#include "graphics/tile_sheet.h"
#include "support/fake_platform.h"

namespace kotari {
namespace {

// Differs from each colour on the test sheet, whose red byte is 0.
constexpr std::uint32_t kMarker = 0xFF123456;

TEST(CellSource, FollowsTheRuleOfEachKind) {
  struct Case {
    GameKind kind;
    int cellSize;
    std::uint8_t cell;
    SourceSquare expected;
  };
  // Cluster tiles lie at colour times cell size, with the selected ones a row below: 0x23 at size
  // 16 gives x 48, y 16. Path pieces lie eight to a row, so piece 13 at size 8 is column 5, row 1,
  // or {40, 8}; selected pieces are two rows lower, at y 24. Animated tiles are at x 0 and y = 96
  // * colour - 64, which is 128 for colour 2, whether flagged or not.
  const Case cases[] = {
      {GameKind::Cluster, 16, 0x23, {48, 16, 16}},  // colour 3 selected
      {GameKind::Cluster, 16, 0x03, {48, 0, 16}},
      {GameKind::Cluster, 32, 0x00, {0, 0, 32}},
      {GameKind::Cluster, 32, 0x20, {0, 0, 32}},  // the flag alone is not "selected"
      {GameKind::Cluster, 4, 0x25, {20, 4, 4}},
      {GameKind::Path, 8, 0x2D, {40, 24, 8}},  // piece 13 selected
      {GameKind::Path, 8, 0x0D, {40, 8, 8}},
      {GameKind::Path, 32, 0x0F, {224, 32, 32}},
      {GameKind::Path, 32, 0x27, {224, 64, 32}},
      {GameKind::AnimatedCluster, 32, 0x02, {0, 128, 32}},
      {GameKind::AnimatedCluster, 32, 0x22, {0, 128, 32}},  // the highlight is the animation
      {GameKind::AnimatedCluster, 32, 0x05, {0, 416, 32}},
      {GameKind::AnimatedCluster, 32, 0x00, {0, 0, 32}},
  };
  for (const Case& c : cases) {
    FakePlatform desktop;
    Program p(desktop);
    p.game.kind = c.kind;
    p.game.geometry.CellSize = c.cellSize;
    const SourceSquare s = CellSource(p.game, c.cell);
    EXPECT_EQ(s.x, c.expected.x) << int(c.kind) << " " << int(c.cell);
    EXPECT_EQ(s.y, c.expected.y) << int(c.kind) << " " << int(c.cell);
    EXPECT_EQ(s.size, c.expected.size) << int(c.kind) << " " << int(c.cell);
  }
}

// The client is so small that its whole content can be compared as text.
struct FrameTest : ::testing::Test {
  FakePlatform desktop;
  Program p{desktop};
  void SetUp() override { p.graphics.client.Resize(8, 7, kButtonFace); }
  // '.' button face, 'W' white, 'B' black.
  std::string Picture() const {
    std::string out;
    for (int y = 0; y < p.graphics.client.height; ++y) {
      for (int x = 0; x < p.graphics.client.width; ++x) {
        const std::uint32_t px = p.graphics.client.At(x, y);
        out += px == kWhite ? 'W' : px == kBlack ? 'B' : '.';
      }
      // Ends each row, so a mismatch prints as a picture in the test output.
      out += '\n';
    }
    return out;
  }
};

TEST_F(FrameTest, EachStyleCoversBothEdgeColumnsAndRows) {
  struct Case {
    FrameStyle style;
    const char* picture;
  };
  // In the two-toned styles the right edge's colour takes the top right corner, and the left
  // edge's colour keeps the bottom left one.
  const Case cases[] = {
      {FrameStyle::Raised,
       "........\n"
       ".WWWWB..\n"
       ".W...B..\n"
       ".W...B..\n"
       ".WBBBB..\n"
       "........\n"
       "........\n"},
      {FrameStyle::Sunken,
       "........\n"
       ".BBBBW..\n"
       ".B...W..\n"
       ".B...W..\n"
       ".BWWWW..\n"
       "........\n"
       "........\n"},
      {FrameStyle::AllWhite,
       "........\n"
       ".WWWWW..\n"
       ".W...W..\n"
       ".W...W..\n"
       ".WWWWW..\n"
       "........\n"
       "........\n"},
      {FrameStyle::AllBlack,
       "........\n"
       ".BBBBB..\n"
       ".B...B..\n"
       ".B...B..\n"
       ".BBBBB..\n"
       "........\n"
       "........\n"},
  };
  for (const Case& c : cases) {
    p.graphics.client.Resize(8, 7, kButtonFace);
    desktop.invalidated.clear();
    // Width 4 and height 3 are the distances between the edge lines, so the lines run at x 1 and 5
    // and at y 1 and 4. The invalidated rectangle ends one past them, at 6 and 5.
    Draw3dFrame(p, 1, 1, 4, 3, c.style);
    EXPECT_EQ(Picture(), c.picture);
    ASSERT_EQ(desktop.invalidated.size(), 1u);
    EXPECT_EQ(desktop.invalidated[0].left, 1);
    EXPECT_EQ(desktop.invalidated[0].top, 1);
    EXPECT_EQ(desktop.invalidated[0].right, 6);
    EXPECT_EQ(desktop.invalidated[0].bottom, 5);
  }
}

TEST_F(FrameTest, IsClippedToTheClientArea) {
  // The side edges fall at x -2 and 18 and the bottom edge at y 14, outside the 8 x 7 client. Only
  // the top edge at y 4 is left, cut to the client's width.
  Draw3dFrame(p, -2, 4, 20, 10, FrameStyle::Raised);
  EXPECT_EQ(Picture(),
            "........\n"
            "........\n"
            "........\n"
            "........\n"
            "WWWWWWWW\n"
            "........\n"
            "........\n");
}

TEST_F(FrameTest, BoardFrameLiesNextToTheOutermostCells) {
  p.game.geometry = {2, 1, 2, 5};  // 2 x 1 cells of 2 pixels
  // The argument is the board's top; the left margin of 2 pixels is fixed. The frame is the sunken
  // one, black at the top and left.
  DrawBoardFrame(p, 2);
  // Cells cover x 2..5, y 2..3; the frame runs on x = 1 and 6, y = 1 and 4.
  EXPECT_EQ(Picture(),
            "........\n"
            ".BBBBBW.\n"
            ".B....W.\n"
            ".B....W.\n"
            ".BWWWWW.\n"
            "........\n"
            "........\n");
}

// A board whose sheet squares each carry their own colour, drawn into a marked client.
struct BoardTest : ::testing::Test {
  FakePlatform desktop;
  Program p{desktop};
  // Receives the column and row of the cells that SyncBoard draws once p.drawTrace points here.
  std::vector<std::pair<int, int>> trace;

  void SetUp() override {
    p.game.kind = GameKind::Cluster;
    p.game.geometry = {16, 12, 32, 5};
    CreateTileSheet(p.graphics);
    for (int y = 0; y < 512; ++y)
      for (int x = 0; x < 512; ++x) p.graphics.TileSheet.At(x, y) = SheetColour(x / 32, y / 32);
    p.graphics.hasTileBitmap = true;
    // Leaves 2 pixels on each side of the board, and 30 more in height for the tool bar that
    // pushes it down in some tests.
    p.graphics.client.Resize(16 * 32 + 4, 12 * 32 + 4 + 30, kMarker);
    // Colours 1 to 5 follow the diagonals, so neighbouring cells differ and a tile drawn one cell
    // off is noticed.
    for (int i = 0; i < 16; ++i)
      for (int j = 0; j < 12; ++j) p.game.board.at(i, j) = static_cast<std::uint8_t>(1 + (i + j) % 5);
  }
  // Column 4, row 1 of the sheet becomes 0xFF000401. For a cluster game the column is the cell's
  // colour and the row tells whether it is highlighted.
  static std::uint32_t SheetColour(int column, int row) {
    return 0xFF000000u | static_cast<std::uint32_t>(column << 8 | row);
  }
  // Looks at the cell's top left pixel; y0 is the top of the board.
  bool Drawn(int i, int j, int y0) const { return p.graphics.client.At(2 + i * 32, y0 + j * 32) != kMarker; }
};

TEST_F(BoardTest, SyncDrawsTheChangedCellsAndShowsThemAtOnce) {
  SetMenuCheck(p, cmd::ToolBar, true);  // board top 28 + 2
  // Makes the whole board count as shown, which gives SyncBoard something to compare with.
  DrawAllCells(p, 30);
  desktop.invalidated.clear();
  p.drawTrace = &trace;
  // Colour 4 highlighted: a group of two, one cell of which is already shown so.
  p.game.selection = {2, 3, 3, 2, 3};
  p.game.board.at(3, 3) = 0x24;
  p.game.board.at(3, 2) = 0x24;
  DrawAllCells(p, 30);  // (3, 3) and (3, 2) shown highlighted already: nothing left to draw
  desktop.invalidated.clear();
  SyncBoard(p);
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(desktop.invalidated.empty());

  p.game.board.at(3, 2) = 0x04;  // leaves the group
  p.game.board.at(5, 1) = 0x05;
  // The size stays the same, but the pixels are wiped to the marker while the record of shown
  // cells remains. Whatever SyncBoard draws next stands out.
  p.graphics.client.Resize(p.graphics.client.width, p.graphics.client.height, kMarker);
  SyncBoard(p);
  EXPECT_EQ(trace, (std::vector<std::pair<int, int>>{{3, 2}, {5, 1}}));  // (3, 3) shows as it is
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Cell (3, 2) starts at x 98, y 94 and cell (5, 1) at x 162, y 62. Both are unselected, so
      // their pixels come from row 0 of the sheet.
      ASSERT_EQ(p.graphics.client.At(2 + 96 + x, 30 + 64 + y), SheetColour(4, 0));
      ASSERT_EQ(p.graphics.client.At(2 + 160 + x, 30 + 32 + y), SheetColour(5, 0));
    }
  // Nothing else is drawn.
  EXPECT_EQ(p.graphics.client.At(2 + 96 - 1, 30 + 64), kMarker);
  EXPECT_EQ(p.graphics.client.At(2 + 128, 30 + 64), kMarker);
  EXPECT_EQ(p.graphics.client.At(2 + 96, 30 + 96), kMarker);  // (3, 3) kept its highlight
  // One rectangle around both cells.
  ASSERT_EQ(desktop.invalidated.size(), 1u);
  // Left and bottom come from (3, 2), 94 + 32 = 126; top and right come from (5, 1), 162 + 32 =
  // 194.
  EXPECT_EQ(desktop.invalidated[0].left, 98);
  EXPECT_EQ(desktop.invalidated[0].top, 62);
  EXPECT_EQ(desktop.invalidated[0].right, 194);
  EXPECT_EQ(desktop.invalidated[0].bottom, 126);
}

TEST_F(BoardTest, CopyCellIsClippedAtTheClientEdge) {
  p.graphics.client.Resize(40, 20, kMarker);
  // The returned rectangle is the clipped one, so its right and bottom equal the client's size.
  const Rect inside = CopyCell(p.graphics, p.game, 1, 0, 0);  // x 34 ... 65, only 6 columns inside
  EXPECT_EQ(p.graphics.client.At(39, 19), SheetColour(p.game.board.at(1, 0), 0));
  EXPECT_EQ(inside.right, 40);
  EXPECT_EQ(inside.bottom, 20);
  EXPECT_TRUE(CopyCell(p.graphics, p.game, 5, 5, 0).Empty());  // wholly outside: nothing to show
}

TEST_F(BoardTest, DrawAllCellsDrawsEveryCellOnceAKindIsSet) {
  DrawAllCells(p, 30);
  // Samples the last pixel of each square, which shows that the tile was copied to its full size.
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 12; ++j)
      ASSERT_EQ(p.graphics.client.At(2 + i * 32 + 31, 30 + j * 32 + 31),
                SheetColour(p.game.board.at(i, j), 0));
  EXPECT_EQ(p.shell.busy, 0);
  p.graphics.client.Resize(p.graphics.client.width, p.graphics.client.height, kMarker);
  // Without a kind there is no rule for choosing a square, so nothing is drawn.
  p.game.kind = GameKind::None;
  DrawAllCells(p, 30);
  EXPECT_FALSE(Drawn(0, 0, 30));
}

TEST_F(BoardTest, PaintBoardDrawsTheCellsNearTheUpdateRectangle) {
  SetMenuCheck(p, cmd::ToolBar, true);  // board top 28 + 2
  const int y0 = 30;
  struct Case {
    Rect update;
    int firstColumn, endColumn, firstRow, endRow;
  };
  // The end values are exclusive. In the third case x 100 lies in column 3, and columns 2 to 4 are
  // drawn; y 200 is 170 below the board's top, in row 5, and rows 4 to 6 are drawn. The surplus is
  // cut at the board's edges.
  const Case cases[] = {
      {{480, 100, 516, 200}, 14, 16, 1, 7},  // strip along the right edge
      {{0, 0, 516, 10}, 0, 16, 0, 2},        // inside the tool bar: the first row is raised to 0
      {{100, 200, 101, 201}, 2, 5, 4, 7},
      {{0, 0, 516, 470}, 0, 16, 0, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.update.left << "," << c.update.top);
    p.graphics.client.Resize(p.graphics.client.width, p.graphics.client.height, kMarker);
    PaintBoard(p, c.update);
    for (int i = 0; i < 16; ++i)
      for (int j = 0; j < 12; ++j) {
        const bool expected = i >= c.firstColumn && i < c.endColumn && j >= c.firstRow && j < c.endRow;
        ASSERT_EQ(Drawn(i, j, y0), expected) << "cell " << i << "," << j;
      }
    // The frame is drawn whole, whatever the update rectangle.
    EXPECT_EQ(p.graphics.client.At(1, y0 + 200), kBlack);
    // The cells end at x 513, so 514 is the frame's right edge.
    EXPECT_EQ(p.graphics.client.At(16 * 32 + 2, y0 + 5), kWhite);
    EXPECT_EQ(p.shell.busy, 0);
  }
}

TEST_F(BoardTest, NothingIsPaintedWithoutATilePicture) {
  p.graphics.hasTileBitmap = false;
  // The rectangle covers the whole board, so an empty result can only come from the absent
  // picture. Frame and cells both stay away.
  PaintBoard(p, {0, 0, 516, 470});
  RepaintAll(p);
  for (std::uint32_t px : p.graphics.client.pixels) ASSERT_EQ(px, kMarker);
  EXPECT_TRUE(desktop.invalidated.empty());
}

TEST_F(BoardTest, RepaintAllDrawsFrameAndCells) {
  RepaintAll(p);
  EXPECT_EQ(p.graphics.client.At(1, 0), kBlack);  // no tool bar: board top 0, frame at -1 is cut
  EXPECT_EQ(p.graphics.client.At(0, 0), kMarker);
  // The last cell stands for the far corner of the board, here with its top at 0.
  EXPECT_TRUE(Drawn(15, 11, 0));
  EXPECT_FALSE(desktop.invalidated.empty());
}

}  // namespace
}  // namespace kotari
