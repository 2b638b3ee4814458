#pragma once
// The tool bar: a row of 20 x 20 buttons with 16 x 16 images at the top of the client
// area, the read-only move counter inside it, tool tips asked for when they show and a
// right-click notification.

#include <QWidget>
#include <functional>
#include <map>
#include <span>
#include <string>

#include "desktop/platform.h"
#include "graphics/surface.h"

class QLineEdit;
class QToolButton;

namespace kotari::qt {

class ToolBar : public QWidget {
  Q_OBJECT
 public:
  struct Handlers {
    std::function<void(int command)> command;
    std::function<std::string(int command)> toolTip;  // empty: no tip
    std::function<void()> rightClick;
  };

  explicit ToolBar(QWidget* parent);
  void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

  void SetButtons(const Surface& images, std::span<const ToolButtonDef> buttons);
  void EnableButton(int command, bool enabled);
  QToolButton* Button(int command) const;
  void PlaceMoveCounter(int x, int y, int width, int height);
  void SetMoveCounterText(const QString& text);
  QLineEdit* MoveCounter() const { return counter_; }
  int BarHeight() const { return height_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool ShowTip(QToolButton* button, const QPoint& globalPos);

  Handlers handlers_;
  std::map<int, QToolButton*> buttons_;
  QLineEdit* counter_;
  int height_ = 28;
};

}  // namespace kotari::qt
