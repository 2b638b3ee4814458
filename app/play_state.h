#pragma once
// What the window keeps of the play beyond the position: the removal animation and the click
// waiting for it, the highlight's frame, and the saved game the board came from.

#include <cstdint>
#include <optional>
#include <string>

namespace kotari {

enum class RemovalState : std::int32_t { Idle = 0, Running = 1, Finished = 2 };

struct PlayState {
  RemovalState removal = RemovalState::Idle;
  std::int32_t storedColumn = 0, storedRow = 0;  // click waiting for the removal animation
  std::int32_t animationFrame = 0;
  std::optional<std::string> openSavedGame;  // native path of an opened saved game
};

}  // namespace kotari
