// The move counter in the tool bar: its box ends inside the window at every sheet size.

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>

#include "qt/client_view.h"
#include "qt/tool_bar.h"
#include "resources/command_ids.h"
#include "shown_game.h"

namespace kotari {
namespace {

using MoveCounterTest = uitest::ShownGameTest;

TEST_F(MoveCounterTest, TheBoxEndsInsideTheWindowAtEverySheetSize) {
  for (const int sheet : {cmd::SheetSmall, cmd::SheetNormal, cmd::SheetLarge}) {
    OnCommand(program, sheet);
    QCoreApplication::processEvents();
    SCOPED_TRACE(program.game.geometry.SheetSizeX);
    const QLineEdit* counter = platform.Tools()->MoveCounter();
    const QRect box = counter->geometry();
    // Two pixels short of the right edge, as the board is.
    EXPECT_LE(box.right() + 1, platform.Tools()->width() - 2);
    EXPECT_LE(box.right() + 1, platform.Window()->Client()->width() - 2);
    // Its right border is drawn, with the bar's face beyond it.
    const QImage bar = platform.Tools()->grab().toImage();
    const int y = box.center().y();
    EXPECT_NE(bar.pixel(box.right(), y), bar.pixel(box.right() + 1, y));
    EXPECT_EQ(bar.pixel(box.right() + 1, y), bar.pixel(bar.width() - 1, y));
  }
}

}  // namespace
}  // namespace kotari
