/*
 * Lets the player pick a sheet size in cells with two scroll bars in a modeless dialog. Scrolling
 * changes only the dialog's values and its text; the geometry is written when control 1 is
 * pressed, while control 2 or closing the window leaves it alone. p.shell.customizeDialog holds
 * the open dialog's handle, with 0 for none, which keeps a second one from being created.
 */
#include "app/customize_dialog.h"

#include <algorithm>
#include <cstdio>

#include "app/animation_timer.h"
#include "app/board_geometry.h"
#include "app/board_painting.h"
#include "app/play.h"
#include "app/program.h"
#include "engine/board_limits.h"
#include "resources/dialogs.h"

namespace kotari {
namespace {

struct Range {
  int minimum, maximum;
};
// The limits are in pixels, so the range in cells depends on the cell size and is rounded down:
// halving the cells roughly doubles the columns on offer.
Range ColumnRange(const Program& p) {
  const int c = p.game.geometry.CellSize;
  return {kMinBoardWidth / c, kMaxBoardWidth / c};
}
Range RowRange(const Program& p) {
  const int c = p.game.geometry.CellSize;
  return {kMinBoardHeight / c, kMaxBoardHeight / c};
}

void ShowSizeText(Program& p, DialogValues& v) {
  v[kCustomizeSizeText].text = CustomizeSizeText(v[kCustomizeColumnsBar].number, v[kCustomizeRowsBar].number,
                                                 p.platform.Translated(kCustomizeSizeFormat));
}

void SetBar(ControlValue& bar, Range range, int number) {
  bar.range.minimum = range.minimum;
  bar.range.maximum = range.maximum;
  bar.number = number;
}

void Close(Program& p, DialogHandle dialog) {
  p.platform.DestroyDialog(dialog);
  // The stored handle is cleared only if it belongs to this dialog, so that OpenCustomizeDialog
  // can create a new one.
  if (p.shell.customizeDialog == dialog) p.shell.customizeDialog = 0;
}

}  // namespace

std::string CustomizeSizeText(int columns, int rows, std::string_view format) {
  char column[16], row[16];
  // Padding to three places keeps the text steady while scrolling: 8 becomes two spaces and 8.
  // Sixteen characters hold any 32-bit int with its sign.
  std::snprintf(column, sizeof column, "%3d", columns);
  std::snprintf(row, sizeof row, "%3d", rows);
  return FillIn(format, {column, row});
}

void CustomizeDialogEvent(Program& p, DialogHandle dialog, const DialogEvent& event) {
  DialogValues& v = p.platform.Values(dialog);
  switch (event.kind) {
    case DialogEventKind::Init:
      SetBar(v[kCustomizeColumnsBar], ColumnRange(p), p.game.geometry.SheetSizeX);
      SetBar(v[kCustomizeRowsBar], RowRange(p), p.game.geometry.SheetSizeY);
      ShowSizeText(p, v);
      break;
    case DialogEventKind::Scroll: {
      if (event.control != kCustomizeColumnsBar && event.control != kCustomizeRowsBar) break;
      ControlValue& bar = v[event.control];
      bar.number = ScrolledNumber(bar, event);
      ShowSizeText(p, v);
      break;
    }
    case DialogEventKind::Command:
      if (event.control == 1) {
        Geometry& g = p.game.geometry;
        // The bars are read before Close, because v refers to the values of the dialog destroyed
        // there.
        g.SheetSizeX = v[kCustomizeColumnsBar].number;
        g.SheetSizeY = v[kCustomizeRowsBar].number;
        Close(p, dialog);
        // False means the standard size already checked was chosen again, so the game goes on and
        // is only repainted. A custom size starts a new game even when unchanged.
        if (SetSheetSize(p, g.SheetSizeX, g.SheetSizeY))
          StartGame(p, false);
        else
          RepaintAll(p);
      } else if (event.control == 2) {
        Close(p, dialog);
        RepaintAll(p);
      }
      break;
    case DialogEventKind::Close:
      Close(p, dialog);
      RepaintAll(p);
      break;
    default:
      break;
  }
  SyncBoard(p);
}

void OpenCustomizeDialog(Program& p) {
  // The timer is stopped even when the dialog is already open.
  StopAnimation(p);
  if (p.shell.customizeDialog == 0) {
    Program* program = &p;
    p.shell.customizeDialog = p.platform.CreateModelessDialog(
        kCustomizeDialog, [program](DialogHandle dialog, const DialogEvent& event) {
          CustomizeDialogEvent(*program, dialog, event);
        });
    p.platform.ShowDialog(p.shell.customizeDialog, true);
  }
}

}  // namespace kotari
