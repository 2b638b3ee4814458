#include "app/layout.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/board_painting.h"
#include "app/history_dialog.h"
#include "app/menu_marks.h"
#include "app/program.h"
#include "graphics/board_drawing.h"
#include "graphics/tile_bitmap.h"
#include "resources/builtin_pictures.h"
#include "resources/tool_bar.h"

namespace kotari {
namespace {

constexpr int kToolBarPicture = 128;
constexpr int kLegendBandHeight = 24;
constexpr int kMoveCounterLeft = 142, kMoveCounterWidth = 120;

// The registered images of the strip; face-coloured squares when the picture is unusable, so
// that the buttons still exist.
Surface ToolBarImages() {
  Surface strip;
  strip.Resize(kToolBarImageCount * kToolBarImageSize, kToolBarImageSize, kButtonFace);
  std::span<const std::uint8_t> builtin = BuiltinPicture(kToolBarPicture);
  std::vector<std::uint8_t> copy(builtin.begin(), builtin.end());
  ReplaceLightGreyEntry(copy, kButtonFace);
  std::optional<Surface> decoded = DecodeDib(copy);
  if (!decoded) return strip;
  const int w = std::min(strip.width, decoded->width);
  const int h = std::min(strip.height, decoded->height);
  for (int y = 0; y < h; ++y) std::copy_n(decoded->Row(y), w, strip.Row(y));
  return strip;
}

// One legend icon: copied from the tile sheet and framed one pixel outside it.
void DrawLegendIcon(Program& p, int x, int y, int sx, int sy, int w) {
  CopyBlock(p.graphics.TileSheet, sx, sy, p.graphics.client, x, y, w, 20);
  Draw3dFrame(p, x - 1, y - 1, w + 1, 21, FrameStyle::Raised);
}

}  // namespace

// The buttons' background then matches the face.
void ReplaceLightGreyEntry(std::vector<std::uint8_t>& dib, std::uint32_t face) {
  if (dib.size() < 40) return;
  auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(dib[at]) | static_cast<std::uint32_t>(dib[at + 1]) << 8 |
           static_cast<std::uint32_t>(dib[at + 2]) << 16 | static_cast<std::uint32_t>(dib[at + 3]) << 24;
  };
  const std::uint32_t headerSize = u32(0);
  const unsigned bitCount = dib[14] | dib[15] << 8;
  std::uint32_t entries = u32(32);
  if (entries == 0 && bitCount <= 8) entries = 1u << bitCount;
  if (headerSize < 40 || headerSize > dib.size()) return;
  const std::size_t room = (dib.size() - headerSize) / 4;
  entries = static_cast<std::uint32_t>(std::min<std::size_t>(entries, room));
  for (std::uint32_t i = 0; i < entries; ++i) {
    std::uint8_t* quad = dib.data() + headerSize + 4 * static_cast<std::size_t>(i);  // blue, green, red
    if (quad[0] == 192 && quad[1] == 192 && quad[2] == 192) {
      quad[0] = static_cast<std::uint8_t>(face);
      quad[1] = static_cast<std::uint8_t>(face >> 8);
      quad[2] = static_cast<std::uint8_t>(face >> 16);
      return;
    }
  }
}

std::array<int, 7> ScoreBarEdges(int outerWidth) {
  const int e = std::min(60, 5 * ((outerWidth - 20) / 35));
  return {e, 2 * e, 3 * e, 4 * e, 5 * e, 6 * e, 7 * e + 20};
}

std::string MoveCounterText(int moveCount, int furthestMove) {
  char text[64];
  std::snprintf(text, sizeof text, "%d(%d) %s", moveCount, furthestMove, moveCount >= 2 ? "Clicks" : "Click");
  return text;
}

int BoardTop(Program& p) { return IsMenuChecked(p, cmd::ToolBar) ? p.platform.ToolBarHeight() + 2 : 0; }

namespace {

// The move counter's box in the tool bar; on a narrow board it ends where the board does, two
// pixels short of the window's right edge, rather than being cut there.
void PlaceMoveCounter(Program& p) {
  const int m = (29 - p.platform.MenuBarHeight()) / 2;
  const int room = p.platform.ClientRect().Width() - 2 - kMoveCounterLeft;
  const int width = std::clamp(room, 0, kMoveCounterWidth);
  p.shell.bars.moveCounter = {kMoveCounterLeft, m + 2, kMoveCounterLeft + width, m + 2 + 27 - 2 * m};
  p.platform.MirrorBars(p.shell.bars);
}

}  // namespace

void CreateToolBar(Program& p) {
  p.platform.CreateToolBar(ToolBarImages(), ToolBarButtons());
  PlaceMoveCounter(p);
}

void CreateScoreBar(Program& p) { p.platform.CreateScoreBar(); }

