#pragma once
// The help window: the game's own help pages (compiled into the program) in a browser.

#include <QWidget>

class QTextBrowser;

namespace kotari::qt {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* owner);
  // Shows the contents page and brings the window to the front.
  // Opens the help at its contents page, a file of the game's data folder.
  void ShowContents(const QString& contentsPage);
  QTextBrowser* Browser() const { return browser_; }

 protected:
  bool event(QEvent* event) override;

 private:
  QTextBrowser* browser_;
};

}  // namespace kotari::qt
