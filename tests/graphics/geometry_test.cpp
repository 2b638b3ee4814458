/*
 * Covers how cell size, board size, colour count and tile picture act on one another, and how the
 * menu marks and the customize dialog follow them. The setters report whether something changed,
 * and the dialog's OK starts a new game or merely repaints accordingly. A tile picture reaches
 * furthest: it settles the game kind, and with it the cell size, the colour count and the submenus
 * that can be used. Tests that look for a restart set GameOver to 1 first, since starting a game
 * clears it.
 */
#include <gtest/gtest.h>

#include "app/board_geometry.h"
#include "app/customize_dialog.h"
#include "app/menu_marks.h"
#include "app/program.h"
#include "app/tile_picture.h"
#include "graphics/picture_files.h"
#include "graphics/tile_sheet.h"
#include "resources/dialogs.h"
#include "support/fake_platform.h"

namespace kotari {
namespace {

using namespace kotari::testing;

struct GeometryTest : ::testing::Test {
  FakePlatform desktop;
  Program p{desktop};
  void SetUp() override {
    p.game.kind = GameKind::Cluster;
    // The sheet has to exist before the next call fills it.
    CreateTileSheet(p.graphics);
    BuildTileSheet(p, nullptr);
  }
  // Gives the id of the checked sheet item, or 0 if none is checked. The loop relies on the ids
  // running without a gap from SheetSmall to SheetCustomize, and a second mark fails the test,
  // since the items exclude each other.
  int CheckedSheetItem() const {
    int found = 0;
    for (int id = cmd::SheetSmall; id <= cmd::SheetCustomize; ++id)
      if (IsMenuChecked(p, id)) {
        EXPECT_EQ(found, 0) << "two sheet items checked";
        found = id;
      }
    return found;
  }
};

TEST_F(GeometryTest, StandardSheetSizesGiveTheirCellsAtEveryCellSize) {
  struct Case {
    int cellSize, item, columns, rows;
  };
  const Case cases[] = {
      {32, cmd::SheetSmall, 8, 6},   {32, cmd::SheetNormal, 16, 12}, {32, cmd::SheetLarge, 24, 18},
      {4, cmd::SheetSmall, 64, 48},  {4, cmd::SheetNormal, 128, 96}, {4, cmd::SheetLarge, 192, 144},
      {16, cmd::SheetSmall, 16, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cellSize << " " << c.item);
    p.game.geometry.CellSize = c.cellSize;
    // The standard sizes are fixed in pixels, and the cell counts follow: 512 x 384 is 16 x 12
    // cells of 32 or 128 x 96 cells of 4.
    const int pixels[][2] = {{256, 192}, {512, 384}, {768, 576}};
    const int* size = pixels[c.item - cmd::SheetSmall];
    // Each case picks a different sheet item from the one before it, so the call has a change to
    // report.
    EXPECT_TRUE(SetSheetSize(p, size[0] / c.cellSize, size[1] / c.cellSize));
    EXPECT_EQ(p.game.geometry.SheetSizeX, c.columns);
    EXPECT_EQ(p.game.geometry.SheetSizeY, c.rows);
    EXPECT_EQ(CheckedSheetItem(), c.item);
    // The window was fitted around the board.
    EXPECT_EQ(desktop.clientWidth, c.columns * c.cellSize + 4);
  }
}

TEST_F(GeometryTest, TheSameStandardSizeChangesNothingButACustomSizeAlwaysCounts) {
  EXPECT_TRUE(SetSheetSize(p, 16, 12));
  // Gives the window a size that does not suit the board, so that another fit would show in its
  // width.
  desktop.ResizeWindow(100, 100);
  EXPECT_FALSE(SetSheetSize(p, 16, 12));
  EXPECT_EQ(desktop.window.Width(), 100);  // not fitted again
  EXPECT_EQ(CheckedSheetItem(), cmd::SheetNormal);

  EXPECT_TRUE(SetSheetSize(p, 25, 20));
  EXPECT_EQ(CheckedSheetItem(), cmd::SheetCustomize);
  // The same 25 x 20 again, yet it is reported as a change, unlike the repeated standard size
  // above.
  EXPECT_TRUE(SetSheetSize(p, 25, 20));
  EXPECT_EQ(CheckedSheetItem(), cmd::SheetCustomize);
}

TEST_F(GeometryTest, SheetSizeIsCutToWholeCellsWithinTheLimits) {
  // The limit works out at 800 x 640 pixels, which is 25 x 20 cells of 32 or 200 x 160 cells of 4.
  // 30 x 30 cells would need 960 x 960, so both counts are cut.
  EXPECT_TRUE(SetSheetSize(p, 30, 30));
  EXPECT_EQ(p.game.geometry.SheetSizeX, 25);
  EXPECT_EQ(p.game.geometry.SheetSizeY, 20);
  EXPECT_EQ(CheckedSheetItem(), cmd::SheetCustomize);
  p.game.geometry.CellSize = 4;
  SetSheetSize(p, 1000, 1000);
  EXPECT_EQ(p.game.geometry.SheetSizeX, 200);
  EXPECT_EQ(p.game.geometry.SheetSizeY, 160);
  // Counts whose pixel size does not fit an int (a damaged file) are cut the same way.
  p.game.geometry.CellSize = 32;
  // Multiplied by 32 in 32 bits, 0x40000000 would wrap to 0 and look like a small board, so the
  // cut cannot rest on a plain int product.
  EXPECT_TRUE(SetSheetSize(p, 0x7FFFFFFF, 0x40000000));
  EXPECT_EQ(p.game.geometry.SheetSizeX, 25);
  EXPECT_EQ(p.game.geometry.SheetSizeY, 20);
  EXPECT_EQ(CheckedSheetItem(), cmd::SheetCustomize);
}

TEST_F(GeometryTest, CellSizeKeepsTheBoardsPixelSize) {
  SetSheetSize(p, 16, 12);
  // The mark is set by hand here so that the test can see it move to the new size.
  SetMenuCheck(p, cmd::CellNormal, true);
  // 16 x 12 cells of 32 cover 512 x 384 pixels, which holds 32 x 24 cells of 16. The pixel size is
  // still the normal one, so that sheet item stays checked.
  EXPECT_TRUE(SetCellSize(p, 16));
  EXPECT_EQ(p.game.geometry.SheetSizeX, 32);
  EXPECT_EQ(p.game.geometry.SheetSizeY, 24);
  EXPECT_FALSE(IsMenuChecked(p, cmd::CellNormal));
  EXPECT_TRUE(IsMenuChecked(p, cmd::CellSmall));
  EXPECT_EQ(CheckedSheetItem(), cmd::SheetNormal);
  EXPECT_FALSE(SetCellSize(p, 16));

  // 33 x 25 at 16 is a custom size; at 32 it becomes 16 x 12 and stays "Customize".
  SetSheetSize(p, 33, 25);
  // 33 * 16 = 528 pixels hold 16 whole cells of 32, and 25 * 16 = 400 hold 12; the remainders are
  // dropped.
  EXPECT_TRUE(SetCellSize(p, 32));
  EXPECT_EQ(p.game.geometry.SheetSizeX, 16);
  EXPECT_EQ(p.game.geometry.SheetSizeY, 12);
  EXPECT_EQ(CheckedSheetItem(), cmd::SheetCustomize);
  EXPECT_FALSE(SetCellSize(p, 12));  // no such cell size
}

TEST_F(GeometryTest, ColourCountIsLimitedByThePicture) {
  SetMenuCheck(p, cmd::Colours5, true);
  EXPECT_TRUE(SetColourCount(p, 3));
  EXPECT_EQ(p.game.geometry.CellNo, 3);
  EXPECT_TRUE(IsMenuChecked(p, cmd::Colours3));
  EXPECT_FALSE(IsMenuChecked(p, cmd::Colours5));
  // Three colours are already in use, so there is nothing to change.
  EXPECT_FALSE(SetColourCount(p, 3));

  p.graphics.OfferedColours = 3;
  // A count above what the picture offers is refused outright, not lowered to fit: the count and
  // its menu mark both stay at 3.
  EXPECT_FALSE(SetColourCount(p, 4));
  EXPECT_FALSE(SetColourCount(p, 5));
  EXPECT_EQ(p.game.geometry.CellNo, 3);
  EXPECT_TRUE(IsMenuChecked(p, cmd::Colours3));
}

struct CustomizeTest : GeometryTest {
  DialogHandle dialog = 0;
  // ASSERT_NE needs a function that returns void, so the handle is left in the member `dialog` for
  // the other helpers. They can be used only after this call.
  void Open() {
    OpenCustomizeDialog(p);
    dialog = desktop.FindDialog(113);
    ASSERT_NE(dialog, 0);
  }
  // In the steps below, position matters for the two thumb codes; the other codes move from the
  // bar's present value.
  void Scroll(int bar, int code, int position = 0) {
    desktop.SendDialogEvent(dialog, {DialogEventKind::Scroll, bar, code, position});
  }
  int Pos(int bar) { return desktop.dialogs[dialog].shown[bar].number; }
};

TEST_F(CustomizeTest, OpensWithTheRangesOfTheCellSize) {
  struct Case {
    int cellSize, columns, rows;
    std::pair<int, int> columnRange, rowRange;
  };
  // The lower ends are the small standard sheet and the upper ends the size limit: 256 / 32 = 8
  // and 800 / 32 = 25 columns, or 64 and 200 at cell size 4.
  const Case cases[] = {{32, 16, 12, {8, 25}, {6, 20}}, {4, 128, 96, {64, 200}, {48, 160}}};
  for (const Case& c : cases) {
    p.game.geometry.CellSize = c.cellSize;
    p.game.geometry.SheetSizeX = c.columns;
    p.game.geometry.SheetSizeY = c.rows;
    // Forgets the previous case's dialog. With a handle still stored, opening would not create a
    // new one.
    p.shell.customizeDialog = 0;
    Open();
    EXPECT_TRUE(desktop.dialogs[dialog].visible);
    EXPECT_EQ(desktop.dialogs[dialog].Range(kCustomizeColumnsBar), c.columnRange);
    EXPECT_EQ(desktop.dialogs[dialog].Range(kCustomizeRowsBar), c.rowRange);
    EXPECT_EQ(Pos(kCustomizeColumnsBar), c.columns);
    EXPECT_EQ(Pos(kCustomizeRowsBar), c.rows);
    EXPECT_EQ(desktop.dialogs[dialog].shown[kCustomizeSizeText].text, CustomizeSizeText(c.columns, c.rows));
  }
  // The expected text leaves three places for each number, enough for the largest count, 200.
  EXPECT_EQ(CustomizeSizeText(16, 12), " 横 ｘ 縦 :  16 ｘ  12 ");
}

TEST_F(CustomizeTest, ScrollRequestsMoveTheBarsWithinTheirRanges) {
  Open();
  struct Step {
    int bar, code, position, expected;
  };
  // Each step starts from the value the last one left, with the bars at 16 and 12 to begin with. A
  // page is 5: 16 goes to 11, and on the rows bar 12 goes to 7 and then stops at 6, the end of its
  // range. The last two codes on the columns bar leave its value alone.
  const Step steps[] = {
      {kCustomizeColumnsBar, kLineRight, 0, 17},   {kCustomizeColumnsBar, kLineLeft, 0, 16},
      {kCustomizeColumnsBar, kPageLeft, 0, 11},    {kCustomizeColumnsBar, kThumbPosition, 23, 23},
      {kCustomizeColumnsBar, kPageRight, 0, 25},  // 23 + 5 stops at the end of the range
      {kCustomizeColumnsBar, kThumbTrack, 9, 9},  // the value follows the dragged thumb
      {kCustomizeColumnsBar, kThumbTrack, 99, 25}, {kCustomizeColumnsBar, kScrollLeft, 0, 25},
      {kCustomizeColumnsBar, kEndScroll, 0, 25},   {kCustomizeRowsBar, kPageLeft, 0, 7},
      {kCustomizeRowsBar, kPageLeft, 0, 6},        {kCustomizeRowsBar, kLineLeft, 0, 6},
  };
  for (const Step& s : steps) {
    Scroll(s.bar, s.code, s.position);
    EXPECT_EQ(Pos(s.bar), s.expected) << s.bar << " code " << s.code;
  }
  // The text combines both bars, here with their final values.
  EXPECT_EQ(desktop.dialogs[dialog].shown[kCustomizeSizeText].text, CustomizeSizeText(25, 6));
}

TEST_F(CustomizeTest, OkTakesTheSizeAndStartsANewGame) {
  SetSheetSize(p, 16, 12);
  Open();
  Scroll(kCustomizeColumnsBar, kThumbPosition, 25);
  Scroll(kCustomizeRowsBar, kThumbPosition, 20);
  p.game.GameOver = 1;  // StartGame clears it
  // Command 1 is OK and 2 is Cancel. Up to this point the scrolling has changed only the dialog,
  // not the board.
  desktop.SendDialogEvent(dialog, {DialogEventKind::Command, 1});
  EXPECT_TRUE(desktop.dialogs[dialog].destroyed);
  EXPECT_EQ(p.shell.customizeDialog, 0);
  EXPECT_EQ(p.game.geometry.SheetSizeX, 25);
  EXPECT_EQ(p.game.geometry.SheetSizeY, 20);
  EXPECT_EQ(CheckedSheetItem(), cmd::SheetCustomize);
  EXPECT_EQ(p.game.GameOver, 0);

  // The same custom size again is still a change.
  Open();
  // Set again because the first OK cleared it; finding it 0 afterwards proves a second restart.
  p.game.GameOver = 1;
  desktop.SendDialogEvent(dialog, {DialogEventKind::Command, 1});
  EXPECT_EQ(p.game.GameOver, 0);
}

TEST_F(CustomizeTest, OkWithTheCheckedStandardSizeOnlyRepaints) {
  SetSheetSize(p, 16, 12);
  Open();
  p.game.GameOver = 1;
  // Drops earlier entries, so that what is found below comes from OK.
  desktop.invalidated.clear();
  desktop.SendDialogEvent(dialog, {DialogEventKind::Command, 1});
  // The normal size was already in use, so the setter reports no change and the running game is
  // kept.
  EXPECT_EQ(p.game.GameOver, 1);
  EXPECT_FALSE(desktop.invalidated.empty());
  EXPECT_EQ(CheckedSheetItem(), cmd::SheetNormal);
}

TEST_F(CustomizeTest, CancelChangesNothing) {
  SetSheetSize(p, 16, 12);
  Open();
  Scroll(kCustomizeColumnsBar, kThumbPosition, 20);
  desktop.SendDialogEvent(dialog, {DialogEventKind::Command, 2});
  EXPECT_TRUE(desktop.dialogs[dialog].destroyed);
  EXPECT_EQ(p.shell.customizeDialog, 0);
  // The bar stood at 20, but that value goes away with the dialog.
  EXPECT_EQ(p.game.geometry.SheetSizeX, 16);
}

TEST_F(CustomizeTest, OpeningAgainOnlyStopsTheAnimation) {
  Open();
  p.graphics.timerRunning = desktop.timerRunning = true;
  OpenCustomizeDialog(p);
  EXPECT_FALSE(desktop.timerRunning);
  // The second call finds the dialog open and adds no other, though it still stops the timer.
  EXPECT_EQ(desktop.dialogs.size(), 1u);
  EXPECT_EQ(p.shell.busy, 0);
}

// Changing pictures: when the game must start again and what follows the picture.
struct ApplyTest : GeometryTest {
  void SetUp() override {
    // The base has to run first, since it sets the kind to Cluster, which the next line takes back
    // to None as at start-up.
    GeometryTest::SetUp();
    p.game.kind = GameKind::None;
    SetMenuCheck(p, cmd::CellNormal, true);
    SetSheetSize(p, 16, 12);
  }
  // StartGame clears GameOver: a cheap sign that a new game began.
  bool Restarts(const std::string& path) {
    // Set before each call, so the result of an earlier picture cannot pass for a restart.
    p.game.GameOver = 1;
    ApplyTileBitmap(p, path);
    return p.game.GameOver == 0;
  }
};

TEST_F(ApplyTest, DecidesWhetherTheGameStartsAgain) {
  // The measurements decide the kind. At 32 pixels a square, 192 wide is six squares: the empty
  // one and five colours. Widths 160 and 128 give four and three colours. The taller pictures are
  // the path and animated ones.
  PictureFile cluster5("c5.bmp", TilePicture(192, 64, 32));
  PictureFile cluster4("c4.bmp", TilePicture(160, 64, 32));
  PictureFile cluster3("c3.bmp", TilePicture(128, 64, 32));
  PictureFile path("path.bmp", TilePicture(256, 128, 32));
  PictureFile animated("anim.bmp", TilePicture(256, 352, 32));

  SetMenuCheck(p, cmd::Colours5, true);
  EXPECT_TRUE(Restarts(cluster5.path));  // start-up: no kind before
  // Fewer colours than in use: a new game of four, with no cell and no count of colour 5.
  EXPECT_TRUE(Restarts(cluster4.path));
  EXPECT_EQ(p.game.geometry.CellNo, 4);
  EXPECT_EQ(p.game.board.RemainingCount[5], 0);
  // The result must be exactly 4: a 5 would be left over from the old game, and less would mean
  // that a colour is not in play.
  int highest = 0;
  for (int c = 0; c < p.game.geometry.SheetSizeX; ++c)
    for (int r = 0; r < p.game.geometry.SheetSizeY; ++r)
      highest = std::max(highest, p.game.board.at(c, r) & kContentMask);
  EXPECT_EQ(highest, 4);
  // 192 cells, so the new board is full.
  EXPECT_EQ(Rest(p.game.board), 16 * 12);
  EXPECT_FALSE(Restarts(cluster4.path));  // as many colours as in use: the game goes on
  EXPECT_FALSE(Restarts(cluster5.path));  // more offered than in use: the game goes on
  // A picture with five colours does not raise the count again; that is left to the menu.
  EXPECT_EQ(p.game.geometry.CellNo, 4);
  EXPECT_FALSE(Restarts(cluster4.path));
  // The check follows the lowered count, so that "4" and "5" stay meaningful choices.
  EXPECT_TRUE(IsMenuChecked(p, cmd::Colours4));
  EXPECT_FALSE(IsMenuChecked(p, cmd::Colours5));
  // Neither the cells nor their size change, so the game can go on with the new tiles.
  EXPECT_FALSE(Restarts(animated.path));  // cluster to animated at cell size 32
  EXPECT_EQ(p.game.kind, GameKind::AnimatedCluster);
  EXPECT_FALSE(p.shell.menu.IsSubmenuEnabled(1, 1));  // "Cell Size(&C)" greyed
  EXPECT_TRUE(p.shell.menu.IsSubmenuEnabled(1, 2));

  // A path game has 15 pieces in place of the chosen colours, so the old board cannot be kept and
  // the number menu has nothing to set.
  EXPECT_TRUE(Restarts(path.path));
  EXPECT_EQ(p.game.geometry.CellNo, 15);
  EXPECT_FALSE(p.shell.menu.IsSubmenuEnabled(1, 2));  // "Number(&N)" greyed
  EXPECT_TRUE(p.shell.menu.IsSubmenuEnabled(1, 1));

  // Leaving the path game for three colours: three in use and "3" checked.
  EXPECT_TRUE(Restarts(cluster3.path));
  EXPECT_EQ(p.game.geometry.CellNo, 3);
  EXPECT_TRUE(IsMenuChecked(p, cmd::Colours3));
  EXPECT_FALSE(IsMenuChecked(p, cmd::Colours4));
  EXPECT_FALSE(IsMenuChecked(p, cmd::Colours5));
  EXPECT_TRUE(p.shell.menu.IsSubmenuEnabled(1, 2));
}

TEST_F(ApplyTest, AnAnimatedPictureAtAnotherCellSizeRestartsAt32) {
  ApplyTileBitmap(p, "");
  SetCellSize(p, 16);
  EXPECT_EQ(p.game.geometry.SheetSizeX, 32);
  PictureFile animated("anim.bmp", TilePicture(96, 384, 24));
  // Here the cell size has to change from 16 to 32, which alters the number of cells, so the board
  // cannot be kept as it was in the switch at size 32.
  EXPECT_TRUE(Restarts(animated.path));
  EXPECT_EQ(p.game.geometry.CellSize, 32);
  // The pixel size is kept: 32 columns of 16 are 512 pixels, or 16 columns of 32.
  EXPECT_EQ(p.game.geometry.SheetSizeX, 16);
  EXPECT_EQ(p.game.geometry.SheetSizeY, 12);
  EXPECT_TRUE(IsMenuChecked(p, cmd::CellNormal));
}

TEST_F(ApplyTest, AnUnusableFileIsRememberedButTheBuiltInTilesShow) {
  PictureFile odd("odd.bmp", TilePicture(224, 64, 32));
  ApplyTileBitmap(p, odd.path);
  EXPECT_EQ(p.graphics.tileBitmapPath, odd.path);
  // The width is 192, not the file's 224, so the picture in use is not the one from the file,
  // although its path is kept.
  EXPECT_EQ(p.graphics.picture.width, 192);
  ApplyTileBitmap(p, "/nonexistent/tiles.bmp");
  // A path that cannot be opened is remembered in the same way, and the game still has a usable
  // kind.
  EXPECT_EQ(p.graphics.tileBitmapPath, "/nonexistent/tiles.bmp");
  EXPECT_EQ(p.game.kind, GameKind::Cluster);
  ApplyTileBitmap(p, "");
  EXPECT_EQ(p.graphics.tileBitmapPath, "");
}

}  // namespace
}  // namespace kotari
