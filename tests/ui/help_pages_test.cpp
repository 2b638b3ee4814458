// The help pages: read from the game's data folder, the menu texts as the menus show them,
// and every link leading to a page that is there.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <span>

#include "app/program.h"
#include "app/window_events.h"
#include "qt/help_window.h"
#include "qt/qt_platform.h"
#include "resources/command_ids.h"
#include "resources/menu.h"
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

// The page of menus names every item of the menus as the menu shows it, each with its keys,
// and the page on keyboard play names the keys of the board.
TEST(HelpPages, EveryMenuItemAndEveryKeyIsNamed) {
  uitest::App();
  const fs::path folder = fs::path(KOTARI_SOURCE_DIR) / "help";
  auto text = [&](const char* page) {
    QTextDocument document;
    document.setHtml(Read(folder / page));
    return document.toPlainText();
  };
  const QString menus = text("menus.html");
  std::function<void(std::span<const MenuItemDef>)> check = [&](std::span<const MenuItemDef> items) {
    for (const MenuItemDef& item : items) {
      if (item.separator || item.text.empty()) continue;
      const std::string_view label = item.text.substr(0, item.text.find('\t'));
      QString shown = QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
      shown.remove(QLatin1Char('&'));
      EXPECT_TRUE(menus.contains(shown)) << shown.toStdString();
      check(item.children);
    }
  };
  check(MainMenu());
  for (const AcceleratorDef& key : Accelerators())
    EXPECT_TRUE(menus.contains(QStringLiteral("Ctrl+") + QLatin1Char(key.key))) << key.key;

  const QString keyboard = text("keyboard.html");
  for (const char* key : {"arrow keys", "Space", "Return", "Enter", "Ctrl+H", "(final)"})
    EXPECT_TRUE(keyboard.contains(QString::fromUtf8(key))) << key;
  for (const AcceleratorDef& key : Accelerators())
    EXPECT_TRUE(keyboard.contains(QStringLiteral("Ctrl+") + QLatin1Char(key.key))) << key.key;
}

}  // namespace
}  // namespace kotari
