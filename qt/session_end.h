#pragma once
// The ends of a session that do not come through the window: SIGTERM, SIGHUP and SIGINT (a
// logout, `kill`, a closed terminal, Ctrl+C) and the application's quit event, which the
// session manager sends. Each reaches the window thread as one call of the handler; the
// signal handler itself only writes a byte into a pipe.

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace kotari::qt {

class SessionEnd : public QObject {
  Q_OBJECT
 public:
  // One at a time: the signals have one handler for the process.
  explicit SessionEnd(std::function<void()> onEnd, QObject* parent = nullptr);
  // Gives the signals back their previous handling.
  ~SessionEnd() override;
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

  // False when the pipe or a handler could not be set up; the signals then end the process
  // as they did before.
  bool Installed() const { return installed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Drain();

  std::function<void()> onEnd_;
  QSocketNotifier* notifier_ = nullptr;
  bool installed_ = false;
};

}  // namespace kotari::qt
