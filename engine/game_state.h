#pragma once
// The state of the game engine: board, counters, selection, history and move-flow flags.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/board.h"
#include "engine/random.h"

namespace kotari {

enum class RemovalState : std::int32_t { Idle = 0, Running = 1, Finished = 2 };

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
  RemovalState removal = RemovalState::Idle;
  std::int32_t storedColumn = 0, storedRow = 0;  // click waiting for the removal animation
  std::int32_t animationFrame = 0;
  bool ReplayFlag = false;
  bool RedoFlag = false;
  std::int32_t GameOver = 0;
  std::optional<std::string> openSavedGame;  // native path of an opened saved game
  // While Undo replays a settled board (no gaps in a column, empty columns only at the right),
  // the number of non-empty columns; -1 otherwise. Lets each replayed move skip the columns
  // it cannot change.
  std::int32_t replayColumns = -1;
  // Cells still to be visited by a flood. A cell is pushed only as it joins and is flagged,
  // so a whole-board group (plus the start cell) fits; no flood allocates or recurses.
  std::array<std::uint16_t, kBoardCells + 1> floodStack{};
};

}  // namespace kotari
