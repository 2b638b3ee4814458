// The help pages: read from the game's data folder, the menu texts as the menus show them,
// and every link leading to a page that is there.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <filesystem>

#include "app/program.h"
#include "app/window_events.h"
#include "platform/qt/help_window.h"
#include "platform/qt/qt_platform.h"
#include "resources/command_ids.h"
#include "ui_support.h"

namespace kotari {
namespace {

namespace fs = std::filesystem;

QString Read(const fs::path& path) {
  QFile file(QString::fromStdString(path.string()));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
  return QString::fromUtf8(file.readAll());
}

TEST(HelpPages, OpenFromTheDataFolder) {
  uitest::App();
  qt::QtPlatform platform;
  Program program{platform};
  platform.Attach(program);
  program.shell.dataFolder = std::string(KOTARI_SOURCE_DIR) + "/";
  OnCommand(program, cmd::Help);
  qt::HelpWindow* help = platform.Help();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->Browser()->source(),
            QUrl::fromLocalFile(QStringLiteral(KOTARI_SOURCE_DIR "/help/index.html")));
  EXPECT_FALSE(help->Browser()->toPlainText().isEmpty());
  // A link of the contents page opens its page from the same folder.
  help->Browser()->setSource(QUrl(QStringLiteral("menus.html")));
  EXPECT_TRUE(help->Browser()->toPlainText().contains(QStringLiteral("File(F)")));
  help->hide();
}

TEST(HelpPages, MenuTextsAsShownAndLinksThatLead) {
  const fs::path folder = fs::path(KOTARI_SOURCE_DIR) / "help";
  int pages = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".html") continue;
    ++pages;
    SCOPED_TRACE(entry.path().filename().string());
    const QString page = Read(entry.path());
    // "File(&F)" is how a menu is written, not how it looks.
    EXPECT_FALSE(page.contains(QStringLiteral("(&amp;"))) << "a raw menu marker";
    EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("\\(&[A-Z]\\)"))));
    QRegularExpressionMatchIterator links =
        QRegularExpression(QStringLiteral("href=\"([^\"#]+)")).globalMatch(page);
    while (links.hasNext()) {
      const std::string target = links.next().captured(1).toStdString();
      EXPECT_TRUE(fs::exists(folder / target)) << target;
    }
  }
  EXPECT_GE(pages, 5);
}

}  // namespace
}  // namespace kotari
