#include "graphics/tile_sheet.h"

#include "app/layout.h"
#include "app/menu.h"
#include "app/program.h"
#include "engine/generate.h"
#include "engine/move_flow.h"
#include "graphics/animation.h"
#include "graphics/board_drawing.h"
#include "graphics/dib_layout.h"
#include "graphics/geometry.h"
#include "graphics/stretch.h"
#include "persist/file_dialog.h"

namespace kotari {
namespace {

constexpr int kDefaultTiles = 103;
constexpr int kScoreLabel = 106;
constexpr int kSizeMenu = 1;  // "Size(&S)"
constexpr int kCellSizeSubmenu = 1;
constexpr int kNumberSubmenu = 2;

// The "Number(&N)" check follows: a mark left on a count no longer in use could never be
// moved by choosing it again, since the count is limited to what the picture offers.
void LowerCellNo(Program& p, int offered) {
  std::int8_t& cellNo = p.game.geometry.CellNo;
  if (cellNo <= offered) return;
  if (cellNo >= 3 && cellNo <= 5) SetMenuCheck(p, cmd::Colours3 + cellNo - 3, false);
  cellNo = static_cast<std::int8_t>(offered);
  if (offered >= 3 && offered <= 5) SetMenuCheck(p, cmd::Colours3 + offered - 3, true);
}

// Takes a loaded picture as the current one; false when it cannot be decoded.
bool TakePicture(Program& p, TileBitmapData&& data) {
  std::optional<Surface> decoded = DecodeDib(data.bytes);
  if (!decoded) return false;
  p.graphics.TileBitmap = std::move(data.bytes);
  p.graphics.picture = std::move(*decoded);
  p.graphics.hasTileBitmap = true;
  return true;
}

void DropPicture(Program& p) {
  p.graphics.TileBitmap.clear();
  p.graphics.picture = Surface{};
  p.graphics.hasTileBitmap = false;
}

void DrawTileArea(Program& p) {
  const Surface& pic = p.graphics.picture;
  Surface& sheet = p.graphics.TileSheet;
  const int c = p.game.geometry.CellSize;
  const int w = pic.width, h = pic.height;
  switch (p.graphics.layout) {
    case SheetLayout::Cluster:
    case SheetLayout::Path:
      StretchCopy(pic, {0, 0, w, h}, sheet, {0, 0, w * c / 32, h * c / 32});
      break;
    case SheetLayout::Animated24:
      StretchCopy(pic, {0, 0, w, h}, sheet, {0, 0, w * c / 24, h * c / 24});
      break;
    case SheetLayout::Animated32: {
      // The layout is measured from the picture's bottom edge.
      const int base = h - 352;
      StretchCopy(pic, {0, base, 32, 32}, sheet, {0, 0, 32, 32});
      for (int colour = 1; colour <= 5; ++colour) {
        const int band = base + 32 + 64 * (colour - 1);
        StretchCopy(pic, {0, band, 32, 32}, sheet, {0, 96 * colour - 64, 32, 32});
        StretchCopy(pic, {0, band, w, 64}, sheet, {0, 96 * colour - 32, w, 64});
      }
      break;
    }
    case SheetLayout::None:
      break;
  }
}

void DrawLegendStrip(Program& p) {
  const Surface& pic = p.graphics.picture;
  Surface& sheet = p.graphics.TileSheet;
  const int w = pic.width;
  switch (p.graphics.layout) {
    case SheetLayout::Cluster:
      StretchCopy(pic, {32, 0, w - 32, 32}, sheet, {0, kLegendStripY, (w - 32) / 32 * 20, 20});
      break;
    case SheetLayout::Path:
      StretchCopy(pic, {224, 32, 32, 32}, sheet, {0, kLegendStripY, 20, 20});
      break;
    case SheetLayout::Animated24:
      for (int colour = 1; colour <= 5; ++colour)
        StretchCopy(pic, {0, 24 * (3 * colour - 1), 24, 24}, sheet,
                    {20 * (colour - 1), kLegendStripY, 20, 20});
      break;
    case SheetLayout::Animated32: {
      const int base = pic.height - 352;
      for (int colour = 1; colour <= 5; ++colour)
        StretchCopy(pic, {0, base + 32 + 64 * (colour - 1), 32, 32}, sheet,
                    {20 * (colour - 1), kLegendStripY, 20, 20});
      break;
    }
    case SheetLayout::None:
      break;
  }
}

void DrawLabelStrip(Program& p) {
  std::optional<TileBitmapData> label = LoadDib(kScoreLabel);
  if (!label) return;
  std::optional<Surface> decoded = DecodeDib(label->bytes);
  if (!decoded) return;
  StretchCopy(*decoded, {0, 0, decoded->width, decoded->height}, p.graphics.TileSheet,
              {0, kLabelStripY, decoded->width, decoded->height});
}

GameKind KindOf(SheetLayout layout) {
  switch (layout) {
    case SheetLayout::Cluster:
      return GameKind::Cluster;
    case SheetLayout::Path:
      return GameKind::Path;
    case SheetLayout::Animated24:
    case SheetLayout::Animated32:
      return GameKind::AnimatedCluster;
    case SheetLayout::None:
      break;
  }
  return GameKind::None;
}

}  // namespace

void CreateTileSheet(Program& p) {
  Surface& sheet = p.graphics.TileSheet;
  sheet.Resize(kTileSheetWidth, kTileSheetHeight, kBlack);
  std::fill(sheet.pixels.begin(), sheet.pixels.begin() + kTileSheetWidth * kLabelStripY, kButtonFace);
}

SheetLayout KindFromShape(Program& p, const DibInfo& header) {
  const std::uint32_t width = static_cast<std::uint32_t>(header.width);
  const std::int32_t height = header.height;
  if (height == 64) {
    if (width != 128 && width != 160 && width != 192) return SheetLayout::None;
    p.graphics.OfferedColours = static_cast<int>(width / 32 - 1);
    LowerCellNo(p, p.graphics.OfferedColours);
    return SheetLayout::Cluster;
  }
  if (height == 128) {
    if (width != 256) return SheetLayout::None;
    p.graphics.OfferedColours = 15;
    p.game.geometry.CellNo = 15;
    return SheetLayout::Path;
  }
  // Width 0 would pass both animated tests with no frames at all; such a picture is refused.
  if (width == 0) return SheetLayout::None;
  SheetLayout layout;
  if (height == 384 && width % 24 == 0) {
    layout = SheetLayout::Animated24;
    p.graphics.FrameCount = static_cast<int>(width / 24);
  } else if (width % 32 == 0 && width < 544) {
    layout = SheetLayout::Animated32;
    p.graphics.FrameCount = static_cast<int>(width / 32);
  } else {
    return SheetLayout::None;
  }
  p.graphics.OfferedColours = 5;
  LowerCellNo(p, 5);
  SetCellSize(p, 32);
  return layout;
}

std::optional<LogicalPalette> MakeTilePalette(const Program& p) {
  if (!p.graphics.hasTileBitmap || p.graphics.displayPlanes >= 16) return std::nullopt;
  std::optional<DibInfo> info = ReadDibInfo(p.graphics.TileBitmap);
  if (!info || DibColourCount(*info) != 256) return std::nullopt;
  const std::size_t table = DibTableOffset(*info);
  if (table + 256 * 4 > p.graphics.TileBitmap.size()) return std::nullopt;
  LogicalPalette palette;
  palette.entries.resize(256);
  for (std::size_t i = 0; i < 256; ++i) {
    const std::uint8_t* e = p.graphics.TileBitmap.data() + table + 4 * i;
    palette.entries[i] = {e[2], e[1], e[0], e[3]};
  }
  return palette;
}

bool BuildTileSheet(Program& p, const std::string* path) {
  p.shell.busy = 1;
  if (p.graphics.TileSheet.width != kTileSheetWidth || p.graphics.TileSheet.height != kTileSheetHeight)
    CreateTileSheet(p);
  DropPicture(p);
  p.graphics.layout = SheetLayout::None;

  if (path) {
    std::optional<TileBitmapData> loaded = LoadDib(*path);
    if (loaded && TakePicture(p, std::move(*loaded))) {
      p.graphics.layout = KindFromShape(p, *ReadDibInfo(p.graphics.TileBitmap));
      if (p.graphics.layout == SheetLayout::None) DropPicture(p);
    }
  }
  if (p.graphics.layout == SheetLayout::None) {
    std::optional<TileBitmapData> builtin = LoadDib(kDefaultTiles);
    if (builtin && TakePicture(p, std::move(*builtin)))
      p.graphics.layout = KindFromShape(p, *ReadDibInfo(p.graphics.TileBitmap));
    if (p.graphics.layout == SheetLayout::None) {
      // Without the built-in tiles there is nothing to draw, but the game keeps the rules of
      // the picture it stands for: a five-colour cluster game.
      DropPicture(p);
      p.graphics.OfferedColours = 5;
      LowerCellNo(p, 5);
      p.graphics.layout = SheetLayout::Cluster;
    }
  }
  p.game.kind = KindOf(p.graphics.layout);
  p.graphics.palette = MakeTilePalette(p);
  if (p.graphics.hasTileBitmap) {
    DrawTileArea(p);
    DrawLegendStrip(p);
  }
  DrawLabelStrip(p);
  p.shell.busy = 0;
  return p.graphics.hasTileBitmap;
}

void ScaleTilesToCell(Program& p, int cellSize) {
  const Surface& pic = p.graphics.picture;
  if (!p.graphics.hasTileBitmap) return;
  StretchCopy(pic, {0, 0, pic.width, pic.height}, p.graphics.TileSheet,
              {0, 0, pic.width * cellSize / 32, pic.height * cellSize / 32});
}

void ApplyTileBitmap(Program& p, const std::string& path) {
  p.shell.busy = 1;
  StopAnimation(p);
  p.shell.busy = 0;

  // Remembered as chosen, even when the file turns out to be unusable.
  p.graphics.tileBitmapPath = path;
  const int oldCellSize = p.game.geometry.CellSize;
  const GameKind oldKind = p.game.kind;

  if (!path.empty() && FileExists(path))
    BuildTileSheet(p, &path);
  else
    BuildTileSheet(p, nullptr);

  const GameKind kind = p.game.kind;
  EnableSubmenu(p, kSizeMenu, kNumberSubmenu, kind != GameKind::Path);
  EnableSubmenu(p, kSizeMenu, kCellSizeSubmenu, kind != GameKind::AnimatedCluster);

  const bool restart = (kind == GameKind::AnimatedCluster && oldCellSize != 32) ||
                       oldKind == GameKind::None ||
                       (kind != oldKind && (kind == GameKind::Path || oldKind == GameKind::Path));
  if (!restart) {
    RepaintAll(p);
    UpdateTitle(p);
    return;
  }
  if (oldKind == GameKind::Path) {
    p.game.geometry.CellNo = static_cast<std::int8_t>(p.graphics.OfferedColours);
    for (int n = 3; n <= 5; ++n) SetMenuCheck(p, cmd::Colours3 + n - 3, n == p.game.geometry.CellNo);
  }
  DrawScoreLegend(p, BoardTop(p));
  StartGame(p, false);
}

}  // namespace kotari
