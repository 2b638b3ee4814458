#pragma once
// One game per user: the first start listens on a local socket in a folder only the user can
// enter; a later start asks it to come to the front and then ends. Both sides talk only to a
// peer of the same user, so another local user can neither keep the game from starting nor
// have it raised.

#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QLocalServer;
class QLocalSocket;

namespace kotari::qt {

// The user's own folder for the socket: `runtimeDir` (XDG_RUNTIME_DIR) when it is an absolute
// path to a folder of the user's that no one else may enter; otherwise the folder
// "kotari32-<uid>" in `tempDir` (TMPDIR, or /tmp when empty), made with mode 0700 and used
// only when it is a real folder (no link) owned by the user. Empty when neither will do.
std::string InstanceFolder(const std::string& runtimeDir, const std::string& tempDir);

// The socket's full path for the current user from the environment; empty when the user has
// no safe folder, and then the game runs without looking for another instance.
QString InstanceSocketName();

// True when the process at the other end of the connected socket is the current user's.
bool PeerIsSameUser(const QLocalSocket& socket);

// Asks a running first instance of the same user to come to the front. True when one took
// the request.
bool AskFirstInstanceToRaise(const QString& name, int timeoutMs = 1000);

class InstanceServer : public QObject {
  Q_OBJECT
 public:
  explicit InstanceServer(QObject* parent = nullptr);
  // Listens on `name`, replacing a stale socket left by a game that died. False on failure,
  // and when another instance of the same user is listening there already.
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
