#include "app/menu_marks.h"

#include "app/program.h"

namespace kotari {

// Every change goes to the model first; the desktop then copies the whole model.
bool IsMenuChecked(const Program& p, int id) { return p.shell.menu.IsChecked(id); }
void SetMenuCheck(Program& p, int id, bool checked) {
  p.shell.menu.items[id].checked = checked;
  p.platform.MirrorMenu(p.shell.menu);
}
void ToggleMenuCheck(Program& p, int id) { SetMenuCheck(p, id, !IsMenuChecked(p, id)); }
void EnableMenuItem(Program& p, int id, bool enabled) {
  p.shell.menu.items[id].enabled = enabled;
  p.platform.MirrorMenu(p.shell.menu);
}
void EnableSubmenu(Program& p, int top, int position, bool enabled) {
  p.shell.menu.submenuEnabled[{top, position}] = enabled;
  p.platform.MirrorMenu(p.shell.menu);
}

}  // namespace kotari