void FitWindowToBoard(Program& p, int w, int h) {
  Rect outer = p.platform.WindowRect();
  Rect client = p.platform.ClientRect();
  const int dx = outer.Width() - client.Width() + 4;
  p.platform.ResizeWindow(w + dx, h + (outer.Height() - client.Height()));

  // The frame may change with the width (a menu bar that wraps), so measure again.
  outer = p.platform.WindowRect();
  client = p.platform.ClientRect();
  int dy = outer.Height() - client.Height() + 4;
  if (IsMenuChecked(p, cmd::ToolBar)) dy += p.platform.ToolBarHeight();
  if (IsMenuChecked(p, cmd::ScoreBar)) dy += p.platform.ScoreBarHeight() + kLegendBandHeight;
  p.platform.ResizeWindow(w + dx, h + dy);

  p.shell.bars.scoreBarParts = ScoreBarEdges(w + dx);
  p.platform.MirrorBars(p.shell.bars);

  client = p.platform.ClientRect();
  p.graphics.client.Resize(client.Width(), client.Height(), kButtonFace);
  PlaceMoveCounter(p);
  ClearBoardArea(p);
  UpdateMoveCounter(p);
}

void ClearBoardArea(Program& p) {
  const Rect client = p.platform.ClientRect();
  const int top = BoardTop(p) - 2;
  int bottom = client.Height();
  if (IsMenuChecked(p, cmd::ScoreBar)) bottom -= p.platform.ScoreBarHeight();
  FillArea(p.graphics.client, 0, top, client.Width(), bottom - top, kButtonFace);
  // The board frame and the legend band went with the fill: the window paints them again.
  p.platform.RequestRepaint();
}

void UpdateMoveCounter(Program& p) {
  p.shell.bars.moveCounterText = MoveCounterText(p.game.history.MoveCount, p.game.history.FurthestMove);
  p.platform.MirrorBars(p.shell.bars);
  // The history dialog shows the same history as the counter and follows it the same way.
  FollowHistory(p);
}

void UpdateScoreBar(Program& p) {
  const Board& board = p.game.board;
  const auto number = [](auto n) { return std::to_string(n); };
  std::array<std::string, 7>& texts = p.shell.bars.scoreBarTexts;
  if (p.game.kind == GameKind::Path) {
    texts[0] = number(board.RemainingCount[1]);
    for (std::size_t i = 1; i <= 4; ++i) texts[i] = " ";
  } else {
    for (std::size_t i = 0; i <= 4; ++i)
      texts[i] =
          static_cast<int>(i) + 1 <= p.game.geometry.CellNo ? number(board.RemainingCount[i + 1]) : " ";
  }
  const int size = p.game.selection.size;
  texts[5] = size >= 2 ? number(size) : " ";

  const double rest = IsMenuChecked(p, cmd::ScoreOption) ? Rest(board) : 0;
  char score[400];  // room for any double "%.0f" can print
  std::snprintf(score, sizeof score, "%.0f", p.game.score - rest);
  texts[6] = score;
  p.platform.MirrorBars(p.shell.bars);
}

void DrawScoreLegend(Program& p, int y0) {
  if (!IsMenuChecked(p, cmd::ScoreBar)) return;
  const Geometry& g = p.game.geometry;
  const int bandTop = y0 + g.CellSize * g.SheetSizeY + 3;
  const int width = p.graphics.client.width;
  FillArea(p.graphics.client, 0, bandTop, width, kLegendBandHeight, kButtonFace);

  const int y = bandTop + 1;
  const auto& edges = p.shell.bars.scoreBarParts;
  if (p.game.kind == GameKind::Path) {
    DrawLegendIcon(p, 4, y, 0, kLegendStripY, 20);
  } else {
    const int colours = std::clamp<int>(g.CellNo, 0, 5);
    for (int k = 0; k < colours; ++k)
      DrawLegendIcon(p, k == 0 ? 4 : edges[k - 1] + 4, y, 20 * k, kLegendStripY, 20);
  }
  DrawLegendIcon(p, edges[4] + 4, y, 0, kLabelStripY, 20);   // pointing hand over the selection part
  DrawLegendIcon(p, edges[5] + 4, y, 20, kLabelStripY, 40);  // SCORE label over the score part
  p.platform.Invalidate({0, bandTop, width, bandTop + kLegendBandHeight});
}

void EnableToolButton(Program& p, int command, bool on) {
  p.shell.bars.toolButtonEnabled[command] = on;
  p.platform.MirrorBars(p.shell.bars);
}

void ShowToolBar(Program& p, bool visible) {
  p.shell.bars.toolBarVisible = visible;
  p.platform.MirrorBars(p.shell.bars);
}

void ShowScoreBar(Program& p, bool visible) {
  p.shell.bars.scoreBarVisible = visible;
  p.platform.MirrorBars(p.shell.bars);
}

void SetScoreBarText(Program& p, int part, const std::string& text) {
  p.shell.bars.scoreBarTexts.at(static_cast<std::size_t>(part)) = text;
  p.platform.MirrorBars(p.shell.bars);
}

}  // namespace kotari
