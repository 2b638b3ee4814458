// The game on a Wayland desktop (run by wayland_test.sh under a headless compositor; skipped
// on any other platform): the window has its own caption with a minimise and a close box and
// no maximise box, tells the compositor its fixed size, shows it the same client area and bars
// as on X11, makes its dialogs children of the main window, and leaves
// the stored place to the next start on a desktop that has places. Its dialogs and message
// boxes have their own caption too, and a request to maximise one leaves it at its size.

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/hover.h"
#include "app/play.h"
#include "app/program.h"
#include "app/window_events.h"
#include "qt/client_view.h"
#include "qt/main_window.h"
#include "qt/message_boxes.h"
#include "qt/qt_platform.h"
#include "resources/command_ids.h"
#include "ui_support.h"

namespace kotari {
namespace {

QStringList warnings;
QtMessageHandler previousHandler = nullptr;
void KeepWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) warnings.push_back(message);
  if (previousHandler) previousHandler(type, context, message);
}

// The whole output as the compositor shows it, or a null image.
QImage Screenshot(const QString& folder) {
  QProcess shooter;
  shooter.setWorkingDirectory(folder);
  shooter.start(QStringLiteral("weston-screenshooter"), {});
  if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0) return {};
  const QStringList shots = QDir(folder).entryList({QStringLiteral("wayland-screenshot*.png")}, QDir::Files);
  if (shots.isEmpty()) return {};
  QImage shot(folder + QLatin1Char('/') + shots.last());
  for (const QString& name : shots) QFile::remove(folder + QLatin1Char('/') + name);
  return shot.convertToFormat(QImage::Format_RGB32);
}

// The compositor's colour handling rounds each channel by a few steps.
bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= 4 && std::abs(qGreen(a) - qGreen(b)) <= 4 &&
         std::abs(qBlue(a) - qBlue(b)) <= 4;
}

// Where `part` stands in `whole`, pixel for pixel.
std::optional<QPoint> Find(const QImage& whole, const QImage& part) {
  for (int y = 0; y + part.height() <= whole.height(); ++y)
    for (int x = 0; x + part.width() <= whole.width(); ++x) {
      if (!Near(whole.pixel(x, y), part.pixel(0, 0))) continue;
      bool same = true;
      for (int py = 0; same && py < part.height(); ++py)
        for (int px = 0; same && px < part.width(); ++px)
          same = Near(whole.pixel(x + px, y + py), part.pixel(px, py));
      if (same) return QPoint(x, y);
    }
  return std::nullopt;
}

// The boxes of a window's own caption, by name; "none" where it has no caption.
QStringList CaptionBoxes(const QWidget* window) {
  const QWidget* caption = window->findChild<QWidget*>(QStringLiteral("caption"), Qt::FindDirectChildrenOnly);
  if (!caption) return {QStringLiteral("none")};
  QStringList boxes;
  for (const QToolButton* box : caption->findChildren<QToolButton*>()) boxes.push_back(box->objectName());
  boxes.sort();
  return boxes;
}

// A fixed-size dialog asked to maximise, as the toolkit's frame did from its maximise box: the
// compositor would end the connection (and the game) if the dialog took the request up at its
// own size. The dialog must still be there, at its size, not maximised, and on the screen.
void ExpectStaysAtItsSize(QWidget* dialog) {
  const QSize size = dialog->size();
  dialog->windowHandle()->showMaximized();
  QTest::qWait(300);
  // A new frame after the compositor's answer: a maximised state taken up would end here.
  dialog->update();
  QTest::qWait(300);
  EXPECT_EQ(dialog->size(), size);
  EXPECT_FALSE(dialog->windowHandle()->windowStates() & Qt::WindowMaximized);
  EXPECT_TRUE(dialog->isVisible());
}

