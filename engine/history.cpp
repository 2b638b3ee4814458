#include "engine/history.h"

#include "app/program.h"

namespace kotari {

// Placeholder until this subsystem is built.
void Undo(Program&) {}
void Redo(Program&) {}
void PreviewRedo(Program&) {}
void ShowHistoryDialog(Program&) {}
void CloseHistoryDialog(Program&) {}

}  // namespace kotari
