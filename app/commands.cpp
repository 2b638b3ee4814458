/*
 * Turns a command number into an action: RunCommand is one switch that calls either a helper here
 * or the module that owns the feature. The menu check marks serve as the state of the options, so
 * the helpers change a check first and then act on what it says. Commands that alter the board's
 * size or colours start a new game only when the setter reports a change. MenuFixUp then repairs
 * the bar option checks, which a command may leave inconsistent.
 */
#include "app/commands.h"

#include "app/board_geometry.h"
#include "app/board_painting.h"
#include "app/customize_dialog.h"
#include "app/hint.h"
#include "app/layout.h"
#include "app/menu_marks.h"
#include "app/play.h"
#include "app/program.h"
#include "app/record_actions.h"
#include "app/saved_game_actions.h"
#include "app/settings_actions.h"
#include "app/sound_actions.h"
#include "app/tile_picture.h"
#include "app/undo_redo.h"
#include "app/version_dialog.h"
#include "persist/file_dialog.h"
#include "resources/translatable.h"

namespace kotari {
namespace {

// Showing or hiding a bar changes the room around the board, so the window is fitted again to the
// board's pixel size before everything is redrawn.
void FitAndRepaint(Program& p) {
  const Geometry& g = p.game.geometry;
  FitWindowToBoard(p, g.CellSize * g.SheetSizeX, g.CellSize * g.SheetSizeY);
  RepaintAll(p);
}

void ToolBarCommand(Program& p) {
  ToggleMenuCheck(p, cmd::ToolBar);
  // The bar follows the check just toggled, so the toggle has to come first.
  ShowToolBar(p, IsMenuChecked(p, cmd::ToolBar));
  FitAndRepaint(p);
}

void ScoreBarCommand(Program& p) {
  ToggleMenuCheck(p, cmd::ScoreBar);
  ShowScoreBar(p, IsMenuChecked(p, cmd::ScoreBar));  // a shown status bar places itself
  FitAndRepaint(p);
}

void BitmapCommand(Program& p) {
  PrepareFileDialog(p.fileDialog, p.shell.startDirectory, &p.graphics.tileBitmapPath, KOTARI_TEXT("Bitmap"),
                    "*.bmp");
  // With no picture of the player's in use, the dialog opens where the sample pictures are.
  if (p.fileDialog.fileText.empty()) p.fileDialog.initialFolder = p.shell.dataFolder + "media/tiles/";
  if (!p.platform.ShowOpenFileDialog(p.fileDialog)) return;
  // The path is copied out because p.fileDialog is shared by the file commands and is filled anew
  // for each use.
  const std::string chosen = p.fileDialog.fileText;
  ApplyTileBitmap(p, chosen);
}

// Works as a switch: turning music off needs no dialog, while turning it on asks for a file each
// time. The check is set before the dialog opens and taken back if the player cancels, in which
// case MusicPath keeps its old value.
void BgmCommand(Program& p) {
  if (IsMenuChecked(p, cmd::Bgm)) {
    SetMenuCheck(p, cmd::Bgm, false);
    StopMusic(p);
    return;
  }
  SetMenuCheck(p, cmd::Bgm, true);
  PrepareFileDialog(p.fileDialog, p.shell.startDirectory, &p.sound.MusicPath, KOTARI_TEXT("MIDI File"),
                    "*.mid;*.rmi");
  if (p.platform.ShowOpenFileDialog(p.fileDialog)) {
    p.sound.MusicPath = p.fileDialog.fileText;
    StartMusic(p);
  } else {
    SetMenuCheck(p, cmd::Bgm, false);
  }
}

// Takes the size in pixels and converts it to cells, so the same menu item gives different boards:
// 512 by 384 is 16 by 12 cells of 32 pixels, but 64 by 48 cells of 8. Choosing the checked
// standard size again makes SetSheetSize answer false, and the game in play goes on.
void SheetSizeCommand(Program& p, int width, int height) {
  const int c = p.game.geometry.CellSize;
  if (SetSheetSize(p, width / c, height / c)) StartGame(p, false);
}

void CellSizeCommand(Program& p, int pixels) {
  // False means the size is already in use or not offered; the game then continues untouched.
  if (SetCellSize(p, pixels)) StartGame(p, false);
}

void ColourCountCommand(Program& p, int n) {
  if (SetColourCount(p, n)) StartGame(p, false);
}

// Both values are read before either is written, otherwise the second write would copy the first.
// If both checks are equal the swap changes nothing, and MenuFixUp settles it.
void SwapBarOption(Program& p) {
  const bool autoWas = IsMenuChecked(p, cmd::BarAuto);
  const bool shiftWas = IsMenuChecked(p, cmd::BarShift);
  SetMenuCheck(p, cmd::BarShift, autoWas);
  SetMenuCheck(p, cmd::BarAuto, shiftWas);
}

}  // namespace

bool RunCommand(Program& p, int command) {
  switch (command) {
    case cmd::ToolBar:
      ToolBarCommand(p);
      break;
    case cmd::New:
      StartGame(p, false);
      break;
    case cmd::Open:
      // A new start follows only when a saved game was chosen; otherwise the current game stays.
      if (ChooseSavedGame(p)) StartGame(p, true);
      break;
    case cmd::Save:
      SaveGame(p);
      break;
    case cmd::Bitmap:
      BitmapCommand(p);
      break;
    case cmd::Bgm:
      BgmCommand(p);
      break;
    case cmd::Sound:
      ToggleMenuCheck(p, cmd::Sound);
      break;
    case cmd::SelectSound:
      OpenSoundDialog(p);
      break;
    case cmd::SelectGame:
      ShowSelectGame(p);
      break;
    case cmd::Campaign:
      CampaignCommand(p);
      break;
    case cmd::SheetSmall:
      SheetSizeCommand(p, 256, 192);
      break;
    case cmd::SheetNormal:
      SheetSizeCommand(p, 512, 384);
      break;
    case cmd::SheetLarge:
      SheetSizeCommand(p, 768, 576);
      break;
    case cmd::SheetCustomize:
      OpenCustomizeDialog(p);
      break;
    case cmd::CellNormal:
      CellSizeCommand(p, 32);
      break;
    case cmd::CellSmall:
      CellSizeCommand(p, 16);
      break;
    case cmd::CellVerySmall:
      CellSizeCommand(p, 8);
      break;
    case cmd::CellMicro:
      CellSizeCommand(p, 4);
      break;
    case cmd::Undo:
      Undo(p);
      break;
    case cmd::Hint:
      StartHint(p);
      break;
    case cmd::Again:
      StartGame(p, true, true);  // an open saved game is read again rather than left
      break;
    case cmd::Redo:
      Redo(p);
      break;
    case cmd::ScoreBar:
      ScoreBarCommand(p);
      break;
    case cmd::Colours3:
      ColourCountCommand(p, 3);
      break;
    case cmd::Colours4:
      ColourCountCommand(p, 4);
      break;
    case cmd::Colours5:
      ColourCountCommand(p, 5);
      break;
    case cmd::ScoreOption:
      ToggleMenuCheck(p, cmd::ScoreOption);
      UpdateScoreBar(p);
      break;
    case cmd::HighScore:
      ShowRecordWindow(p);
      break;
    case cmd::Help:
      p.platform.ShowHelp(p.shell.dataFolder + "help/index.html");
      break;
    // Either item swaps the two checks, so picking the one already checked also switches to the
    // other.
    case cmd::BarShift:
    case cmd::BarAuto:
      SwapBarOption(p);
      break;
    case cmd::Version:
      ShowVersionDialog(p);
      break;
    case cmd::Exit:
      Shutdown(p);
      break;
    default:
      return false;
  }
  return true;
}

void MenuFixUp(Program& p) {
  const bool scoreBar = IsMenuChecked(p, cmd::ScoreBar);
  const bool toolBar = IsMenuChecked(p, cmd::ToolBar);
  // With both bars permanently shown the option has nothing to act on, so its submenu is disabled
  // and its checks are left as they are.
  if (scoreBar && toolBar) {
    EnableSubmenu(p, kOptionMenuPosition, kBarOptionPosition, false);
    return;
  }
  EnableSubmenu(p, kOptionMenuPosition, kBarOptionPosition, true);
  // Only BarShift checked alone is kept. The other three combinations, both, neither or BarAuto
  // alone, end with just BarAuto checked.
  if (!IsMenuChecked(p, cmd::BarAuto) && IsMenuChecked(p, cmd::BarShift)) return;
  SetMenuCheck(p, cmd::BarAuto, true);
  SetMenuCheck(p, cmd::BarShift, false);
}

}  // namespace kotari
