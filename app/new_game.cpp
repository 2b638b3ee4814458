#include "app/new_game.h"

#include "app/animation_timer.h"
#include "app/menu_marks.h"
#include "app/program.h"
#include "app/record_actions.h"
#include "app/saved_game_actions.h"
#include "engine/generate.h"

namespace kotari {

void GenerateBoard(Program& p, bool again, bool reread) {
  GameState& game = p.game;
  StopAnimation(p);
  p.play.removal = RemovalState::Idle;
  game.score = 0;
  if (!again) {
    p.play.openSavedGame.reset();
    const bool campaign = IsMenuChecked(p, cmd::Campaign);
    NextGameNumber(game, campaign);
    if (!campaign) AddRecentGameNumber(p, game.GameNumber);
  }
  SeedCurrentBoard(game);
  if (p.play.openSavedGame) {
    game.selection.size = 0;
    // The loader fills the board, keeps its cells when the file cannot be read, or starts a
    // new game of its own, which has filled the board already.
    LoadSavedGame(p, reread);
  } else {
    FillBoard(game);
  }
  UpdateTitle(p);
}

std::string TitleText(const Program& p) {
  std::string text = p.game.kind == GameKind::Path ? "Tadori " : "Kuzumi ";
  if (IsMenuChecked(p, cmd::Campaign)) text += "Campaign ";
  if (p.play.openSavedGame) {
    const std::string& path = *p.play.openSavedGame;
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
