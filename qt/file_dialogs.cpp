/*
 * Turns a FileDialogState into a Qt file dialog, runs it and writes the choice back. Paths pass
 * between native bytes and QString through QFile's decodeName and encodeName. The state's fileText
 * is the proposed name going in and the chosen path coming out, and it changes only when
 * RunFileDialog returns true.
 */
#include "qt/file_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "qt/translation.h"

namespace kotari::qt {
namespace {

QString NativeToQt(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

}  // namespace

QString FileDialogFilter(const FileDialogState& state) {
  QString pattern = QString::fromStdString(state.filterPattern);
  // Qt separates patterns by spaces: "*.bmp;*.dib" shown under the name "Bitmap" becomes "Bitmap
  // (*.bmp *.dib)".
  pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
  const QString name = Shown(state.filterName);
  if (pattern.trimmed().isEmpty())
    return name.isEmpty() ? QStringLiteral("* (*)") : name + QStringLiteral(" (*)");
  return (name.isEmpty() ? pattern : name) + QStringLiteral(" (") + pattern + QStringLiteral(")");
}

void PrepareQtFileDialog(QFileDialog& dialog, const FileDialogState& state, bool save) {
  // Qt's own dialog: the same on every desktop, and drivable in tests.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  // Picking an existing file to save over is accepted without a question, so true may mean an
  // overwrite.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile
                          : (state.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
  dialog.setNameFilter(FileDialogFilter(state));

  const QString proposed = NativeToQt(state.fileText);
  const QFileInfo proposedInfo(proposed);
  QString folder = NativeToQt(state.initialFolder);
  // The initial folder wins; without one, a proposal of "/data/a.bmp" opens "/data". A folder that
  // does not exist is skipped.
  if (folder.isEmpty() && proposedInfo.isAbsolute()) folder = proposedInfo.absolutePath();
  if (!folder.isEmpty() && QDir(folder).exists()) dialog.setDirectory(folder);
  // A proposal ending in a slash names only a folder, so there is no file name to select.
  if (!proposed.isEmpty() && !proposed.endsWith(QLatin1Char('/'))) dialog.selectFile(proposedInfo.fileName());
}

bool RunFileDialog(QWidget* owner, FileDialogState& state, bool save) {
  QFileDialog dialog(owner);
  dialog.setObjectName(QStringLiteral("KotariFileDialog"));
  PrepareQtFileDialog(dialog, state, save);
  dialog.setWindowModality(Qt::ApplicationModal);
  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  const QString path = chosen.front();
  // A failed check returns false just as cancelling does, with the state untouched.
  if (!save && state.fileMustExist && !QFileInfo(path).isFile()) return false;
  if (state.pathMustExist && !QFileInfo(path).absoluteDir().exists()) return false;
  state.fileText = QFile::encodeName(path).toStdString();
  return true;
}

}  // namespace kotari::qt
