// The real window under the offscreen desktop: how long a mouse move that changes the
// group takes to reach the screen (game drawing, Qt paint and flush), and how long the
// game takes from creating its window to the first painted frame.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "app/board_geometry.h"
#include "app/play.h"
#include "app/program.h"
#include "app/window_events.h"
#include "engine/board_limits.h"
#include "graphics/board_drawing.h"
#include "qt/client_view.h"
#include "qt/desktop_look.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"

namespace kotari {
namespace {

// Builds the application on the first call and hands back the same one afterwards, as Qt allows
// only one per process. QApplication keeps references to argc and argv, so both are static and
// outlive the call.
QApplication& App() {
  static int argc = 1;
  static char name[] = "kotari_qt_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    // Has to come before the constructor below, which reads the variable to pick its platform
    // plugin; a value already set wins over offscreen.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    auto* a = new QApplication(argc, argv);
    qt::ApplyDesktopLook(*a);
    return a;
  }();
  return *app;
}

struct PaintCounter : QObject {
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::Paint;
    // False passes the event on, so the view still paints while being counted.
    return false;
  }
};

// Members are destroyed in reverse order: the program goes before the platform it refers to, and
// the temporary folder is removed last.
struct Game {
  QTemporaryDir dir;
  qt::QtPlatform platform;
  Program program{platform};

  Game() {
    program.shell.startDirectory = dir.path().toStdString() + "/";
    platform.Attach(program);
    StartUp(program);
    platform.Window()->show();
    platform.Window()->activateWindow();
  }
  void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  void MoveTo(int x, int y) {
    QWidget* view = platform.Window()->Client();
    const QPointF local(x, y);
    QMouseEvent move(QEvent::MouseMove, local, view->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
    // The update request paints the changed cells and flushes them to the screen.
    QCoreApplication::processEvents();
  }
};

void BM_HoverChangesGroupOnLargestBoard(benchmark::State& state) {
  App();
  Game game;
  const int cell = static_cast<int>(state.range(0));
  SetCellSize(game.program, cell);
  // Integer division rounds down, so the board asked for stays within the limits. Cell size 4 asks
  // for about eight times the columns and rows of size 32.
  SetSheetSize(game.program, kMaxBoardWidth / cell, kMaxBoardHeight / cell);
  StartGame(game.program, false);
  game.Settle();
  const Geometry& g = game.program.game.geometry;
  const int top = game.platform.ToolBarHeight() + 2;
  // Two groups of two or more of different colours: every move changes the highlight.
  const Board& b = game.program.game.board;
  // Each hit is a cell with the same colour as its right-hand neighbour, hence a group of at least
  // two. The first hit becomes a, the next of another colour z, so they cannot share a group.
  // Content 0 is passed over.
  std::optional<std::pair<int, int>> a, z;
  for (int c = 0; c + 1 < g.SheetSizeX && !z; ++c)
    for (int r = 0; r < g.SheetSizeY && !z; ++r) {
      const int colour = b.at(c, r) & kContentMask;
      if (colour == 0 || colour != (b.at(c + 1, r) & kContentMask)) continue;
      if (!a)
        a = {c, r};
      else if (colour != (b.at(a->first, a->second) & kContentMask))
        z = {c, r};
    }
  if (!z) {
    state.SkipWithError("no two groups");
    return;
  }
  // Middle of a cell in client pixels: with cell size 32, column 2 gives kBoardLeft + 64 + 16,
  // clear of the cell's edges.
  const auto centre = [&](std::pair<int, int> cellPos) {
    return std::pair<int, int>{kBoardLeft + cellPos.first * g.CellSize + g.CellSize / 2,
                               top + cellPos.second * g.CellSize + g.CellSize / 2};
  };
  const auto [ax, ay] = centre(*a);
  const auto [zx, zy] = centre(*z);
  // The window must be active, or the game ignores the pointer.
  for (int i = 0; i < 50 && !game.platform.HasFocus(); ++i) game.Settle();
  game.MoveTo(ax, ay);
  const Selection first = game.program.game.selection;
  game.MoveTo(zx, zy);
  const Selection second = game.program.game.selection;
  // The untimed trial moves must have selected two different groups; otherwise the loop would time
  // moves that change nothing.
  if (!game.platform.HasFocus() || first.size < 2 || second.size < 2 ||
      (first.left == second.left && first.top == second.top)) {
    state.SkipWithError("the move did not change the group");
    return;
  }
  PaintCounter paints;
  game.platform.Window()->Client()->installEventFilter(&paints);
  bool flip = false;
  for (auto _ : state) {
    // The trial left the pointer on z, so the first timed move goes to a, and each later one
    // crosses to the other group.
    flip = !flip;
    game.MoveTo(flip ? ax : zx, flip ? ay : zy);
  }
  state.counters["paints/move"] = benchmark::Counter(double(paints.count) / double(state.iterations()));
  state.counters["columns"] = g.SheetSizeX;
  state.counters["rows"] = g.SheetSizeY;
}
BENCHMARK(BM_HoverChangesGroupOnLargestBoard)->Arg(32)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_FullRepaintOfLargestBoard(benchmark::State& state) {
  App();
  Game game;
  SetCellSize(game.program, 4);
  // 200 columns by 160 rows at 4 pixels make 800 by 640 pixels, or 32,000 cells.
  SetSheetSize(game.program, 200, 160);
  StartGame(game.program, false);
  game.Settle();
  for (auto _ : state) {
    game.platform.RequestRepaint();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_FullRepaintOfLargestBoard)->Unit(benchmark::kMillisecond);

void BM_WindowToFirstPaintedFrame(benchmark::State& state) {
  App();
  for (auto _ : state) {
    auto game = std::make_unique<Game>();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(game->platform.Window()->Client()->grab());
    state.PauseTiming();
    game.reset();
    // Carries out pending deleteLater calls while the clock is stopped, so leftovers of one game
    // neither pile up nor count towards the next start.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WindowToFirstPaintedFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace kotari

// Expands to the main function that runs the registered benchmarks. A program can have only one,
// and folder_browser_bench.cpp defines none.
BENCHMARK_MAIN();
