// One game per user: a second start hands over to the first and ends with 0.

#include "platform/qt/single_instance.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

#include "ui_support.h"

namespace kotari {
namespace {

// KOTARI_GAME when set, else the game this build made.
QString GamePath() {
  if (!qEnvironmentVariableIsEmpty("KOTARI_GAME")) return QString::fromLocal8Bit(qgetenv("KOTARI_GAME"));
  return QStringLiteral(KOTARI_GAME_BUILT);
}

bool SomeoneListens(const QString& name) {
  QLocalSocket probe;
  probe.connectToServer(name);
  const bool up = probe.waitForConnected(200);
  probe.abort();
  return up;
}

TEST(SingleInstanceTest, RaiseRequestReachesTheListener) {
  uitest::App();
  const QString name = QStringLiteral("kotari32-test-%1").arg(QCoreApplication::applicationPid());
  qt::InstanceServer server;
  ASSERT_TRUE(server.Listen(name));
  int raised = 0;
  server.SetRaiseHandler([&] { ++raised; });
  bool answered = false;
  // The asking side blocks; it runs while the listener's loop turns here.
  QLocalSocket asker;
  asker.connectToServer(name);
  ASSERT_TRUE(asker.waitForConnected(1000));
  asker.write("raise\n");
  asker.flush();
  ASSERT_TRUE(uitest::WaitUntil([&] { return raised == 1; }));
  ASSERT_TRUE(uitest::WaitUntil([&] {
    answered = asker.canReadLine();
    return answered;
  }));
  EXPECT_EQ(asker.readLine(), QByteArray("ok\n"));
  // Nobody listening: the asker says so instead of waiting for ever.
  EXPECT_FALSE(qt::AskFirstInstanceToRaise(name + QStringLiteral("-none"), 300));
}

TEST(SingleInstanceTest, StaleSocketIsReplaced) {
  uitest::App();
  const QString name = QStringLiteral("kotari32-stale-%1").arg(QCoreApplication::applicationPid());
  {
    qt::InstanceServer first;
    ASSERT_TRUE(first.Listen(name));
  }
  // A leftover file from a game that died must not stop the next one.
  QFile leftover(QDir::tempPath() + QLatin1Char('/') + name);
  leftover.open(QIODevice::WriteOnly);
  leftover.close();
  qt::InstanceServer second;
  EXPECT_TRUE(second.Listen(name));
}

TEST(SingleInstanceTest, ALiveListenerKeepsItsName) {
  uitest::App();
  const QString name = QStringLiteral("kotari32-live-%1").arg(QCoreApplication::applicationPid());
  qt::InstanceServer first;
  ASSERT_TRUE(first.Listen(name));
  // Two games started at once: the later one must not take the socket of the earlier.
  qt::InstanceServer second;
  EXPECT_FALSE(second.Listen(name));
  EXPECT_TRUE(SomeoneListens(name));
}

TEST(SingleInstanceTest, SecondGameHandsOverToTheFirstAndEndsWithZero) {
  uitest::App();
  const QString game = GamePath();
  if (game.isEmpty()) GTEST_SKIP() << "KOTARI_GAME not set";

  // The games find the user's socket in their own temporary folder, so a game the user plays,
  // another build's tests or the other desktop tests never meet these.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString name = dir.filePath(qt::InstanceSocketName());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
  env.insert(QStringLiteral("TMPDIR"), dir.path());

  // The test plays the first game's part: it listens and counts raise requests.
  {
    qt::InstanceServer first;
    ASSERT_TRUE(first.Listen(name));
    QProcess second;
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(dir.path());
    second.start(game, {});
    ASSERT_TRUE(second.waitForStarted(5000));
    ASSERT_TRUE(uitest::WaitUntil([&] { return second.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.RaiseRequests(), 1);
  }

  // Two real games: the first keeps running, the second ends at once with 0.
  QProcess first;
  first.setProcessEnvironment(env);
  first.setWorkingDirectory(dir.path());
  first.start(game, {});
  ASSERT_TRUE(first.waitForStarted(5000));
  ASSERT_TRUE(uitest::WaitUntil([&] { return SomeoneListens(name); }, 10000));
  QProcess second;
  second.setProcessEnvironment(env);
  second.setWorkingDirectory(dir.path());
  second.start(game, {});
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
  first.terminate();
  if (!first.waitForFinished(5000)) first.kill();
  first.waitForFinished(2000);
}

}  // namespace
}  // namespace kotari
