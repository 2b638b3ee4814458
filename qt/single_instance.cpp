#include "qt/single_instance.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

namespace kotari::qt {
namespace {

const QByteArray kRaise = QByteArrayLiteral("raise\n");
const QByteArray kAnswer = QByteArrayLiteral("ok\n");

// The folder at `path` is the user's and no one else may enter it. With `tighten`, a folder of
// the user's that others may enter is closed to them first. The folder is opened without
// following a link, so what is checked is what stands at the name.
bool IsPrivateFolder(const std::string& path, bool followLink, bool tighten) {
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
  if (fd < 0) return false;
  struct stat st {};
  bool ok = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid();
  if (ok && (st.st_mode & 077) != 0) ok = tighten && fchmod(fd, 0700) == 0;
  close(fd);
  return ok;
}

}  // namespace

std::string InstanceFolder(const std::string& runtimeDir, const std::string& tempDir) {
  if (!runtimeDir.empty() && runtimeDir.front() == '/' && IsPrivateFolder(runtimeDir, true, false))
    return runtimeDir;
  std::string folder = !tempDir.empty() && tempDir.front() == '/' ? tempDir : std::string("/tmp");
  if (folder.back() != '/') folder += '/';
  folder += "kotari32-" + std::to_string(geteuid());
  mkdir(folder.c_str(), 0700);  // an existing one is checked like a new one
  return IsPrivateFolder(folder, false, true) ? folder : std::string();
}

QString InstanceSocketName() {
  const std::string folder =
      InstanceFolder(qgetenv("XDG_RUNTIME_DIR").toStdString(), qgetenv("TMPDIR").toStdString());
  if (folder.empty()) return {};
  return QFile::decodeName(QByteArray::fromStdString(folder)) + QStringLiteral("/kotari32");
}

bool PeerIsSameUser(const QLocalSocket& socket) {
  struct ucred peer {};
  socklen_t size = sizeof peer;
  const int fd = static_cast<int>(socket.socketDescriptor());
  return fd >= 0 && getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
         peer.uid == geteuid();
}

bool AskFirstInstanceToRaise(const QString& name, int timeoutMs) {
  if (name.isEmpty()) return false;
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(timeoutMs)) return false;
  // Another user's listener is no first game of ours.
  if (!PeerIsSameUser(socket)) return false;
  socket.write(kRaise);
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  // The first instance answers once it has the request, so the hand-over is complete.
  while (socket.bytesAvailable() < kAnswer.size())
    if (!socket.waitForReadyRead(timeoutMs)) break;
  // A listener that took the request but did not answer is still a running first game.
  return true;
}

InstanceServer::InstanceServer(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &InstanceServer::OnConnection);
}

bool InstanceServer::Listen(const QString& name) {
  // A game started at the same moment may have taken the name since we asked; a listen with
  // access options would put its socket file aside, so look first.
  if (name.isEmpty()) return false;
  QLocalSocket probe;
  probe.connectToServer(name);
  if (probe.waitForConnected(1000) && PeerIsSameUser(probe)) return false;
  probe.abort();
  if (server_->listen(name)) return true;
  // A socket file without a listener of ours behind it is left over from a game that ended
  // badly, or was put there by someone else.
  QLocalServer::removeServer(name);
  return server_->listen(name);
}

void InstanceServer::OnConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    if (!PeerIsSameUser(*socket)) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      // Only the one short request is read; anything else is dropped unread.
      if (socket->bytesAvailable() > 64) {
        socket->abort();
        return;
      }
      if (!socket->canReadLine()) return;
      const QByteArray line = socket->readLine(64);
      if (line == kRaise) {
        ++raiseRequests_;
        socket->write(kAnswer);
        socket->flush();
        if (onRaise_) onRaise_();
      }
      socket->disconnectFromServer();
    });
  }
}

}  // namespace kotari::qt
