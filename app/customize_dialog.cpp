#include "app/customize_dialog.h"

#include <algorithm>
#include <cstdio>

#include "app/animation_timer.h"
#include "app/board_geometry.h"
#include "app/board_painting.h"
#include "app/play.h"
#include "app/program.h"
#include "app/scroll_rule.h"
#include "engine/board_limits.h"
#include "resources/dialogs.h"

namespace kotari {
namespace {

struct Range {
  int minimum, maximum;
};
Range ColumnRange(const Program& p) {
  const int c = p.game.geometry.CellSize;
  return {kMinBoardWidth / c, kMaxBoardWidth / c};
}
Range RowRange(const Program& p) {
  const int c = p.game.geometry.CellSize;
  return {kMinBoardHeight / c, kMaxBoardHeight / c};
}

void ShowSizeText(Program& p, DialogHandle dialog) {
  p.platform.SetControlText(dialog, kCustomizeSizeText,
                            CustomizeSizeText(p.platform.GetScrollPos(dialog, kCustomizeColumnsBar),
                                              p.platform.GetScrollPos(dialog, kCustomizeRowsBar),
                                              p.platform.Translated(kCustomizeSizeFormat)));
}

void Close(Program& p, DialogHandle dialog) {
  p.platform.DestroyDialog(dialog);
  if (p.shell.customizeDialog == dialog) p.shell.customizeDialog = 0;
}

}  // namespace

std::string CustomizeSizeText(int columns, int rows, std::string_view format) {
  char column[16], row[16];
  std::snprintf(column, sizeof column, "%3d", columns);
  std::snprintf(row, sizeof row, "%3d", rows);
  return FillIn(format, {column, row});
}

void CustomizeDialogEvent(Program& p, DialogHandle dialog, const DialogEvent& event) {
  switch (event.kind) {
    case DialogEventKind::Init: {
      const Range columns = ColumnRange(p), rows = RowRange(p);
      p.platform.SetScrollRange(dialog, kCustomizeColumnsBar, columns.minimum, columns.maximum);
      p.platform.SetScrollPos(dialog, kCustomizeColumnsBar, p.game.geometry.SheetSizeX);
      p.platform.SetScrollRange(dialog, kCustomizeRowsBar, rows.minimum, rows.maximum);
      p.platform.SetScrollPos(dialog, kCustomizeRowsBar, p.game.geometry.SheetSizeY);
      ShowSizeText(p, dialog);
      break;
    }
    case DialogEventKind::Scroll: {
      if (event.control != kCustomizeColumnsBar && event.control != kCustomizeRowsBar) break;
      const Range range = event.control == kCustomizeColumnsBar ? ColumnRange(p) : RowRange(p);
      const int now = p.platform.GetScrollPos(dialog, event.control);
      p.platform.SetScrollPos(dialog, event.control,
                              ScrolledPosition(now, event, range.minimum, range.maximum));
      ShowSizeText(p, dialog);
      break;
    }
    case DialogEventKind::Command:
      if (event.control == 1) {
        Geometry& g = p.game.geometry;
        g.SheetSizeX = p.platform.GetScrollPos(dialog, kCustomizeColumnsBar);
        g.SheetSizeY = p.platform.GetScrollPos(dialog, kCustomizeRowsBar);
        Close(p, dialog);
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
