// The game's process: one per user; a second start hands over to the first and ends.

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <climits>
#include <string>

#include "app/program.h"
#include "app/window_events.h"
#include "platform/qt/data_folder.h"
#include "platform/qt/desktop_look.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/single_instance.h"
#include "platform/qt/translation.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Kotari32"));
  app.setQuitOnLastWindowClosed(false);  // only the game's own quit ends the loop
  QTranslator english;
  kotari::qt::UseDesktopLanguage(english);

  const QString socketName = kotari::qt::InstanceSocketName();
  if (kotari::qt::AskFirstInstanceToRaise(socketName)) return 0;
  kotari::qt::InstanceServer instance;
  // Another game that started at the same moment won the name: it is the first one.
  if (!instance.Listen(socketName) && kotari::qt::AskFirstInstanceToRaise(socketName)) return 0;

  kotari::qt::ApplyDesktopLook(app);
  kotari::qt::QtPlatform platform;
  kotari::Program program(platform);

  // The start directory: the current one, as native bytes, ending in '/'.
  char cwd[PATH_MAX];
  std::string start = getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string(".");
  if (start.empty() || start.back() != '/') start += '/';
  program.shell.startDirectory = start;
  program.shell.dataFolder = kotari::qt::FindDataFolder(
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(), program.shell.dataFolder);

  platform.Attach(program);
  instance.SetRaiseHandler([&platform] { platform.Window()->BringToFront(); });
  kotari::StartUp(program);
  platform.Window()->show();
  if (platform.QuitPosted()) return platform.QuitCode();
  const int code = app.exec();
  return platform.QuitPosted() ? platform.QuitCode() : code;
}
