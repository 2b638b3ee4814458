#pragma once

namespace kotari {
struct Program;

void Undo(Program& p);
void Redo(Program& p);
void PreviewRedo(Program& p);
void ShowHistoryDialog(Program& p);
void CloseHistoryDialog(Program& p);  // closes it without effect, if open

}  // namespace kotari
