/*
 * Checks how a tile picture becomes the sheet that the tiles are drawn from. KindFromShape picks a
 * layout from the picture's size, and BuildTileSheet loads the picture, scales its tiles to the
 * cell size and fills the legend icons at row 512 and the score label at row 532. Most tests write
 * a picture of flat colours, build the sheet and compare whole squares, so a wrong source tile
 * shows as a wrong colour. CreateTileSheet has to run first to give a blank sheet. StretchCopy,
 * the scaling step, is tested separately at the end.
 */
#include "graphics/tile_sheet.h"

#include <gtest/gtest.h>

#include "app/program.h"
#include "app/tile_picture.h"
#include "graphics/picture_files.h"
#include "graphics/stretch.h"
#include "support/fake_platform.h"

namespace kotari {
namespace {

using namespace kotari::testing;

// desktop is declared before p because members are built in that order and Program is given a
// reference to it.
struct SheetTest : ::testing::Test {
  FakePlatform desktop;
  Program p{desktop};
  void SetUp() override { CreateTileSheet(p.graphics); }
  std::uint32_t Sheet(int x, int y) const { return p.graphics.TileSheet.At(x, y); }
  // Every pixel of a square of the sheet has the colour.
  void ExpectSquare(int x, int y, int size, std::uint32_t colour) {
    // A failed ASSERT leaves only this helper, so a bad square reports its first wrong pixel and
    // the calling test goes on.
    for (int j = 0; j < size; ++j)
      for (int i = 0; i < size; ++i)
        ASSERT_EQ(Sheet(x + i, y + j), colour) << "sheet (" << x + i << ", " << y + j << ")";
  }
  // A highlighted square at a small cell: a white rim one pixel wide around the colour.
  void ExpectRimmedSquare(int x, int y, int size, std::uint32_t colour) {
    for (int j = 0; j < size; ++j)
      for (int i = 0; i < size; ++i) {
        // The outermost pixels on all four sides; at size 4 this leaves a 2 x 2 centre of the
        // tile's colour.
        const bool rim = i == 0 || j == 0 || i == size - 1 || j == size - 1;
        ASSERT_EQ(Sheet(x + i, y + j), rim ? kWhite : colour) << "sheet (" << x + i << ", " << y + j << ")";
      }
  }
};

TEST_F(SheetTest, KindFromShapeFollowsItsTableInOrder) {
  struct Case {
    int width, height;
    SheetLayout layout;
    int offered, cellNo, frames;
  };
  // At height 64 the colours are width / 32 less one, so 192 gives 5. Animated frames are width /
  // 24 or width / 32: 96 x 384 gives 4 by the first, 512 gives 16 by the second, and 544 would be
  // 17 and is refused. Refused shapes report 5 colours and 0 frames.
  const Case cases[] = {
      {192, 64, SheetLayout::Cluster, 5, 5, 0},      {160, 64, SheetLayout::Cluster, 4, 4, 0},
      {128, 64, SheetLayout::Cluster, 3, 3, 0},      {224, 64, SheetLayout::None, 5, 5, 0},
      {96, 64, SheetLayout::None, 5, 5, 0},          {256, 128, SheetLayout::Path, 15, 15, 0},
      {128, 128, SheetLayout::None, 5, 5, 0},        {256, 64, SheetLayout::None, 5, 5, 0},
      {96, 384, SheetLayout::Animated24, 5, 5, 4},   {64, 384, SheetLayout::Animated32, 5, 5, 2},
      {512, 352, SheetLayout::Animated32, 5, 5, 16}, {544, 352, SheetLayout::None, 5, 5, 0},
      {320, 200, SheetLayout::Animated32, 5, 5, 10}, {0, 200, SheetLayout::None, 5, 5, 0},
      {192, -64, SheetLayout::Animated32, 5, 5, 6},  // a top-down height is taken with its sign
      {100, 384, SheetLayout::None, 5, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    // A new program for each row, so values set by one shape cannot carry over to the next.
    FakePlatform d;
    Program q(d);
    // A cell of 16 and a width of 32 are the reverse of what the animated layouts set, so both a
    // missing and an unwanted change show.
    q.game.geometry.CellSize = 16;
    q.game.geometry.SheetSizeX = 32;
    q.game.geometry.SheetSizeY = 24;
    DibInfo header;
    header.width = c.width;
    header.height = c.height;
    EXPECT_EQ(KindFromShape(q, header), c.layout);
    EXPECT_EQ(q.graphics.OfferedColours, c.offered);
    EXPECT_EQ(q.game.geometry.CellNo, c.cellNo);
    EXPECT_EQ(q.graphics.FrameCount, c.frames);
    const bool animated = c.layout == SheetLayout::Animated24 || c.layout == SheetLayout::Animated32;
    EXPECT_EQ(q.game.geometry.CellSize, animated ? 32 : 16);
    EXPECT_EQ(q.game.geometry.SheetSizeX, animated ? 16 : 32);
  }
}

TEST_F(SheetTest, ClusterTilesScaleToTheCellSizeAndFillTheLegendStrip) {
  p.game.geometry.CellSize = 16;
  PictureFile file("cluster.bmp", TilePicture(192, 64, 32));
  ASSERT_TRUE(BuildTileSheet(p, &file.path));
  EXPECT_EQ(p.game.kind, GameKind::Cluster);
  // The picture's 6 x 2 tiles shrink from 32 to 16 pixels and cover 96 x 32 of the sheet.
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 6; ++column)
      ExpectSquare(column * 16, row * 16, 16, TileColour(column, row));
  // Beyond the scaled picture the sheet keeps what it had.
  EXPECT_EQ(Sheet(96, 0), kButtonFace);
  EXPECT_EQ(Sheet(0, 32), kButtonFace);
  // Column 0 has no icon: icon k comes from column k of the normal row, enlarged or shrunk to 20
  // pixels.
  for (int k = 1; k <= 5; ++k) ExpectSquare(20 * (k - 1), 512, 20, TileColour(k, 0));
  // The label strip is the built-in score label, unscaled.
  std::optional<TileBitmapData> label = LoadDib(106);
  ASSERT_TRUE(label.has_value());
  // The label begins right below the 20-pixel icons, at 512 + 20.
  std::optional<Surface> decoded = DecodeDib(label->bytes);
  for (int y = 0; y < decoded->height; ++y)
    for (int x = 0; x < decoded->width; ++x) ASSERT_EQ(Sheet(x, 532 + y), decoded->At(x, y));
}

// The highlighted tiles keep their own look at the larger cells; from 8 pixels down, where the
// shrink leaves little of it, they get a white rim, and the normal tiles never do.
TEST_F(SheetTest, HighlightedTilesGetAWhiteRimAtSmallCells) {
  PictureFile file("cluster.bmp", TilePicture(192, 64, 32));
  for (int c : {32, 16, 8, 4}) {
    SCOPED_TRACE(c);
    // A smaller cell covers less of the sheet, so without a new one pixels of the previous size
    // would remain.
    CreateTileSheet(p.graphics);
    p.game.geometry.CellSize = c;
    ASSERT_TRUE(BuildTileSheet(p, &file.path));
    for (int column = 0; column < 6; ++column) {
      ExpectSquare(column * c, 0, c, TileColour(column, 0));
      if (c > 8)
        ExpectSquare(column * c, c, c, TileColour(column, 1));
      else
        ExpectRimmedSquare(column * c, c, c, TileColour(column, 1));
    }
  }
  // The built-in tiles at 8 pixels: the rim stands out against the normal tiles' dark edges.
  CreateTileSheet(p.graphics);
  p.game.geometry.CellSize = 8;
  ASSERT_TRUE(BuildTileSheet(p, nullptr));
  // Sums how far red, green and blue are from 255: 0 for white, 765 for black. Alpha is left out.
  auto fromWhite = [](std::uint32_t colour) {
    int sum = 0;
    for (int shift : {0, 8, 16}) sum += 255 - static_cast<int>((colour >> shift) & 0xFF);
    return sum;
  };
  // Looks at the top and bottom edge of each colour. A sum above 300 means the normal tile is on
  // average more than 100 per channel away from the white rim.
  for (int v = 1; v <= 5; ++v)
    for (int i = 0; i < 8; ++i)
      for (int j : {0, 7}) {
        EXPECT_EQ(Sheet(v * 8 + i, 8 + j), kWhite) << "colour " << v;
        EXPECT_GT(fromWhite(Sheet(v * 8 + i, j)), 300) << "colour " << v;
      }
}

TEST_F(SheetTest, ThreeColourClusterLegendHasThreeIcons) {
  p.game.geometry.CellSize = 32;
  PictureFile file("cluster3.bmp", TilePicture(128, 64, 32));
  BuildTileSheet(p, &file.path);
  EXPECT_EQ(p.game.geometry.CellNo, 3);
  for (int k = 1; k <= 3; ++k) ExpectSquare(20 * (k - 1), 512, 20, TileColour(k, 0));
  // A fourth icon would start at x 60, so that spot must still be blank.
  EXPECT_EQ(Sheet(60, 512), kButtonFace);
}

TEST_F(SheetTest, PathPieces) {
  p.game.geometry.CellSize = 8;
  PictureFile file("path.bmp", TilePicture(256, 128, 32));
  BuildTileSheet(p, &file.path);
  EXPECT_EQ(p.game.kind, GameKind::Path);
  EXPECT_EQ(p.game.geometry.CellNo, 15);
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 8; ++column) {
      if (row < 2)
        ExpectSquare(column * 8, row * 8, 8, TileColour(column, row));
      else
        ExpectRimmedSquare(column * 8, row * 8, 8, TileColour(column, row));  // highlighted
    }
  // Piece 15 is the last tile of the normal rows, 1 * 8 + 7, and it fills the first icon.
  ExpectSquare(0, 512, 20, TileColour(7, 1));  // piece 15
}

TEST_F(SheetTest, AnimatedWith24PixelFramesGrowsTo32) {
  PictureFile file("anim24.bmp", TilePicture(96, 384, 24));
  BuildTileSheet(p, &file.path);
  EXPECT_EQ(p.game.kind, GameKind::AnimatedCluster);
  EXPECT_EQ(p.graphics.FrameCount, 4);
  // Sixteen rows of 32 pixels end exactly at 512, where the legend begins.
  for (int row = 0; row < 16; ++row)
    for (int frame = 0; frame < 4; ++frame) ExpectSquare(32 * frame, 32 * row, 32, TileColour(frame, row));
  // The icons use the first frame of picture rows 2, 5, 8, 11 and 14.
  for (int c = 1; c <= 5; ++c) ExpectSquare(20 * (c - 1), 512, 20, TileColour(0, 3 * c - 1));
}

TEST_F(SheetTest, AnimatedWith32PixelFramesIsMeasuredFromTheBottom) {
  // 32 unused rows on top: the bands start 32 rows lower than in a 352-row picture.
  PictureFile file("anim32.bmp", TilePicture(64, 384, 32, 32));
  BuildTileSheet(p, &file.path);
  EXPECT_EQ(p.game.kind, GameKind::AnimatedCluster);
  EXPECT_EQ(p.graphics.FrameCount, 2);
  // The unused strip on top has colours of its own, so measuring from the top edge would fail
  // here.
  ExpectSquare(0, 0, 32, TileColour(0, 0));
  for (int c = 1; c <= 5; ++c) {
    SCOPED_TRACE(c);
    // Each colour has two picture rows after row 0: colour 1 uses rows 1 and 2, colour 5 rows 9
    // and 10.
    const int band = 1 + 2 * (c - 1);  // picture row of the selection frames
    // Each colour takes three sheet rows: a still tile made from frame 0, the selection frames,
    // then the second band. Colour 5 ends at 480 + 32, just above the legend.
    ExpectSquare(0, 96 * c - 64, 32, TileColour(0, band));
    for (int f = 0; f < 2; ++f) {
      ExpectSquare(32 * f, 96 * c - 32, 32, TileColour(f, band));
      ExpectSquare(32 * f, 96 * c, 32, TileColour(f, band + 1));
    }
    ExpectSquare(20 * (c - 1), 512, 20, TileColour(0, band));
  }
}

TEST_F(SheetTest, UnusablePicturesFallBackToTheBuiltInTiles) {
  std::optional<TileBitmapData> builtin = LoadDib(103);
  ASSERT_TRUE(builtin.has_value());
  std::optional<Surface> tiles = DecodeDib(builtin->bytes);
  const std::string missing = "/nonexistent/tiles.bmp";
  PictureFile odd("odd.bmp", TilePicture(224, 64, 32));
  // No path, a file that does not exist, and a readable picture whose 224 x 64 shape fits no
  // layout.
  const std::string* paths[] = {nullptr, &missing, &odd.path};
  for (const std::string* path : paths) {
    CreateTileSheet(p.graphics);
    // Falling back counts as success, so the return value does not tell which picture was used.
    ASSERT_TRUE(BuildTileSheet(p, path));
    EXPECT_EQ(p.game.kind, GameKind::Cluster);
    EXPECT_EQ(p.graphics.OfferedColours, 5);
    // The odd picture is 224 wide, so 192 shows that it was replaced and not kept.
    EXPECT_EQ(p.graphics.picture.width, 192);
    EXPECT_EQ(Sheet(40, 40), tiles->At(40, 40));
    // The busy count must be back at 0 after a fallback as well.
    EXPECT_EQ(p.shell.busy, 0);
  }
}

TEST_F(SheetTest, ScaleTilesToCellRedrawsOnlyTheTileArea) {
  PictureFile file("cluster.bmp", TilePicture(192, 64, 32));
  BuildTileSheet(p, &file.path);
  const std::uint32_t legend = Sheet(5, 515);
  // The tile area is now only 24 x 8 pixels, drawn over an image made with 32-pixel cells.
  ScaleTilesToCell(p.graphics, 4);
  for (int column = 0; column < 6; ++column) {
    ExpectSquare(column * 4, 0, 4, TileColour(column, 0));
    ExpectRimmedSquare(column * 4, 4, 4, TileColour(column, 1));
  }
  EXPECT_EQ(Sheet(100, 40), TileColour(3, 1));  // left over from the larger image
  EXPECT_EQ(Sheet(5, 515), legend);
}

TEST(Stretch, ShrinkingAveragesAndGrowingRepeats) {
  Surface checker;
  checker.Resize(4, 4);
  // Each 2 x 2 block holds two white and two black pixels, so the average is 127.5 and the result
  // must round up to 0x80.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) checker.At(x, y) = (x + y) % 2 ? kWhite : kBlack;
  Surface out;
  out.Resize(2, 2, 0);
  StretchCopy(checker, {0, 0, 4, 4}, out, {0, 0, 2, 2});
  for (std::uint32_t px : out.pixels) EXPECT_EQ(px, 0xFF808080u);

  Surface grown;
  grown.Resize(4, 1, 0);
  Surface three;
  three.Resize(3, 1);
  three.pixels = {1, 2, 3};
  // Growing repeats pixels without blending: target column i takes source column i * 3 / 4 rounded
  // down, which gives 0, 0, 1, 2.
  StretchCopy(three, {0, 0, 3, 1}, grown, {0, 0, 4, 1});
  EXPECT_EQ(grown.pixels, (std::vector<std::uint32_t>{1, 1, 2, 3}));
}

TEST(Stretch, PartsOutsideEitherSurfaceAreLeftAlone) {
  Surface from;
  from.Resize(2, 2, kWhite);
  Surface to;
  to.Resize(4, 4, 7);
  // Target columns 2 and 3 map to source columns -2 and -1, and columns 4 and 5 lie outside the
  // target, so nothing at all is written. Column 4 of row 2 would be index 12, the same place as
  // (0, 3), which is why that pixel is checked.
  StretchCopy(from, {-2, 0, 4, 2}, to, {2, 2, 4, 2});  // left half of the source is outside
  EXPECT_EQ(to.At(2, 2), 7u);
  EXPECT_EQ(to.At(3, 2), 7u);
  // Columns 4 and 5 of the destination fall outside it; nothing is written there or wraps.
  EXPECT_EQ(to.At(0, 3), 7u);
  EXPECT_EQ(to.At(3, 3), 7u);
  Surface wide;
  wide.Resize(4, 4, 7);
  // Only the first of the four target pixels is inside the surface, and it must still be drawn.
  StretchCopy(from, {0, 0, 2, 2}, wide, {3, 3, 2, 2});
  EXPECT_EQ(wide.At(3, 3), kWhite);
  EXPECT_EQ(wide.At(0, 3), 7u);
}

}  // namespace
}  // namespace kotari
