/*
 * Gives widget tests their application, a way to wait while Qt keeps working, and readers for what
 * a control displays. App() builds the application on its first call and must run before a widget
 * is made, since Qt requires that order. The Shown functions find a control's kind by
 * qobject_cast, and a kind they don't know gives an empty string, 0 or -1.
 */
#include "ui_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QThread>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "qt/desktop_look.h"

namespace kotari::uitest {

namespace {

// The offscreen desktop says what it cannot do (raise, size hints) on every window; only
// that chatter is dropped.
QtMessageHandler defaultHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  if (message.startsWith(QStringLiteral("QStandardPaths:"))) return;
  if (defaultHandler)
    defaultHandler(type, context, message);
  else
    fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

QApplication& App() {
  // QApplication keeps references to argc and argv, so these are static and live as long as it
  // does.
  static int argc = 1;
  static char name[] = "test_ui";
  static char* argv[] = {name, nullptr};
  // Never destroyed: widgets of finished tests may still be queued for deletion at exit.
  static QApplication* app = [] {
    // Without a screen and a sound card unless the caller chose otherwise, run from the shell
    // as under ctest.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "disk");
    // Installed before the constructor, so that messages sent while the application starts are
    // filtered too.
    defaultHandler = qInstallMessageHandler(QuietHandler);
    auto* a = new QApplication(argc, argv);
    a->setQuitOnLastWindowClosed(false);
    qt::ApplyDesktopLook(*a);
    return a;
  }();
  return *app;
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  // The condition is tested before the clock: one that already holds returns without processing
  // events, and one that comes true in the last round still counts even if that round ran past the
  // limit.
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Keeps the loop from spinning at full load while no events are pending.
    QThread::msleep(2);
  }
  return true;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  // After a failed open this inserts nothing, which leaves the result empty.
  s << in.rdbuf();
  return s.str();
}

std::string ShownText(const QWidget* control) {
  QString text;
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) text = edit->text();
  if (auto* combo = qobject_cast<const QComboBox*>(control)) text = combo->currentText();
  if (auto* label = qobject_cast<const QLabel*>(control)) text = label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) text = button->text();
  return text.toStdString();
}

std::string ShownLine(const QWidget* control, int index) {
  // ShownLineCount is 0 for other kinds of widget, so this also covers them, and item(index) below
  // is never null.
  if (index < 0 || index >= ShownLineCount(control)) return {};
  if (auto* list = qobject_cast<const QListWidget*>(control)) return list->item(index)->text().toStdString();
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->itemText(index).toStdString();
  return {};
}

int ShownLineCount(const QWidget* control) {
  if (auto* list = qobject_cast<const QListWidget*>(control)) return list->count();
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->count();
  return 0;
}

int ShownSelection(const QWidget* control) {
  if (auto* list = qobject_cast<const QListWidget*>(control)) {
    const auto selected = list->selectedItems();
    // With several rows selected, just one of them is reported.
    return selected.isEmpty() ? -1 : list->row(selected.front());
  }
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentIndex();
  return -1;
}

}  // namespace kotari::uitest
