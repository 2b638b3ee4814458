#pragma once
// A dialog's frame where the window system leaves it to the program (Wayland), made what it
// is on X11: the toolkit's frame, which always offers a maximise box (and a maximised
// fixed-size dialog makes the compositor end the connection), gives way to the dialog's own
// caption with its title and, where the dialog has one, a close box. The dialog stays fixed
// in size and a child of its owner. Elsewhere nothing changes.

class QWidget;

namespace kotari::qt {

// Call once the dialog's controls are in place and before it is first shown: a dialog
// without a layout moves its controls down under the caption and grows by its height; one
// with a layout keeps the caption's height clear above it. True where the caption was added.
bool GiveOwnCaption(QWidget* dialog, bool closeBox);

}  // namespace kotari::qt
