#pragma once
// The board: a fixed 200 x 160 array of cell bytes, column-major with a stride of 160.

#include <array>
#include <cstdint>

namespace kotari {

enum class GameKind : std::uint8_t { None = 0, Cluster = 1, Path = 2, AnimatedCluster = 3 };

constexpr int kMaxColumns = 200;
constexpr int kMaxRows = 160;
constexpr int kColumnStride = 160;
constexpr int kBoardCells = kMaxColumns * kMaxRows;

constexpr std::uint8_t SelectedFlag = 0x20;
constexpr std::uint8_t kContentMask = 0x0F;

// A cell of the current group carries the flag; no cell byte has a higher bit, so any byte
// from the flag up counts as flagged.
constexpr bool IsSelected(std::uint8_t cell) { return cell >= SelectedFlag; }

// Path piece arms.
constexpr std::uint8_t kArmUp = 1;
constexpr std::uint8_t kArmDown = 2;
constexpr std::uint8_t kArmRight = 4;
constexpr std::uint8_t kArmLeft = 8;

// Board geometry; the setters that keep it within the game's limits live in graphics/.
struct Geometry {
  std::int32_t SheetSizeX = 16;  // columns
  std::int32_t SheetSizeY = 12;  // rows
  std::int32_t CellSize = 32;    // pixels per cell: 32, 16, 8 or 4
  std::int8_t CellNo = 5;        // colours in use; 15 in the path game
};

struct Board {
  std::array<std::uint8_t, kBoardCells> cells{};
  // Index 0 unused; [1..5] cells per colour ([1] counts all pieces in the path game).
  std::array<std::int32_t, 6> RemainingCount{};

  std::uint8_t& at(int column, int row) { return cells[column * kColumnStride + row]; }
  std::uint8_t at(int column, int row) const { return cells[column * kColumnStride + row]; }
};

inline int Rest(const Board& board) {
  int sum = 0;
  for (int k = 1; k <= 5; ++k) sum += board.RemainingCount[k];
  return sum;
}

inline bool IsClusterKind(GameKind kind) {
  return kind == GameKind::Cluster || kind == GameKind::AnimatedCluster;
}

}  // namespace kotari
