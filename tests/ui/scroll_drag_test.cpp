// Dragging a scroll-bar thumb in the game's own dialogs, with mouse events on the real Qt
// dialogs: the thumb goes with the pointer, the value and the dialog's text follow while it is
// dragged, and the release keeps the place the thumb was let go.

#include <gtest/gtest.h>

#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/customize_dialog.h"
#include "app/history_dialog.h"
#include "app/hover.h"
#include "app/play.h"
#include "app/program.h"
#include "app/undo_redo.h"
#include "app/window_events.h"
#include "qt/classic_scroll_bar.h"
#include "qt/dialog_host.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"
#include "qt/template_dialog.h"
#include "resources/dialogs.h"
#include "shown_game.h"
#include "ui_support.h"

namespace kotari {
namespace {

class ScrollDragTest : public uitest::ShownGameTest {
 protected:
  qt::ClassicScrollBar* Bar(DialogHandle dialog, int id) {
    qt::TemplateDialog* d = platform.Dialogs().Find(dialog);
    return d ? qobject_cast<qt::ClassicScrollBar*>(d->Control(id)) : nullptr;
  }
  static QPoint ThumbCentre(QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()
        ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
        .center();
  }
  // Presses on the thumb, moves the pointer in `steps` steps of `dx` pixels with the button
  // held, calling `during` after each, and releases there.
  static void Drag(QScrollBar* bar, int steps, int dx, const std::function<void()>& during) {
    QPoint at = ThumbCentre(bar);
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    for (int i = 0; i < steps; ++i) {
      at.rx() += dx;
      QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
      QApplication::sendEvent(bar, &move);
      during();
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
  }
  std::string Text(DialogHandle dialog, int id) {
    return uitest::ShownText(platform.Dialogs().Find(dialog)->Control(id));
  }
  // The number the handler holds for the bar.
  int Number(DialogHandle dialog, int id) { return platform.Values(dialog)[id].number; }
};

TEST_F(ScrollDragTest, CustomizeDialogFollowsTheThumb) {
  OpenCustomizeDialog(program);
  const DialogHandle dialog = program.shell.customizeDialog;
  qt::ClassicScrollBar* columns = Bar(dialog, kCustomizeColumnsBar);
  ASSERT_NE(columns, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(columns->window()));
  ASSERT_EQ(Number(dialog, kCustomizeColumnsBar), 16);

  int seen = 16, moves = 0;
  Drag(columns, 6, 6, [&] {
    const int now = Number(dialog, kCustomizeColumnsBar);
    EXPECT_GE(now, seen);  // never back to where the drag began
    EXPECT_EQ(columns->sliderPosition(), now);
    EXPECT_EQ(Text(dialog, kCustomizeSizeText), CustomizeSizeText(now, 12));
    moves += now != seen;
    seen = now;
  });
  EXPECT_GT(moves, 0);
  EXPECT_GT(seen, 16);
  // Released: the place stays, for the bar, its thumb and the text.
  EXPECT_EQ(Number(dialog, kCustomizeColumnsBar), seen);
  EXPECT_EQ(columns->sliderPosition(), seen);
  EXPECT_EQ(columns->value(), seen);
  EXPECT_EQ(Text(dialog, kCustomizeSizeText), CustomizeSizeText(seen, 12));

  // Back to the left end: the value stops at the bar's minimum.
  Drag(columns, 10, -40, [] {});
  EXPECT_EQ(Number(dialog, kCustomizeColumnsBar), 8);
  EXPECT_EQ(columns->sliderPosition(), 8);
}

TEST_F(ScrollDragTest, HistoryDialogFollowsTheThumb) {
  for (int made = 0, at = 0; made < 4 && at < 16 * 12; ++at) {
    const int c = at / 12, r = at % 12;
    SelectGroupAt(program, c, r);
    if (program.game.selection.size >= 2 && PlayMoveAt(program, c, r)) ++made;
  }
  ASSERT_EQ(program.game.history.MoveCount, 4);
  for (int i = 0; i < 3; ++i) Undo(program);
  ShowHistoryDialog(program);
  const DialogHandle dialog = program.shell.historyDialog;
  qt::ClassicScrollBar* bar = Bar(dialog, kHistoryScroll);
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(bar->window()));
  ASSERT_EQ(Number(dialog, kHistoryScroll), 1);

  int seen = 1;
  Drag(bar, 12, 20, [&] {
    const int now = Number(dialog, kHistoryScroll);
    EXPECT_GE(now, seen);
    EXPECT_EQ(bar->sliderPosition(), now);
    if (now > 1) {
      EXPECT_EQ(Text(dialog, kHistoryText), "現在1手です。" + std::to_string(now) + "手まで進めます");
    }
    seen = now;
  });
  EXPECT_EQ(seen, 4);
  EXPECT_EQ(Number(dialog, kHistoryScroll), 4);
  EXPECT_EQ(bar->sliderPosition(), 4);
  EXPECT_EQ(Text(dialog, kHistoryText), "現在1手です。4手まで進めます");
}

}  // namespace
}  // namespace kotari
