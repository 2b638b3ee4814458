#pragma once
// Open- and save-file dialogs from the shared file-dialog description.

#include <QString>

#include "desktop/files.h"

class QWidget;
class QFileDialog;

namespace kotari::qt {

// Qt's filter text for the description's one filter: "Bitmap (*.bmp)".
QString FileDialogFilter(const FileDialogState& state);
// Sets up `dialog` from the description (filter, folder, proposed name, must-exist rules).
void PrepareQtFileDialog(QFileDialog& dialog, const FileDialogState& state, bool save);
// Runs the dialog; on a choice writes the full path into state.fileText and returns true.
bool RunFileDialog(QWidget* owner, FileDialogState& state, bool save);

}  // namespace kotari::qt
