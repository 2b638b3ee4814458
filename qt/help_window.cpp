#include "qt/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "qt/translation.h"
#include "resources/translatable.h"

namespace kotari::qt {

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window), browser_(new QTextBrowser(this)) {
  setWindowTitle(QStringLiteral("Kotari32 Help"));
  setObjectName(QStringLiteral("KotariHelp"));
  browser_->setOpenExternalLinks(false);
  browser_->setOpenLinks(true);

  auto* contents = new QPushButton(QStringLiteral("Contents"), this);
  auto* back = new QPushButton(QStringLiteral("Back"), this);
  auto* forward = new QPushButton(QStringLiteral("Forward"), this);
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(contents, &QPushButton::clicked, browser_, &QTextBrowser::home);
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  resize(640, 560);
}

bool HelpWindow::event(QEvent* event) {
  // The help is a reader apart from the game: a key pressed here is the browser's (Ctrl+A
  // selects, Ctrl+C copies), never one of the game's accelerators such as Ctrl+X, Exit.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

void HelpWindow::ShowContents(const QString& contentsPage) {
  // The pages are files of the game's data folder; their links stay among them. The pages of
  // the player's language sit in a folder of its code beside the game's own, when there are.
  QString page = contentsPage;
  const QString language = Shown(kTextLanguage);
  if (language != QLatin1String(kTextLanguage.data(), static_cast<qsizetype>(kTextLanguage.size()))) {
    const QFileInfo own(contentsPage);
    const QString translated = own.dir().filePath(language + QLatin1Char('/') + own.fileName());
    if (QFileInfo(translated).isFile()) page = translated;
  }
  browser_->setSearchPaths({QFileInfo(page).absolutePath()});
  browser_->setSource(QUrl::fromLocalFile(page));
  show();
  raise();
  activateWindow();
}

}  // namespace kotari::qt
