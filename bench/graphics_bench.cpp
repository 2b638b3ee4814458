// Drawing, sheet building and hover costs on the largest boards.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app/board_painting.h"
#include "app/hover.h"
#include "app/program.h"
#include "app/tile_picture.h"
#include "engine/board_limits.h"
#include "engine/selection.h"
#include "graphics/bmp_writer.h"
#include "graphics/tile_sheet.h"
#include "support/fake_platform.h"

namespace kotari {
namespace {

// The real desktop only notes the rectangle; the fake one would keep every call.
struct QuietPlatform : FakePlatform {
  void Invalidate(const Rect&) override {}
};

// `desktop` is declared before `p` because members are initialised in declaration order and `p` is
// constructed from it. The constructor creates the tile sheet first, then fills it with tiles and
// scales these to the cell size.
struct LargestBoard {
  QuietPlatform desktop;
  Program p{desktop};
  explicit LargestBoard(int cellSize = 4) {
    p.game.kind = GameKind::Cluster;
    p.game.geometry = {kMaxBoardWidth / cellSize, kMaxBoardHeight / cellSize, cellSize, 5};
    CreateTileSheet(p.graphics);
    BuildTileSheet(p, nullptr);
    ScaleTilesToCell(p.graphics, cellSize);
    p.graphics.client.Resize(804, 644 + 24, kButtonFace);
    // The colours run from 1 to 5, so no cell is empty. A step right adds 7 and a step down adds
    // 3, neither a multiple of 5, so neighbours always differ: (0,0) gets 1, (1,0) gets 3 and
    // (0,1) gets 4.
    for (int i = 0; i < p.game.geometry.SheetSizeX; ++i)
      for (int j = 0; j < p.game.geometry.SheetSizeY; ++j)
        p.game.board.at(i, j) = static_cast<std::uint8_t>(1 + (i * 7 + j * 3) % 5);
  }
};

void BM_FullRepaintLargestBoard(benchmark::State& state) {
  LargestBoard b;
  for (auto _ : state) {
    DrawAllCells(b.p, 0);
    benchmark::DoNotOptimize(b.p.graphics.client.pixels.data());
  }
  state.counters["cells"] = 200 * 160;
}
BENCHMARK(BM_FullRepaintLargestBoard)->Unit(benchmark::kMicrosecond);

void BM_PaintBoardWholeWindow(benchmark::State& state) {
  LargestBoard b;
  for (auto _ : state) PaintBoard(b.p, {0, 0, 804, 668});
}
BENCHMARK(BM_PaintBoardWholeWindow)->Unit(benchmark::kMicrosecond);

std::string WritePicture(const char* name, int width, int height) {
  Surface s;
  s.Resize(width, height);
  // The sum stays clear of the top byte: the last pixel of a 512 x 352 picture adds 511 * 131 +
  // 351 * 71 = 91862, below 2^24.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) s.At(x, y) = 0xFF000000u | static_cast<std::uint32_t>(x * 131 + y * 71);
  std::string path = std::string("/tmp/kotari_bench_") + name + ".bmp";
  WriteBmp24(path, s);
  return path;
}

void BM_BuildTileSheetFromFile(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const std::string path = WritePicture("sheet", width, height);
  LargestBoard b(height == 64 || height == 128 ? 16 : 32);
  for (auto _ : state) BuildTileSheet(b.p, &path);
  // Removed only after the loop, since every iteration passes this path again.
  std::remove(path.c_str());
}
// Cluster at cell size 16, the path picture, and the two largest animated pictures.
BENCHMARK(BM_BuildTileSheetFromFile)
    ->Args({192, 64})
    ->Args({256, 128})
    ->Args({384, 384})
    ->Args({512, 352})
    ->Unit(benchmark::kMicrosecond);

void BM_ScaleTilesToCell(benchmark::State& state) {
  LargestBoard b;
  int sizes[] = {32, 16, 8, 4};
  int n = 0;
  // The fixture starts at size 4 and the cycle at 32, so each call asks for another size than the
  // one before.
  for (auto _ : state) ScaleTilesToCell(b.p.graphics, sizes[n++ % 4]);
}
BENCHMARK(BM_ScaleTilesToCell)->Unit(benchmark::kMicrosecond);

// Two interlocking combs that each cover half the board: every hover deselects one
// whole-board group and selects and draws the other.
void BM_HoverSwapsWholeBoardGroups(benchmark::State& state) {
  LargestBoard b;
  Board& board = b.p.game.board;
  for (int i = 0; i < 200; ++i)
    for (int j = 0; j < 160; ++j) {
      // The first comb is row 0 with the even columns down to row 158: 200 + 100 * 158 = 16000
      // cells. The second is row 159 with the odd columns from row 1, also 16000.
      const bool first = j == 0 || (i % 2 == 0 && j < 159);
      board.at(i, j) = first ? 1 : 2;
    }
  bool flip = false;
  for (auto _ : state) {
    if (flip)
      SelectGroupAt(b.p, 0, 0);
    else
      SelectGroupAt(b.p, 1, 159);
    SyncBoard(b.p);
    flip = !flip;
  }
  // Both combs have the same size, so it does not matter which one the last iteration selected.
  state.counters["group"] = b.p.game.selection.size;
}
BENCHMARK(BM_HoverSwapsWholeBoardGroups)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kotari
