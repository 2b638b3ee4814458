// The folder browser opened on a folder of thousands of folders, in the real dialog: from
// the Change Folder press to the tree shown with the folder's level read.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include "qt/desktop_look.h"
#include "qt/dialog_host.h"
#include "qt/qt_platform.h"
#include "sound/folder_browser.h"

namespace kotari {
namespace {

void EnsureApp() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "kotari_qt_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  auto* app = new QApplication(argc, argv);
  qt::ApplyDesktopLook(*app);
}

void BM_OpenFolderBrowserOnThousandsOfFolders(benchmark::State& state) {
  EnsureApp();
  QTemporaryDir dir;
  const QString root = dir.path() + QStringLiteral("/");
  for (int i = 0; i < state.range(0); ++i) QDir(root).mkpath(QStringLiteral("big/f%1/inner").arg(i));
  qt::QtPlatform platform;
  const std::vector<Drive> drives{{root.toStdString(), DriveKind::Fixed}};
  // The folder inside: the browser reads the drive, big and f0 along the path.
  const std::string folder = root.toStdString() + "big/f0/";
  std::string result;
  for (auto _ : state) {
    QTimer::singleShot(0, [&] { platform.EndDialog(platform.Dialogs().FindByTemplate(108), 0); });
    BrowseFolder(platform, drives, folder, result);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenFolderBrowserOnThousandsOfFolders)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace kotari
