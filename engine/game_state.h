#pragma once
// The position of a game: board, counters, selection, score and the moves that led to it.

#include <array>
#include <cstdint>

#include "engine/board.h"
#include "engine/random.h"

namespace kotari {

struct Selection {
  std::int32_t size = 0;
  std::int32_t left = 0, right = 0, top = 0, bottom = 0;  // inclusive bounds
};

constexpr int kHistoryRoom = 16000;

struct MoveEntry {
  std::uint8_t column = 0;
  std::uint8_t row = 0;
};

struct MoveHistory {
  std::array<MoveEntry, kHistoryRoom> entries{};
  std::int32_t MoveCount = 0;
  std::int32_t FurthestMove = 0;
};

struct GameState {
  Board board;
  Geometry geometry;
  GameKind kind = GameKind::None;
  Selection selection;
  double score = 0;
  MoveHistory history;
  std::int32_t GameNumber = 0;
  std::int32_t CampaignSeed = 0;
  RandomGenerator random;
  std::int32_t GameOver = 0;
  // Cells still to be visited by a flood. A cell is pushed only as it joins and is flagged,
  // so a whole-board group (plus the start cell) fits; no flood allocates or recurses.
  std::array<std::uint16_t, kBoardCells + 1> floodStack{};
};

}  // namespace kotari
