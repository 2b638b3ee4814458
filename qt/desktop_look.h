#pragma once
// The look of the game's windows: the grey button face the game draws around its board is
// also the face of every bar, menu and dialog, so the widgets and the pixels match.

class QApplication;

namespace kotari::qt {

void ApplyDesktopLook(QApplication& app);

}  // namespace kotari::qt
