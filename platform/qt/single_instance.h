#pragma once
// One game per user: the first start listens on a per-user local socket; a later start
// asks it to come to the front and then ends.

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

namespace kotari::qt {

// The socket name for the current user.
QString InstanceSocketName();

// Asks a running first instance to come to the front. True when one answered.
bool AskFirstInstanceToRaise(const QString& name, int timeoutMs = 1000);

class InstanceServer : public QObject {
  Q_OBJECT
 public:
  explicit InstanceServer(QObject* parent = nullptr);
  // Listens on `name`, replacing a stale socket left by a game that died. False on failure,
  // and when another instance is listening there already.
  bool Listen(const QString& name);
  void SetRaiseHandler(std::function<void()> handler) { onRaise_ = std::move(handler); }
  int RaiseRequests() const { return raiseRequests_; }

 private:
  void OnConnection();

  QLocalServer* server_;
  std::function<void()> onRaise_;
  int raiseRequests_ = 0;
};

}  // namespace kotari::qt
