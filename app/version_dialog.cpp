#include "app/version_dialog.h"

#include "app/program.h"
#include "resources/dialogs.h"

namespace kotari {

void CentreOn(const Rect& owner, const Rect& dialog, int& x, int& y) {
  // Each halving truncates towards zero, as integer division does.
  x = (owner.left + owner.right) / 2 - (dialog.right - dialog.left) / 2;
  y = (owner.top + owner.bottom) / 2 - (dialog.bottom - dialog.top) / 2;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
}

void ShowVersionDialog(Program& p) {
  // A second request while the dialog is open brings the open one back instead of stacking another.
  if (p.shell.versionDialog == 0) {
    p.shell.versionDialog =
        p.platform.CreateModelessDialog(kVersionDialog, [&p](DialogHandle d, const DialogEvent& e) {
          if (e.kind != DialogEventKind::Command || e.control != 1) return;
          p.platform.ShowDialog(d, false);
          p.platform.DestroyDialog(d);
          if (p.shell.versionDialog == d) p.shell.versionDialog = 0;
        });
  }
  const DialogHandle d = p.shell.versionDialog;
  int x = 0, y = 0;
  CentreOn(p.platform.WindowRect(), p.platform.DialogRect(d), x, y);
  p.platform.MoveDialog(d, x, y);
  p.platform.ShowDialog(d, true);
}

}  // namespace kotari
