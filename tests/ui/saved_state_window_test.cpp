// The real window with a settings file: start-up applies it, closing the window writes it, and
// a game saved from the window opens again as the same board.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "app/hover.h"
#include "app/play.h"
#include "app/program.h"
#include "app/window_events.h"
#include "qt/command_menu.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"
#include "qt/score_bar.h"
#include "qt/tool_bar.h"
#include "ui_support.h"

namespace kotari {
namespace {

// While a modal widget of type T is up, hands it to `act` every few milliseconds from inside its
// own loop; ends once it has been seen and is gone. Answers go into the file dialog's name field
// directly: selectFile leaves the field alone while it has the focus.
template <typename T>
void WhenModal(std::function<void(T*)> act, bool* seen) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, act, seen] {
    if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
      *seen = true;
      act(w);
    } else if (*seen) {
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start();
}

class SavedStateWindowTest : public ::testing::Test {
 protected:
  void Start() {
    program.shell.startDirectory = dir.path().toStdString() + "/";
    platform.Attach(program);
    StartUp(program);
    platform.Window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(platform.Window()));
    QCoreApplication::processEvents();
  }
  void TearDown() override { platform.Window()->hide(); }
  // Removes the first group of two found, as a click would.
  bool PlayAMove() {
    const Geometry& g = program.game.geometry;
    const Board& b = program.game.board;
    for (int c = 0; c + 1 < g.SheetSizeX; ++c)
      for (int r = 0; r < g.SheetSizeY; ++r)
        if ((b.at(c, r) & kContentMask) != 0 &&
            (b.at(c, r) & kContentMask) == (b.at(c + 1, r) & kContentMask)) {
          SelectGroupAt(program, c, r);
          return PlayMoveAt(program, c, r);
        }
    return false;
  }
  std::string Ini() const { return dir.path().toStdString() + "/Kotari.ini"; }

  bool appReady = (uitest::App(), true);
  QTemporaryDir dir;
  qt::QtPlatform platform;
  Program program{platform};
};

