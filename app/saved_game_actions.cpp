#include "app/saved_game_actions.h"

#include <algorithm>
#include <string>

#include "app/animation_timer.h"
#include "app/board_geometry.h"
#include "app/board_painting.h"
#include "app/layout.h"
#include "app/menu_marks.h"
#include "app/play.h"
#include "app/program.h"
#include "app/record_actions.h"
#include "app/sound_actions.h"
#include "app/tile_picture.h"
#include "persist/atomic_file.h"
#include "persist/file_dialog.h"
#include "persist/saved_game_file.h"
#include "resources/translatable.h"

namespace kotari {
namespace {

void ShowError(Program& p, const char* text) { ShowMessage(p, text, KOTARI_TEXT("Kotari32-Error")); }

// A file that is no board of the game: the message, then a new game, which forgets the file.
void RefuseSavedGame(Program& p) {
  ShowError(p, KOTARI_TEXT("不正なPZLファイルです"));
  StartGame(p, false);
}

}  // namespace

void LoadSavedGame(Program& p, bool reload) {
  StopAnimation(p);
  if (!p.play.openSavedGame) return;
  const ReadFileResult file = ReadWholeFile(*p.play.openSavedGame, kSavedGameMaxBytes);
  if (file.error == ReadFileError::TooLarge) return RefuseSavedGame(p);
  if (!file.ok()) return;  // cannot be opened: the board keeps its cells

  const SavedGameRead read = ReadSavedGame(file.bytes);
  if (read.error == SavedGameError::EndsBeforeRows) return;
  if (read.error != SavedGameError::None) return RefuseSavedGame(p);
  const SavedGameFile& g = read.game;
  GameState& game = p.game;
  // A file changed since it was opened is read with the kind, picture, cell size and window
  // chosen then: it must still be a board of the size in play, and a cluster board has no
  // counter for path pieces.
  if (reload && (g.columns != game.geometry.SheetSizeX || g.rows != game.geometry.SheetSizeY ||
                 (IsClusterKind(game.kind) && g.largest > 5)))
    return RefuseSavedGame(p);

  StoreSavedGameCells(g, game.board);
  if (!reload) game.kind = g.largest > 5 ? GameKind::Path : GameKind::Cluster;
  game.geometry.SheetSizeX = g.columns;
  game.geometry.SheetSizeY = g.rows;
  game.board.RemainingCount.fill(0);
  for (std::uint8_t v : g.cells) {
    if (v == 0) continue;
    if (game.kind == GameKind::Path)
      ++game.board.RemainingCount[1];
    else
      ++game.board.RemainingCount[v];
  }
  game.selection.size = 0;
  SetColourCount(p, g.largest);
  game.score = g.score;
  if (reload) return;

  game.geometry.CellSize = g.cellSize;
  ApplyTileBitmap(p, g.bitmapPath);
  // The picture may have started a new game of its own, which forgot the file; the checks below
  // still put the menus in step with what the board now is.
  if (game.kind == GameKind::Cluster && g.largest > 5) {
    ShowError(p, KOTARI_TEXT("正しいBitmapファイルがありません"));
    ApplyTileBitmap(p, "dummyfile");
    StartGame(p, false);
    return;
  }
  LoadRecordTables(p);
  for (int id = cmd::CellNormal; id <= cmd::CellMicro; ++id) SetMenuCheck(p, id, false);
  for (int n = 3; n <= 5; ++n) SetMenuCheck(p, ColourCountItem(n), false);
  SetMenuCheck(p, CellSizeItem(game.geometry.CellSize), true);
  if (game.geometry.CellNo > p.graphics.OfferedColours)
    game.geometry.CellNo = static_cast<std::int8_t>(p.graphics.OfferedColours);
  if (const int item = ColourCountItem(game.geometry.CellNo)) SetMenuCheck(p, item, true);
  SetSheetSize(p, g.columns, g.rows);
  RepaintAll(p);
}

bool ChooseSavedGame(Program& p) {
  PrepareFileDialog(p.fileDialog, p.shell.startDirectory, &p.shell.startDirectory, KOTARI_TEXT("PZL File"),
                    "*.pzl");
  if (!p.platform.ShowOpenFileDialog(p.fileDialog)) return false;
  p.play.openSavedGame = p.fileDialog.fileText;
  p.game.history.MoveCount = 0;
  p.game.history.FurthestMove = 0;
  return true;
}

void SaveGame(Program& p) {
  ++p.shell.busy;
  StopAnimation(p);
  --p.shell.busy;
  PrepareFileDialog(p.fileDialog, p.shell.startDirectory, &p.shell.startDirectory, KOTARI_TEXT("PZL file"),
                    "*.pzl");
  const std::string proposed =
      FirstFreeSavePath(p.shell.startDirectory, [](const std::string& path) { return FileExists(path); });
  p.fileDialog.fileText = proposed.substr(proposed.rfind('/') + 1);
  if (!p.platform.ShowSaveFileDialog(p.fileDialog)) return;
  const std::string path = WithPzlExtension(p.fileDialog.fileText);
  const Geometry& g = p.game.geometry;
  const std::string bytes = ComposeSavedGame(p.graphics.tileBitmapPath, g.CellSize, p.game.score,
                                             p.game.board, g.SheetSizeX, g.SheetSizeY);
  const ReplaceFileResult written = ReplaceFileContents(path, bytes);
  if (!written.ok()) {
    // Whatever stood at the name is as it was.
    ShowError(p, written.error == ReplaceFileError::TempNotCreated
                     ? KOTARI_TEXT("一時ファイルが作成できません")
                     : KOTARI_TEXT("ゲームを保存できません"));
    return;
  }
  ShowMessage(p, KOTARI_TEXT("Save終了"), "Kotari32");
}

}  // namespace kotari
