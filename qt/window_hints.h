#pragma once
// What the game's fixed-size windows ask of the window manager.

class QWidget;

namespace kotari::qt {

// No maximise box and no resizing frame: the window's flags lose the maximise hint and, on
// X11, its window-manager hints ask for move, close and (with `minimiseBox`) minimise only,
// which window managers that would still offer a fixed-size window a maximise box honour.
// `closeBox` false also leaves out the close box. Call before the window is first shown.
void AskForFixedFrame(QWidget* window, bool minimiseBox, bool closeBox);

}  // namespace kotari::qt
