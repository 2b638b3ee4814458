// The session ends without the window (a signal, the session manager's quit): the game is
// closed as Exit closes it, once, with nothing modal left waiting for a player who is gone.

#include "qt/session_end.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <functional>
#include <string>

#include "app/menu_marks.h"
#include "app/program.h"
#include "app/window_events.h"
#include "qt/dialog_host.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"
#include "qt/template_dialog.h"
#include "ui_support.h"

namespace kotari {
namespace {

class SessionEndTest : public ::testing::Test {
 protected:
  void Start(const std::string& startDirectory) {
    program.shell.startDirectory = startDirectory;
    platform.Attach(program);
    StartUp(program);
    platform.Window()->show();
    QCoreApplication::processEvents();
  }
  // Runs the game's loop as main() does, with `during` called from inside it.
  int RunWith(std::function<void()> during) {
    QTimer::singleShot(0, std::move(during));
    QElapsedTimer clock;
    clock.start();
    const int code = platform.Run();
    elapsedMs = clock.elapsed();
    return code;
  }
  void TearDown() override {
    platform.Window()->hide();
    // The game's quit ends every loop until the application loop has run once more.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
  std::string Ini() const { return dir.path().toStdString() + "/Kotari.ini"; }
  std::string StartDirectory() const { return dir.path().toStdString() + "/"; }

  bool appReady = (uitest::App(), true);
  QTemporaryDir dir;
  qt::QtPlatform platform;
  Program program{platform};
  qt::SessionEnd sessionEnd{[this] { platform.EndSession(); }};
  qint64 elapsedMs = 0;
};

class SignalTest : public SessionEndTest, public ::testing::WithParamInterface<int> {};

TEST_P(SignalTest, ClosesTheGameAsExitDoes) {
  ASSERT_TRUE(sessionEnd.Installed());
  Start(StartDirectory());
  ToggleMenuCheck(program, cmd::Sound);  // on: a setting only the written file can show
  const int signal = GetParam();
  EXPECT_EQ(RunWith([signal] { std::raise(signal); }), 0);
  EXPECT_TRUE(platform.QuitPosted());
  EXPECT_NE(uitest::ReadAll(Ini()).find("[Sound]\r\nSound=1\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(TermHupInt, SignalTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT));

TEST_F(SessionEndTest, TheSessionManagersQuitClosesTheGameOnce) {
  Start(StartDirectory());
  const int code = RunWith([] {
    QCoreApplication::quit();
    QCoreApplication::quit();  // a second request finds the game ending
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(platform.QuitPosted());
  EXPECT_EQ(program.shell.busy, 1);  // each shut-down adds one that stays
  const std::string written = uitest::ReadAll(Ini());
  EXPECT_EQ(written.find("[system]"), 0u);
  EXPECT_EQ(written.find("[system]", 1), std::string::npos);  // written once
}

// A comment being typed into the registration dialog is the player's: it is taken with the
// dialog's OK and written with the registered numbers.
TEST_F(SessionEndTest, AModalDialogIsTakenWithItsOkSoWhatWasTypedIsKept) {
  Start(StartDirectory());
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [this, timer] {
    auto* modal = qobject_cast<qt::TemplateDialog*>(QApplication::activeModalWidget());
    if (!modal) return;
    timer->stop();
    timer->deleteLater();
    qobject_cast<QLineEdit*>(modal->Control(1036))->setText(QStringLiteral("typed at logout"));
    std::raise(SIGTERM);
  });
  const int code = RunWith([this, timer] {
    OnCommand(program, cmd::SelectGame);
    qt::TemplateDialog* select = platform.Dialogs().Find(platform.Dialogs().FindByTemplate(146));
    ASSERT_NE(select, nullptr);
    qobject_cast<QComboBox*>(select->Control(1009))->setEditText(QStringLiteral("777"));  // typed
    timer->start();
    qobject_cast<QPushButton*>(select->Control(1056))->click();  // the comment dialog's loop
  });
  EXPECT_EQ(code, 0);
  const std::string written = uitest::ReadAll(Ini());
  EXPECT_NE(written.find("[Special Number]\r\nN1=777            \ttyped at logout\r\n"), std::string::npos)
      << written;
}

// Writing the settings fails (the start directory is gone): the error is not shown to a
// player who has left, and the game still ends at once.
TEST_F(SessionEndTest, NoMessageWaitsForAnAnswerOnceTheSessionEnds) {
  Start(StartDirectory() + "gone/");
  // A message box left waiting would hold the test: after two seconds it is closed here.
  bool closedByTest = false;
  auto* watchdog = new QTimer;
  QObject::connect(watchdog, &QTimer::timeout, [&closedByTest] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      closedByTest = true;
      modal->close();
    }
  });
  watchdog->start(2000);
  const int code = RunWith([] { std::raise(SIGTERM); });
  delete watchdog;
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(platform.QuitPosted());
  EXPECT_FALSE(closedByTest);
  EXPECT_LT(elapsedMs, 1000);
}

}  // namespace
}  // namespace kotari
