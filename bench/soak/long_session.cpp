// kotari_soak: a long mixed session on the real window, offscreen, to see whether memory stays
// flat: moves, undo and redo bursts, hints, size changes, picture switches and the Bitmap
// dialog, in an order drawn from a fixed seed. Prints the resident set size and the heap in
// use at the start, every so many actions and at the end. Not a test: the figures are read by
// hand.
//
//   kotari_soak [actions (default 6000)] [seed (default 1)] [--default-heap]
//
// The heap is set up as the game sets it up (qt/heap_policy.h); --default-heap leaves
// the C library's own policy, for comparison.

#include <malloc.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/tile_picture.h"
#include "app/window_events.h"
#include "engine/board.h"
#include "graphics/board_drawing.h"
#include "qt/client_view.h"
#include "qt/desktop_look.h"
#include "qt/heap_policy.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"
#include "resources/command_ids.h"

namespace kotari {
namespace {

double ResidentMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return 0;
}

void Report(const char* when, int actions) {
  // The heap of every thread: what is in use, and what it holds from the system.
  const struct mallinfo2 heap = mallinfo2();
  constexpr double kMegabyte = 1024.0 * 1024.0;
  std::printf("%-6s actions %5d  RSS %7.1f MB  heap in use %6.1f MB, held %6.1f MB  widgets %lld\n", when,
              actions, ResidentMegabytes(), static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte,
              static_cast<double>(heap.arena + heap.hblkhd) / kMegabyte,
              static_cast<long long>(QApplication::allWidgets().size()));
  std::fflush(stdout);
}

// Answers whatever modal window a step opens: the Bitmap dialog is cancelled, message boxes
// (the end-of-game question) take their default button, the game's own dialogs (a record's
// name, whose only way out is OK) their default button.
void CloseModalWindows() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return;
  if (auto* files = qobject_cast<QFileDialog*>(modal)) {
    files->reject();
  } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    if (QAbstractButton* button = box->defaultButton() ? box->defaultButton() : box->buttons().value(0))
      button->click();
  } else {
    for (QPushButton* button : modal->findChildren<QPushButton*>())
      if (button->isDefault()) return button->click();
    modal->close();
  }
}

class Session {
 public:
  Session(unsigned seed) : random_(seed) {
    program_.shell.startDirectory = dir_.path().toStdString() + "/";
    platform_.Attach(program_);
    StartUp(program_);
    platform_.Window()->show();
    platform_.Window()->activateWindow();
    // The window must be active, or the game ignores the pointer.
    for (int i = 0; i < 100 && !platform_.HasFocus(); ++i) Settle();
    for (const char* name : {"three", "four", "paths", "anim24", "anim32"})
      pictures_.push_back(program_.shell.dataFolder + "media/tiles/" + name + ".bmp");
    pictures_.push_back("");  // the built-in picture
  }

  // Kinds of step to leave out, to see which one makes memory grow: letters of KOTARI_SOAK_SKIP,
  // u undo and redo, h hints, s sizes, p pictures, b the Bitmap dialog, n New and Again.
  std::string skip = qEnvironmentVariable("KOTARI_SOAK_SKIP").toStdString();
  bool Skipped(char kind) const { return skip.find(kind) != std::string::npos; }