TEST_F(SavedStateWindowTest, StartsFromThePreparedFileAndWritesItWhenClosed) {
  std::ofstream(Ini(), std::ios::binary)
      << "[system]\r\nSheetSizeX=20\r\nSheetSizeY=15\r\nCellSize=16\r\nCellNo=4\r\nBitmap=(null)\r\n"
         "AnimIntrvl=40\r\nFormTop=-40\r\nFormLeft=150\r\nScoreBar=1\r\nToolBar=0\r\nBarOptionAuto=0\r\n"
         "Campaign=0\r\n\r\n[16x12(5) HighScore]\r\nrec=1\r\n\r\n[Sound]\r\nSound=0\r\nBGM=0\r\n";
  Start();
  const Geometry& g = program.game.geometry;
  EXPECT_EQ(g.SheetSizeX, 20);
  EXPECT_EQ(g.SheetSizeY, 15);
  EXPECT_EQ(g.CellSize, 16);
  EXPECT_EQ(g.CellNo, 4);
  EXPECT_TRUE(platform.Menu()->Action(cmd::CellSmall)->isChecked());
  EXPECT_TRUE(platform.Menu()->Action(cmd::Colours4)->isChecked());
  EXPECT_TRUE(platform.Tools()->isHidden());
  EXPECT_FALSE(platform.Scores()->isHidden());
  EXPECT_TRUE(platform.Menu()->Action(cmd::BarShift)->isChecked());
  EXPECT_EQ(program.shell.animationInterval, 40);
  // The frame stands where the file says; a negative top reads as 0.
  const Rect outer = platform.WindowRect();
  EXPECT_EQ(outer.left, 150);
  EXPECT_EQ(outer.top, 0);
  EXPECT_EQ(platform.Window()->frameGeometry().topLeft(), QPoint(150, 0));

  // The player moves the window and closes it: the file keeps the new place, the rest of its
  // lines after the three sections.
  platform.Window()->move(210, 130);
  QCoreApplication::processEvents();
  platform.Window()->close();
  EXPECT_TRUE(platform.QuitPosted());
  const std::string written = uitest::ReadAll(Ini());
  EXPECT_NE(written.find("\r\nFormTop=130\r\nFormLeft=210\r\n"), std::string::npos) << written;
  EXPECT_NE(written.find("\r\nSheetSizeX=20\r\nSheetSizeY=15\r\nCellSize=16\r\nCellNo=4\r\n"),
            std::string::npos);
  EXPECT_NE(written.find("\r\n\r\n[16x12(5) HighScore]\r\nrec=1\r\n\r\n"), std::string::npos);
  EXPECT_LT(written.find("[Sound]"), written.find("[16x12(5) HighScore]"));
  // The quit request ends every event loop; one short run of the application loop clears it.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

TEST_F(SavedStateWindowTest, SaveThenOpenGivesTheSameBoard) {
  Start();
  std::ofstream(dir.path().toStdString() + "/save1.pzl") << "x";  // taken: Save proposes save2.pzl
  ASSERT_TRUE(PlayAMove());
  const Board saved = program.game.board;
  ASSERT_GT(program.game.score + 1, 0);
  const double score = program.game.score;

  bool dialogSeen = false, boxSeen = false;
  QString proposed, boxText;
  WhenModal<QFileDialog>(
      [&](QFileDialog* d) {
        if (proposed.isEmpty()) proposed = d->findChild<QLineEdit*>("fileNameEdit")->text();
        d->findChild<QLineEdit*>("fileNameEdit")->setText(dir.path() + "/mine.txt");
        static_cast<QDialog*>(d)->accept();
      },
      &dialogSeen);
  WhenModal<QMessageBox>(
      [&](QMessageBox* box) {
        boxText = box->text();
        box->button(QMessageBox::Ok)->click();
      },
      &boxSeen);
  platform.Menu()->Action(cmd::Save)->trigger();
  ASSERT_TRUE(dialogSeen && boxSeen);
  EXPECT_EQ(proposed, QStringLiteral("save2.pzl"));
  EXPECT_EQ(boxText, QStringLiteral("Save終了"));
  const std::string path = dir.path().toStdString() + "/mine.pzl";
  ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(path)));

  platform.Menu()->Action(cmd::New)->trigger();
  dialogSeen = false;
  WhenModal<QFileDialog>(
      [&](QFileDialog* d) {
        d->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
        static_cast<QDialog*>(d)->accept();
      },
      &dialogSeen);
  platform.Menu()->Action(cmd::Open)->trigger();
  ASSERT_TRUE(dialogSeen);
  const Geometry& g = program.game.geometry;
  for (int c = 0; c < g.SheetSizeX; ++c)
    for (int r = 0; r < g.SheetSizeY; ++r)
      ASSERT_EQ(program.game.board.at(c, r), saved.at(c, r) & kContentMask) << c << "," << r;
  EXPECT_EQ(program.game.score, score);
  EXPECT_TRUE(platform.Window()->windowTitle().endsWith(QStringLiteral("mine.pzl")));
  EXPECT_EQ(program.game.history.MoveCount, 0);

  // Again after a move reads the file again: its board and its score.
  ASSERT_TRUE(PlayAMove());
  platform.Menu()->Action(cmd::Again)->trigger();
  EXPECT_EQ(program.game.score, score);
  for (int c = 0; c < g.SheetSizeX; ++c)
    for (int r = 0; r < g.SheetSizeY; ++r)
      ASSERT_EQ(program.game.board.at(c, r), saved.at(c, r) & kContentMask) << c << "," << r;
  EXPECT_TRUE(platform.Window()->windowTitle().endsWith(QStringLiteral("mine.pzl")));
  if (const char* shot = std::getenv("KOTARI_SHOT")) platform.Window()->grab().save(shot);
}

}  // namespace
}  // namespace kotari
