#pragma once
// Menu check marks and greying: the model changes, then the platform mirrors it.

namespace kotari {
struct Program;

bool IsMenuChecked(const Program& p, int id);
void SetMenuCheck(Program& p, int id, bool checked);
void ToggleMenuCheck(Program& p, int id);
void EnableMenuItem(Program& p, int id, bool enabled);
void EnableSubmenu(Program& p, int top, int position, bool enabled);

}  // namespace kotari