  void Step() {
    const int roll = Pick(100);
    static constexpr char kKinds[] = "uhspbn";
    const int kind = roll < 50   ? -1
                     : roll < 68 ? 0
                     : roll < 76 ? 1
                     : roll < 84 ? 2
                     : roll < 91 ? 3
                     : roll < 94 ? 4
                                 : 5;
    if (kind >= 0 && Skipped(kKinds[kind])) return Move();
    if (roll < 50) {
      Move();
    } else if (roll < 68) {
      for (int n = 1 + Pick(15); n > 0; --n) Command(cmd::Undo);
      for (int n = Pick(15); n > 0; --n) Command(cmd::Redo);
    } else if (roll < 76) {
      // The search runs a while, as while the player reads the hint, and the move drops it.
      Command(cmd::Hint);
      QElapsedTimer reading;
      reading.start();
      while (reading.elapsed() < 100) Settle();
      Move();
    } else if (roll < 84) {
      static constexpr int kSizes[] = {cmd::SheetSmall, cmd::SheetNormal,   cmd::SheetLarge, cmd::CellNormal,
                                       cmd::CellSmall,  cmd::CellVerySmall, cmd::CellMicro};
      Command(kSizes[Pick(7)]);
    } else if (roll < 91) {
      ApplyTileBitmap(program_,
                      pictures_[static_cast<std::size_t>(Pick(static_cast<int>(pictures_.size())))]);
      Settle();
    } else if (roll < 94) {
      Command(cmd::Bitmap);
    } else if (roll < 97) {
      Command(cmd::New);
    } else {
      Command(cmd::Again);
    }
  }

 public:
  int moves = 0, commands = 0;

 private:
  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  void Command(int id) {
    OnCommand(program_, id);
    Settle();
    ++commands;
  }

  // A click on a random cell that belongs to a group, as the pointer makes it.
  void Move() {
    const GameState& game = program_.game;
    const Geometry& g = game.geometry;
    const int cell = g.CellSize;
    const int top = platform_.ToolBarHeight() + 2;
    // The player's hand on the window brings it to the front after a closed dialog.
    if (!platform_.HasFocus()) {
      platform_.Window()->activateWindow();
      Settle();
    }
    for (int tries = 0; tries < 40; ++tries) {
      const int c = Pick(g.SheetSizeX), r = Pick(g.SheetSizeY);
      const int content = game.board.at(c, r) & kContentMask;
      if (content == 0) continue;
      Send(QEvent::MouseMove, kBoardLeft + c * cell + cell / 2, top + r * cell + cell / 2);
      if (game.selection.size < 2) continue;
      const int before = game.history.MoveCount;
      Send(QEvent::MouseButtonRelease, kBoardLeft + c * cell + cell / 2, top + r * cell + cell / 2);
      // The animated game removes the group after its frames.
      for (int i = 0; i < 40 && program_.play.removal == RemovalState::Running; ++i) {
        OnTimer(program_);
        Settle();
      }
      moves += game.history.MoveCount > before;
      return;
    }
    // No group found: the move of the pointer alone raises the question of a finished game.
    Send(QEvent::MouseMove, 4, top + 4);
  }

  void Send(QEvent::Type type, int x, int y) {
    QWidget* view = platform_.Window()->Client();
    const QPointF local(x, y);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, view->mapToGlobal(local), button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &event);
    Settle();
  }

  QTemporaryDir dir_;
  qt::QtPlatform platform_;
  Program program_{platform_};
  std::mt19937 random_;
  std::vector<std::string> pictures_;
};

}  // namespace
}  // namespace kotari

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen desktop's notes on what it cannot do (raise a window, size hints) are left out.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support")))
      std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  std::vector<std::string> args(argv + 1, argv + argc);
  const bool defaultHeap = std::erase(args, "--default-heap") > 0;
  if (!defaultHeap) kotari::qt::ReturnLargeBlocksToTheSystem();
  const int actions = args.size() > 0 ? std::atoi(args[0].c_str()) : 6000;
  const unsigned seed = args.size() > 1 ? static_cast<unsigned>(std::atoi(args[1].c_str())) : 1u;
  QApplication app(argc, argv);
  kotari::qt::ApplyDesktopLook(app);
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, &kotari::CloseModalWindows);
  closer.start(5);

  kotari::Session session(seed);
  kotari::Report("start", 0);
  const int every = std::max(1, actions / 12);
  for (int i = 1; i <= actions; ++i) {
    session.Step();
    if (i % every == 0 && i != actions) kotari::Report("", i);
  }
  kotari::Report("end", actions);
  std::printf("moves played %d, commands %d\n", session.moves, session.commands);
  return 0;
}
