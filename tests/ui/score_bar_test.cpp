// The score bar shows every count whole, at every sheet and cell size: a count cut to its
// first digits reads as another number.

#include "qt/score_bar.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "app/program.h"
#include "app/window_events.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"
#include "resources/command_ids.h"
#include "shown_game.h"
#include "ui_support.h"

namespace kotari {
namespace {

class ScoreBarTest : public uitest::ShownGameTest {
 protected:
  // The part's text, drawn in the font the bar picks for it, stays inside the part.
  static void ExpectWhole(const qt::ScoreBar* bar, int part) {
    const QString text = bar->Text(part);
    EXPECT_LE(QFontMetrics(bar->FontFor(part)).horizontalAdvance(text), bar->TextRect(part).width())
        << "part " << part << " \"" << text.toStdString() << "\"";
    EXPECT_GE(bar->FontFor(part).pixelSize(), 7);
  }
};

TEST_F(ScoreBarTest, EveryCountFitsItsPartAtEverySize) {
  qt::ScoreBar* bar = platform.Scores();
  ASSERT_NE(bar, nullptr);
  const int sheets[] = {cmd::SheetSmall, cmd::SheetNormal, cmd::SheetLarge};
  const int cells[] = {cmd::CellNormal, cmd::CellSmall, cmd::CellVerySmall, cmd::CellMicro};
  for (const int sheet : sheets)
    for (const int cell : cells) {
      OnCommand(program, cell);
      OnCommand(program, sheet);
      SCOPED_TRACE(std::to_string(program.game.geometry.SheetSizeX) + "x" +
                   std::to_string(program.game.geometry.SheetSizeY));
      // The counts of the board in play, then the largest any board holds.
      for (int part = 0; part < qt::ScoreBar::kParts; ++part) ExpectWhole(bar, part);
      for (int part = 0; part < 6; ++part) bar->SetText(part, QStringLiteral("32000"));
      bar->SetText(6, QStringLiteral("-32000"));
      for (int part = 0; part < qt::ScoreBar::kParts; ++part) ExpectWhole(bar, part);
    }
}

TEST_F(ScoreBarTest, TheFourDigitCountsOfAMicroSmallSheetShowWhole) {
  OnCommand(program, cmd::CellMicro);
  OnCommand(program, cmd::SheetSmall);
  OnCommand(program, cmd::Colours3);
  ASSERT_EQ(program.game.geometry.SheetSizeX, 64);
  ASSERT_EQ(program.game.geometry.CellNo, 3);
  qt::ScoreBar* bar = platform.Scores();
  for (int part = 0; part < 3; ++part) {
    EXPECT_EQ(bar->Text(part).toStdString(), std::to_string(program.game.board.RemainingCount[part + 1]));
    EXPECT_GE(bar->Text(part).size(), 3);
    ExpectWhole(bar, part);
  }
}

}  // namespace
}  // namespace kotari
