#include "app/tile_picture.h"

#include "app/animation_timer.h"
#include "app/board_geometry.h"
#include "app/board_painting.h"
#include "app/layout.h"
#include "app/menu_marks.h"
#include "app/new_game.h"
#include "app/play.h"
#include "app/program.h"
#include "graphics/tile_sheet.h"
#include "persist/file_dialog.h"

namespace kotari {
namespace {

constexpr int kDefaultTiles = 103;
constexpr int kSizeMenu = 1;  // "Size(&S)"
constexpr int kCellSizeSubmenu = 1;
constexpr int kNumberSubmenu = 2;

// The "Number(&N)" check follows: a mark left on a count no longer in use could never be
// moved by choosing it again, since the count is limited to what the picture offers.
void LowerCellNo(Program& p, int offered) {
  std::int8_t& cellNo = p.game.geometry.CellNo;
  if (cellNo <= offered) return;
  MoveColourCheck(p, cellNo, offered);
  cellNo = static_cast<std::int8_t>(offered);
}

}  // namespace

SheetLayout KindFromShape(Program& p, const DibInfo& header) {
  const PictureShape shape = ShapeOf(header);
  switch (shape.layout) {
    case SheetLayout::Cluster:
      p.graphics.OfferedColours = shape.offeredColours;
      LowerCellNo(p, p.graphics.OfferedColours);
      break;
    case SheetLayout::Path:
      p.graphics.OfferedColours = shape.offeredColours;
      p.game.geometry.CellNo = 15;
      break;
    case SheetLayout::Animated24:
    case SheetLayout::Animated32:
      p.graphics.FrameCount = shape.frameCount;
      p.graphics.OfferedColours = shape.offeredColours;
      LowerCellNo(p, shape.offeredColours);
      SetCellSize(p, 32);
      break;
    case SheetLayout::None:
      break;
  }
  return shape.layout;
}

bool BuildTileSheet(Program& p, const std::string* path) {
  if (p.graphics.TileSheet.width != kTileSheetWidth || p.graphics.TileSheet.height != kTileSheetHeight)
    CreateTileSheet(p.graphics);
  DropPicture(p.graphics);
  p.graphics.layout = SheetLayout::None;

  if (path) {
    // The shape is tested on the header, before the pixels are read: a picture the game
    // cannot lay out is never read whole.
    std::optional<TileBitmapData> loaded =
        LoadDib(*path, [](const DibInfo& header) { return ShapeOf(header).layout != SheetLayout::None; });
    if (loaded && TakePicture(p.graphics, std::move(*loaded))) {
      p.graphics.layout = KindFromShape(p, p.graphics.pictureHeader);
      if (p.graphics.layout == SheetLayout::None) DropPicture(p.graphics);
    }
  }
  if (p.graphics.layout == SheetLayout::None) {
    std::optional<TileBitmapData> builtin = LoadDib(kDefaultTiles);
    if (builtin && TakePicture(p.graphics, std::move(*builtin)))
      p.graphics.layout = KindFromShape(p, p.graphics.pictureHeader);
    if (p.graphics.layout == SheetLayout::None) {
      // Without the built-in tiles there is nothing to draw, but the game keeps the rules of
      // the picture it stands for: a five-colour cluster game.
      DropPicture(p.graphics);
      p.graphics.OfferedColours = 5;
      LowerCellNo(p, 5);
      p.graphics.layout = SheetLayout::Cluster;
    }
  }
  p.game.kind = KindOf(p.graphics.layout);
  DrawTileSheet(p.graphics, p.game.geometry.CellSize);
  return p.graphics.hasTileBitmap;
}

void ApplyTileBitmap(Program& p, const std::string& path) {
  StopAnimation(p);

  // Remembered as chosen, even when the file turns out to be unusable.
  p.graphics.tileBitmapPath = path;
  const int oldCellSize = p.game.geometry.CellSize;
  const int oldCellNo = p.game.geometry.CellNo;
  const GameKind oldKind = p.game.kind;

  if (!path.empty() && FileExists(path))
    BuildTileSheet(p, &path);
  else
    BuildTileSheet(p, nullptr);

  const GameKind kind = p.game.kind;
  EnableSubmenu(p, kSizeMenu, kNumberSubmenu, kind != GameKind::Path);
  EnableSubmenu(p, kSizeMenu, kCellSizeSubmenu, kind != GameKind::AnimatedCluster);

  // A picture that lowers the colour count starts again, as every other change of the count
  // does: the cells of the dropped colours would have no tiles and no counts.
  const bool fewerColours = oldKind != GameKind::Path && p.game.geometry.CellNo < oldCellNo;
  const bool restart = (kind == GameKind::AnimatedCluster && oldCellSize != 32) ||
                       oldKind == GameKind::None || fewerColours ||
                       (kind != oldKind && (kind == GameKind::Path || oldKind == GameKind::Path));
  if (!restart) {
    RepaintAll(p);
    UpdateTitle(p);
    return;
  }
  if (oldKind == GameKind::Path) {
    p.game.geometry.CellNo = static_cast<std::int8_t>(p.graphics.OfferedColours);
    for (int n = 3; n <= 5; ++n) SetMenuCheck(p, ColourCountItem(n), n == p.game.geometry.CellNo);
  }
  DrawScoreLegend(p, BoardTop(p));
  StartGame(p, false);
}

}  // namespace kotari
