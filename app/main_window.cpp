#include "app/main_window.h"

#include "app/program.h"

namespace kotari {

// Placeholder until this subsystem is built.
void StartUp(Program&) {}
void OnMouseMove(Program&, int, int, unsigned) {}
void OnLeftButtonUp(Program&, int, int) {}
void OnRightButtonDown(Program&, int, int) {}
void OnTimer(Program&) {}
void OnCommand(Program&, int) {}
void OnKillFocus(Program&) {}
void OnActivate(Program&, bool) {}
void OnPaint(Program&, const Rect&) {}
void OnClose(Program&) {}
void OnMinimised(Program&) {}
void OnRestored(Program&) {}
std::string OnToolTipText(Program&, int) { return {}; }
void OnToolBarRightClick(Program&) {}
void OnMusicNotify(Program&) {}

}  // namespace kotari
