#include "engine/generate.h"

#include <algorithm>
#include <cstdint>

#include "app/menu.h"
#include "app/program.h"
#include "engine/board_limits.h"
#include "graphics/animation.h"
#include "persist/saved_game.h"
#include "records/records.h"

namespace kotari {

namespace {

constexpr int kPathPieces = 15;

// The pieces re-drawn on the border of a path board: those whose arms all point off it.
// Bit v of the mask stands for piece v.
std::uint16_t BorderRedraws(int column, int row, int columns, int rows) {
  auto bits = [](std::initializer_list<int> pieces) {
    std::uint16_t mask = 0;
    for (int v : pieces) mask |= static_cast<std::uint16_t>(1u << v);
    return mask;
  };
  const bool top = row == 0, bottom = row == rows - 1;
  if (column == 0) return top ? bits({1, 8, 9}) : bottom ? bits({4, 8, 12}) : bits({8});
  if (column == columns - 1) return top ? bits({1, 4, 5}) : bottom ? bits({2, 4, 6}) : bits({4});
  return top ? bits({1}) : bottom ? bits({2}) : 0;
}

void FillBoard(GameState& game) {
  const int columns = BoardColumns(game), rows = BoardRows(game);
  game.selection.size = 0;
  game.board.RemainingCount.fill(0);
  if (game.kind == GameKind::Path) {
    for (int c = 0; c < columns; ++c) {
      for (int r = 0; r < rows; ++r) {
        const std::uint16_t redraw = BorderRedraws(c, r, columns, rows);
        int v = RandomBelow(game.random, kPathPieces) + 1;
        while (redraw & (1u << v)) v = RandomBelow(game.random, kPathPieces) + 1;
        game.board.at(c, r) = static_cast<std::uint8_t>(v);
      }
    }
    game.board.RemainingCount[1] = columns * rows;
    return;
  }
  // Kept within the counters' range whatever the geometry holds.
  const int colours = std::clamp<int>(game.geometry.CellNo, 1, 5);
  const bool counted = IsClusterKind(game.kind);
  for (int c = 0; c < columns; ++c) {
    std::uint8_t* column = &game.board.at(c, 0);
    for (int r = 0; r < rows; ++r) {
      const int v = RandomBelow(game.random, colours) + 1;
      column[r] = static_cast<std::uint8_t>(v);
      if (counted) ++game.board.RemainingCount[v];
    }
  }
}

std::int32_t WrappingSum(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

void GenerateBoard(Program& p, bool again) {
  GameState& game = p.game;
  StopAnimation(p);
  game.removal = RemovalState::Idle;
  game.score = 0;
  if (!again) {
    game.openSavedGame.reset();
    if (IsMenuChecked(p, cmd::Campaign)) {
      game.GameNumber = WrappingSum(game.GameNumber, 1);
    } else {
      const int high = RandomNext(game.random);
      const int low = RandomNext(game.random);
      game.GameNumber = high * 32768 + low;
      if (RandomBelow(game.random, 2) == 0) game.GameNumber = -game.GameNumber;
      AddRecentGameNumber(p, game.GameNumber);
    }
  }
  SeedBoard(game.random, WrappingSum(game.GameNumber, game.CampaignSeed));
  if (game.openSavedGame) {
    game.selection.size = 0;
    LoadSavedGame(p, game.ReplayFlag);
  }
  // A saved game that could not be read is forgotten by its loader; the numbered board stands in.
  if (!game.openSavedGame) FillBoard(game);
  UpdateTitle(p);
}

std::string TitleText(const Program& p) {
  std::string text = p.game.kind == GameKind::Path ? "Tadori " : "Kuzumi ";
  if (IsMenuChecked(p, cmd::Campaign)) text += "Campaign ";
  if (p.game.openSavedGame) {
    const std::string& path = *p.game.openSavedGame;
    const auto slash = path.rfind('/');
    text += slash == std::string::npos ? path : path.substr(slash + 1);
  } else {
    text += '#';
    text += std::to_string(p.game.GameNumber);
  }
  return text;
}

void UpdateTitle(Program& p) { p.platform.SetCaption(TitleText(p)); }

}  // namespace kotari
