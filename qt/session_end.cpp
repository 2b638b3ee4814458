#include "qt/session_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace kotari::qt {
namespace {

constexpr std::array<int, 3> kSignals{SIGTERM, SIGHUP, SIGINT};

int wakeFds[2] = {-1, -1};  // read end, write end; written by the signal handler only
struct sigaction previous[kSignals.size()];

// Only what is safe in a signal handler: one write, errno kept.
extern "C" void OnEndSignal(int) {
  const int saved = errno;
  const char byte = 1;
  if (write(wakeFds[1], &byte, 1) < 0) {
    // The pipe is full: a wake-up is already waiting.
  }
  errno = saved;
}

}  // namespace

SessionEnd::SessionEnd(std::function<void()> onEnd, QObject* parent)
    : QObject(parent), onEnd_(std::move(onEnd)) {
  if (wakeFds[0] >= 0 || pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Drain(); });
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  installed_ = true;
  for (std::size_t i = 0; i < kSignals.size(); ++i)
    if (sigaction(kSignals[i], &action, &previous[i]) != 0) installed_ = false;
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

SessionEnd::~SessionEnd() {
  if (!notifier_) return;
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous[i], nullptr);
  delete notifier_;
  close(wakeFds[0]);
  close(wakeFds[1]);
  wakeFds[0] = wakeFds[1] = -1;
}

void SessionEnd::Drain() {
  char bytes[64];
  bool woken = false;
  while (read(wakeFds[0], bytes, sizeof bytes) > 0) woken = true;
  if (woken && onEnd_) onEnd_();
}

bool SessionEnd::eventFilter(QObject* watched, QEvent* event) {
  // The quit event goes to the application; left to Qt, it would close the windows one by one.
  if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
    if (onEnd_) onEnd_();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kotari::qt