// The dialog on the screen, once it has a window; null after a while without one.
QDialog* ShownDialog() {
  QDialog* shown = nullptr;
  uitest::WaitUntil([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) shown = d;
    return shown != nullptr && shown->windowHandle() != nullptr;
  });
  return shown;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class WaylandWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
      GTEST_SKIP() << "not on Wayland";
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(shots.isValid());
    std::ofstream(Ini(), std::ios::binary) << "[system]\r\nFormTop=150\r\nFormLeft=200\r\n";
    warnings.clear();
    previousHandler = qInstallMessageHandler(KeepWarnings);
    program.shell.startDirectory = dir.path().toStdString() + "/";
    platform.Attach(program);
    StartUp(program);
    platform.Window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(platform.Window()));
    QTest::qWait(300);
  }
  void TearDown() override {
    if (previousHandler) qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    platform.Window()->hide();
  }
  std::string Ini() const { return dir.path().toStdString() + "/Kotari.ini"; }
  QImage Shown() { return platform.Window()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // The compositor's picture of the window: where it stands and that it is what the game drew.
  // The compositor shows a frame some time after the game has drawn it, later on a busy
  // machine: screenshots are taken until the window is found, for five seconds at most.
  std::optional<QPoint> OnScreen(const QImage& drawn) {
    for (int tries = 0; tries < 25; ++tries) {
      // A repaint asked for again makes the toolkit hand the compositor a fresh frame, should
      // the one after the last change still wait for the compositor's go-ahead.
      if (tries > 0) platform.Window()->update();
      QCoreApplication::processEvents();
      QTest::qWait(200);
      const QImage shot = Screenshot(shots.path());
      if (shot.isNull()) continue;
      if (std::optional<QPoint> at = Find(shot, drawn)) return at;
    }
    return std::nullopt;
  }
  std::optional<QPoint> OnScreen() { return OnScreen(Shown()); }

  // Keeps the whole screen in TEST_SCREENSHOTS (a folder) when set, for a look at it.
  void KeepScreen(const QString& name) {
    const QImage shot = Screenshot(shots.path());
    EXPECT_FALSE(shot.isNull());
    if (const char* folder = std::getenv("TEST_SCREENSHOTS"); folder && *folder)
      shot.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name);
  }

  bool appReady = (uitest::App(), true);  // before any widget below
  QTemporaryDir dir, shots;
  qt::QtPlatform platform;
  Program program{platform};
};

TEST_F(WaylandWindowTest, ShowsTheX11WindowWithItsOwnCaptionAndKeepsTheStoredPlace) {
  qt::MainWindow* window = platform.Window();
  // A caption of the game's own with a minimise and a close box; the toolkit's frame, which
  // always has a maximise box, is off.
  EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
  const QWidget* caption = window->findChild<QWidget*>(QStringLiteral("caption"));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(CaptionBoxes(window), (QStringList{QStringLiteral("close"), QStringLiteral("minimise")}));

  // The client area of X11: the board and its margins, the tool bar, the legend band and the
  // score bar, under the caption and the menu bar.
  const Geometry& g = program.game.geometry;
  const Rect client = platform.ClientRect();
  EXPECT_EQ(client.Width(), g.CellSize * g.SheetSizeX + 4);
  EXPECT_EQ(client.Height(),
            g.CellSize * g.SheetSizeY + 4 + platform.ToolBarHeight() + platform.ScoreBarHeight() + 24);
  EXPECT_EQ(window->Client()->mapTo(window, QPoint(0, 0)).y(), caption->height() + window->MenuBarHeight());
  // A fixed size, told to the compositor as equal least and largest sizes.
  const QSize size = window->size();
  EXPECT_EQ(window->windowHandle()->minimumSize(), size);
  EXPECT_EQ(window->windowHandle()->maximumSize(), size);

  // The compositor shows exactly what the game drew, the caption included.
  const std::optional<QPoint> at = OnScreen();
  ASSERT_TRUE(at.has_value()) << "the window is not on the screenshot as drawn";

  // A click removes a group, and the compositor shows the board after it.
  const Board& b = program.game.board;
  std::optional<QPoint> pair;
  for (int c = 0; !pair && c + 1 < g.SheetSizeX; ++c)
    for (int r = 0; !pair && r < g.SheetSizeY; ++r)
      if ((b.at(c, r) & kContentMask) != 0 && (b.at(c, r) & kContentMask) == (b.at(c + 1, r) & kContentMask))
        pair = QPoint(c, r);
  ASSERT_TRUE(pair.has_value());
  const QImage before = Shown();
  // A headless compositor has no seat, so the window never holds the focus the pointer needs:
  // the click goes to the game as the board's mouse handling hands it on.
  SelectGroupAt(program, pair->x(), pair->y());
  ASSERT_TRUE(PlayMoveAt(program, pair->x(), pair->y()));
  ASSERT_TRUE(uitest::WaitUntil([&] { return program.game.history.MoveCount == 1; }));
  EXPECT_NE(Shown(), before);
  EXPECT_TRUE(OnScreen().has_value()) << "the board after the click is not on the screenshot";

  // Dialogs are the main window's children.
  OnCommand(program, cmd::Version);
  QDialog* version = ShownDialog();
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->windowHandle()->transientParent(), window->windowHandle());
  version->hide();

  // The stored place is where the game thinks the window stands, without a word from the
  // toolkit, and is written back unchanged for the next start on X11.
  const Rect outer = platform.WindowRect();
  EXPECT_EQ(outer.left, 200);
  EXPECT_EQ(outer.top, 150);
  window->close();
  EXPECT_TRUE(platform.QuitPosted());
  const std::string written = ReadAll(Ini());
  EXPECT_NE(written.find("\r\nFormTop=150\r\nFormLeft=200\r\n"), std::string::npos) << written;
  EXPECT_TRUE(warnings.isEmpty()) << qPrintable(warnings.join(QLatin1Char('\n')));
  // The quit request ends every event loop; one short run of the application loop clears it.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

