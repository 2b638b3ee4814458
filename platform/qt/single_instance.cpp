#include "platform/qt/single_instance.h"

#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>

namespace kotari::qt {
namespace {

const QByteArray kRaise = QByteArrayLiteral("raise\n");
const QByteArray kAnswer = QByteArrayLiteral("ok\n");

}  // namespace

QString InstanceSocketName() { return QStringLiteral("kotari32-%1").arg(static_cast<qulonglong>(getuid())); }

bool AskFirstInstanceToRaise(const QString& name, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(timeoutMs)) return false;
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
  QLocalSocket probe;
  probe.connectToServer(name);
  if (probe.waitForConnected(1000)) return false;
  if (server_->listen(name)) return true;
  // A socket file without a listener behind it is left over from a game that ended badly.
  QLocalServer::removeServer(name);
  return server_->listen(name);
}

void InstanceServer::OnConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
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
