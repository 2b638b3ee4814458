// One game per user: a second start hands over to the first and ends with 0.

#include "qt/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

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

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

// Another local user: the uid "nobody" has on most systems.
constexpr uid_t kOtherUser = 65534;

// Runs `part` in a child process as another user (the tests run as root to be able to);
// returns the child's exit code.
template <typename Part>
int AsOtherUser(Part part) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0) _exit(90);
    _exit(part());
  }
  int status = 0;
  // The listener of this process answers while the child runs.
  uitest::WaitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 10000);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

int UnixSocket(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  return socket(AF_UNIX, SOCK_STREAM, 0);
}

TEST(SingleInstanceTest, TheSocketFolderIsTheUsersOwn) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string base = dir.path().toStdString();
  const std::string runtime = base + "/run", temp = base + "/tmp";
  const std::string fallback = temp + "/kotari32-" + std::to_string(geteuid());
  std::filesystem::create_directory(runtime);
  std::filesystem::create_directory(temp);
  chmod(runtime.c_str(), 0700);

  EXPECT_EQ(qt::InstanceFolder(runtime, temp), runtime);
  // A runtime folder others may enter, or none, or a relative one: the private fallback.
  chmod(runtime.c_str(), 0755);
  for (const std::string& given : {runtime, std::string(), std::string("run")}) {
    std::filesystem::remove_all(fallback);
    EXPECT_EQ(qt::InstanceFolder(given, temp), fallback) << given;
    EXPECT_EQ(ModeOf(fallback), 0700u);
  }
  EXPECT_EQ(ModeOf(runtime), 0755u);  // the user's runtime folder is never changed
  // A fallback of the user's that others could enter is closed to them.
  chmod(fallback.c_str(), 0777);
  EXPECT_EQ(qt::InstanceFolder("", temp), fallback);
  EXPECT_EQ(ModeOf(fallback), 0700u);

  // What another user may have put at the fallback name is never used.
  std::filesystem::remove_all(fallback);
  std::filesystem::create_directory_symlink(runtime, fallback);
  EXPECT_EQ(qt::InstanceFolder("", temp), "") << "a link";
  std::filesystem::remove(fallback);
  { std::ofstream(fallback) << "x"; }
  EXPECT_EQ(qt::InstanceFolder("", temp), "") << "a file";
  std::filesystem::remove(fallback);
  if (geteuid() == 0) {
    std::filesystem::create_directory(fallback);
    chmod(fallback.c_str(), 0700);
    ASSERT_EQ(chown(fallback.c_str(), kOtherUser, kOtherUser), 0);
    EXPECT_EQ(qt::InstanceFolder("", temp), "") << "another user's folder";
    chmod(runtime.c_str(), 0700);
    ASSERT_EQ(chown(runtime.c_str(), kOtherUser, kOtherUser), 0);
    EXPECT_EQ(qt::InstanceFolder(runtime, temp), "") << "another user's runtime folder";
  }
}

TEST(SingleInstanceTest, AnotherUsersListenerIsNoFirstGame) {
  uitest::App();
  if (geteuid() != 0) GTEST_SKIP() << "needs root to play another user";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  chmod(dir.path().toLocal8Bit().constData(), 0755);
  const std::string path = dir.filePath(QStringLiteral("kotari32")).toStdString();

  // Another user listens at the name and would answer any request.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t listener = fork();
  if (listener == 0) {
    sockaddr_un address;
    const int fd = UnixSocket(path, address);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) _exit(1);
    chmod(path.c_str(), 0777);
    // The listen is what the peer's credentials are taken from.
    if (setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0 || listen(fd, 4) != 0) _exit(2);
    if (write(ready[1], "r", 1) != 1) _exit(3);
    for (;;) {
      const int client = accept(fd, nullptr, nullptr);
      if (client < 0) _exit(4);
      char buffer[64];
      if (read(client, buffer, sizeof buffer) > 0 && write(client, "ok\n", 3) != 3) _exit(5);
      close(client);
    }
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  const QString name = QString::fromStdString(path);
  EXPECT_FALSE(qt::AskFirstInstanceToRaise(name, 500));
  // The game starts anyway and takes the name over.
  qt::InstanceServer ours;
  EXPECT_TRUE(ours.Listen(name));
  kill(listener, SIGKILL);
  waitpid(listener, nullptr, 0);
  close(ready[0]);
  close(ready[1]);

  // Another user who reaches our listener cannot have it raise the game.
  int raised = 0;
  ours.SetRaiseHandler([&] { ++raised; });
  chmod(path.c_str(), 0777);
  const int answered = AsOtherUser([&] {
    sockaddr_un address;
    const int fd = UnixSocket(path, address);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return 10;
    if (write(fd, "raise\n", 6) != 6) return 11;
    char buffer[8];
    return read(fd, buffer, sizeof buffer) > 0 ? 1 : 0;
  });
  EXPECT_EQ(answered, 0);
  EXPECT_EQ(ours.RaiseRequests(), 0);
  EXPECT_EQ(raised, 0);
}

TEST(SingleInstanceTest, SecondGameHandsOverToTheFirstAndEndsWithZero) {
  uitest::App();
  const QString game = GamePath();
  if (game.isEmpty()) GTEST_SKIP() << "KOTARI_GAME not set";

  // The games find the user's socket in their own runtime folder, so a game the user plays,
  // another build's tests or the other desktop tests never meet these.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString name = dir.filePath(QStringLiteral("kotari32"));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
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