TEST_F(WaylandWindowTest, DialogsHaveTheirOwnCaptionAndStayAtTheirSizeWhenAskedToMaximise) {
  qt::MainWindow* window = platform.Window();
  // A template dialog: the version dialog, with its close box.
  OnCommand(program, cmd::Version);
  QDialog* version = ShownDialog();
  ASSERT_NE(version, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(version));
  EXPECT_TRUE(version->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_FALSE(version->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(CaptionBoxes(version), QStringList{QStringLiteral("close")});
  EXPECT_EQ(version->windowHandle()->transientParent(), window->windowHandle());
  EXPECT_EQ(version->windowHandle()->minimumSize(), version->size());
  EXPECT_EQ(version->windowHandle()->maximumSize(), version->size());
  ExpectStaysAtItsSize(version);
  KeepScreen(QStringLiteral("version.png"));
  version->hide();

  // A message box and a question, each inspected while it runs: the question has no close box.
  for (const MessageBoxKind kind : {MessageBoxKind::Ok, MessageBoxKind::YesNo}) {
    const bool question = kind == MessageBoxKind::YesNo;
    bool looked = false;
    QTimer::singleShot(0, [&] {
      QMessageBox* box = nullptr;
      if (!uitest::WaitUntil([&] {
            box = window->findChild<QMessageBox*>(QStringLiteral("KotariMessageBox"));
            return box && box->isVisible() && box->windowHandle() && box->windowHandle()->isExposed();
          }))
        return;
      QTest::qWait(200);
      EXPECT_TRUE(box->windowFlags() & Qt::FramelessWindowHint);
      EXPECT_FALSE(box->windowFlags() & Qt::WindowMaximizeButtonHint);
      EXPECT_EQ(CaptionBoxes(box), question ? QStringList{} : QStringList{QStringLiteral("close")});
      EXPECT_EQ(box->windowHandle()->transientParent(), window->windowHandle());
      // The caption stands above the text, which is still whole.
      const QWidget* caption = box->findChild<QWidget*>(QStringLiteral("caption"));
      for (const QWidget* child : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != caption && child->isVisible()) {
          EXPECT_GE(child->y(), caption->height());
        }
      }
      ExpectStaysAtItsSize(box);
      // It still shows the compositor what it draws after that.
      box->setText(QStringLiteral("それでも保存しますか？"));
      QCoreApplication::processEvents();
      const QImage drawn = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
      EXPECT_TRUE(OnScreen(drawn).has_value()) << "the box is not on the screenshot as drawn";
      KeepScreen(question ? QStringLiteral("question.png") : QStringLiteral("message.png"));
      looked = true;
      box->buttons().front()->click();
    });
    qt::RunMessageBox(window, "保存しますか？", "Kotari32", kind);
    EXPECT_TRUE(looked);
  }
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

}  // namespace
}  // namespace kotari
