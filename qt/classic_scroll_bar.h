#pragma once
// A horizontal scroll bar that reports what the user asked for (line, page, thumb) as
// scroll codes and never moves by itself: its position changes only through SetPosition,
// so the dialog's handler decides every move.

#include <QScrollBar>
#include <functional>

namespace kotari::qt {

class ClassicScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  // code, position (the thumb position for the thumb codes, else the current position)
  using Sink = std::function<void(int code, int position)>;

  explicit ClassicScrollBar(QWidget* parent);
  void SetSink(Sink sink) { sink_ = std::move(sink); }

  void SetRangeKept(int minimum, int maximum);
  void SetPosition(int position);
  int Position() const { return position_; }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void OnAction(int action);
  void OnMoved(int position);
  void OnReleased();
  void Report(int code, int position);

  Sink sink_;
  int position_ = 0;
  bool interacted_ = false;
};

}  // namespace kotari::qt
