// The game's process: one per user; a second start hands over to the first and ends.

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <climits>
#include <string>

#include "app/program.h"
#include "app/window_events.h"
#include "qt/data_folder.h"
#include "qt/desktop_look.h"
#include "qt/heap_policy.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"
#include "qt/session_end.h"
#include "qt/single_instance.h"
#include "qt/translation.h"

int main(int argc, char** argv) {
  kotari::qt::ReturnLargeBlocksToTheSystem();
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
  // A logout, `kill`, a closed terminal or Ctrl+C ends the game as Exit does.
  kotari::qt::SessionEnd sessionEnd([&platform] { platform.EndSession(); });
  kotari::StartUp(program);
  if (!platform.QuitPosted() && !platform.SessionEnding()) platform.Window()->show();
  return platform.Run();
}
