// The record windows, Select Game and the campaign settings as real dialogs: the padded
// columns line up on screen. Set KOTARI_SCREENSHOTS to a folder to keep a picture of each.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>

#include "app/program.h"
#include "app/window_events.h"
#include "qt/client_view.h"
#include "qt/dialog_host.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"
#include "qt/template_dialog.h"
#include "qt/tool_bar.h"
#include "records/campaign.h"
#include "records/game_numbers.h"
#include "records/records_state.h"
#include "ui_support.h"

namespace kotari {
namespace {

// Does nothing when the variable is unset or empty, so a normal run leaves no files. The result of
// the save is not checked: a picture that cannot be written does not fail the test.
void KeepScreenshot(QWidget* w, const char* name) {
  const char* folder = std::getenv("KOTARI_SCREENSHOTS");
  if (!folder || !*folder) return;
  QDir().mkpath(QString::fromUtf8(folder));
  w->grab().save(QDir(QString::fromUtf8(folder)).filePath(QString::fromUtf8(name) + ".png"));
}

// The first column with ink at or right of `from` in each row of the list; rows without
// ink there are left out.
std::set<int> ColumnStarts(QListWidget* list, int from) {
  // The viewport is grabbed, not the list with its frame, because `visualItemRect` gives viewport
  // coordinates; the rows then match the picture without an offset.
  const QImage image = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QColor paper = list->palette().color(QPalette::Base);
  // Equal starts collapse into one entry, so a set of size 1 means that every row measured starts
  // at the same pixel.
  std::set<int> starts;
  for (int row = 0; row < list->count(); ++row) {
    const QRect r = list->visualItemRect(list->item(row));
    if (list->item(row)->isSelected()) continue;  // other colours
    int found = -1;
    // Goes column by column, so the first hit is the leftmost one; the inner `break` leaves only
    // the vertical scan and `found < 0` ends the outer one. Ink must be more than 80 grey levels
    // darker than the paper: on white (255) a pixel counts below 175, so faint smoothing at a
    // glyph's edge does not.
    for (int x = from; x < image.width() && found < 0; ++x)
      for (int y = r.top(); y <= r.bottom() && y < image.height(); ++y)
        if (qGray(image.pixel(x, y)) < qGray(paper.rgb()) - 80) {
          found = x;
          break;
        }
    if (found >= 0) starts.insert(found);
  }
  return starts;
}

// Dialogs on a bare platform, with no Program behind them: each test fills `state` by hand and
// calls the window functions directly.
class RecordWindowsUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::App();
    platform = std::make_unique<qt::QtPlatform>();
  }
  // Held by pointer because members are built before SetUp runs, and the platform's widgets need
  // the application that `uitest::App()` provides.
  std::unique_ptr<qt::QtPlatform> platform;
  RecordsState state;
};

// Names are stored as Shift-JIS bytes and shown as Unicode. The padding counts bytes, which equals
// screen columns only while the font gives a double-byte character twice the width of a
// single-byte one, so the test checks the font, the text and then the pixels.
TEST_F(RecordWindowsUiTest, ListColumnsLineUpWithDoubleByteNames) {
  RecordStore& store = state.normalStore;
  store.key = "16x12(5)";
  store.highScores = DefaultRecordTable(false, 0);
  // Single-byte, double-byte, half-width kana, mixed and over-long names, a byte that is no character.
  store.highScores[1].name = "\x83\x5c\x83\x93\x83\x5c\x83\x93";                          // ソンソン
  store.highScores[2].name = "\xb6\xc0\xb6\xc5";                                          // ｶﾀｶﾅ
  store.highScores[3].name = "Bob\x88\x9f\x88\x9f";                                       // Bob亜亜
  store.highScores[4].name = "\x93\xfa\x96\x7b\x8c\xea\x82\xcc\x96\xbc\x91\x4f\x82\xa0";  // 14 bytes
  store.highScores[5].name = "No\x80Name";
  // Longer than the default values, so the value column is measured with numbers of different
  // lengths.
  store.highScores[6].value = 123456;
  store.rests = DefaultRecordTable(true, 0);
  CreateRecordWindow(*platform, state.recordWindow, store, nullptr);
  FillRecordWindow(*platform, state.recordWindow, store);
  platform->ShowDialog(state.recordWindow.handle, true);
  qt::TemplateDialog* dialog = platform->Dialogs().Find(state.recordWindow.handle);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  auto* scores = qobject_cast<QListWidget*>(dialog->Control(1035));
  auto* rests = qobject_cast<QListWidget*>(dialog->Control(1057));
  // `qobject_cast` gives null for a missing control as well as for one of another type; stopping
  // here keeps the lines below from using it.
  ASSERT_TRUE(scores && rests);
  EXPECT_TRUE(scores->isVisible());
  EXPECT_FALSE(rests->isVisible());
  // Fixed pitch: every single-byte character one column, a double-byte one two.
  const QFontMetrics fixed(scores->font());
  EXPECT_EQ(fixed.horizontalAdvance(QStringLiteral("iiii")), fixed.horizontalAdvance(QStringLiteral("MMMM")));
  EXPECT_EQ(fixed.horizontalAdvance(QString::fromUtf8("ソ亜")),
            fixed.horizontalAdvance(QStringLiteral("MMMM")));
  // The name takes 8 bytes, so 6 spaces fill the 14-column field before the tab.
  EXPECT_EQ(scores->item(1)->text(), QString::fromUtf8("ソンソン      \t(96/03/20 00:00:00) \t90"));
  KeepScreenshot(dialog, "record_window_142");

  // The stamp column starts at the same pixel in every row, right of the longest name, and so
  // does the value column after it.
  const QFontMetrics metrics(scores->font());
  // The width of the full name field, which the 14-byte name in row 4 fills. The search for the
  // stamps starts just beyond it, or the ink of a long name would be taken for a stamp.
  const int nameWidth = metrics.horizontalAdvance(QString(14, QLatin1Char('M')));
  const std::set<int> stamps = ColumnStarts(scores, nameWidth + 4);
  // Stamps open with the same bracket, so their first ink can be compared exactly, without a
  // tolerance.
  EXPECT_EQ(stamps.size(), 1u) << *stamps.begin() << " .. " << *stamps.rbegin();
  // A stamp such as "(96/03/20 00:00:00)" has 19 characters; the twentieth is the space after it.
  const int stampWidth = metrics.horizontalAdvance(QString(20, QLatin1Char('M')));
  const std::set<int> values = ColumnStarts(scores, *stamps.begin() + stampWidth);
  ASSERT_FALSE(values.empty());
  // Values begin with different digits, whose ink starts at slightly different places within the
  // cell, hence the two pixels allowed.
  EXPECT_LE(*values.rbegin() - *values.begin(), 2) << "value column";

  QTest::mouseClick(qobject_cast<QWidget*>(dialog->Control(1060)), Qt::LeftButton);
  EXPECT_TRUE(rests->isVisible());
  EXPECT_FALSE(scores->isVisible());
  EXPECT_EQ(qobject_cast<QLineEdit*>(dialog->Control(1036))->text(),
            QStringLiteral("Rest Record       - Matrix 16x12(5)"));
  KeepScreenshot(dialog, "record_window_142_rest");
  // The button hides the dialog without destroying it, so `dialog` and its lists can still be
  // asked afterwards.
  QTest::mouseClick(qobject_cast<QWidget*>(dialog->Control(1)), Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  // `isVisible` is false for every child of a hidden dialog. `isVisibleTo` tells whether the list
  // would show if the dialog did: the window has gone back from the rests to the scores.
  EXPECT_TRUE(scores->isVisibleTo(dialog));
}

TEST_F(RecordWindowsUiTest, CampaignRecordWindowWithItsSummary) {
  RecordStore& store = state.campaignStore;
  store.key = std::string(kCampaignKey);
  store.highScores = DefaultRecordTable(false, 0);
  store.rests = DefaultRecordTable(true, 2);
  // Name, stamp and value. The 4-byte name gets 10 spaces of padding, and 2.5 is shown below with
  // two decimals, as "2.50".
  store.rests[0] = {"\x83\x5c\x83\x93", "(26/12/20 05:00:00)", 2.5};
  CreateRecordWindow(*platform, state.campaignRecordWindow, store, nullptr);
  FillRecordWindow(*platform, state.campaignRecordWindow, store);
  // The summary line expected below matches averages over three: 301 / 3 = 100.33, shown as 100,
  // and 4 / 3 = 1.33.
  SetCampaignSummary(*platform, state.campaignRecordWindow, {4, 10, 5, 7, 301, 4});
  const DialogHandle d = state.campaignRecordWindow.handle;
  platform->ShowDialog(d, true);
  qt::TemplateDialog* dialog = platform->Dialogs().Find(d);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Kotari32-Campaign Mode Record"));
  EXPECT_EQ(qobject_cast<QLineEdit*>(dialog->Control(1051))->text(),
            QStringLiteral("Your Score 100  Rest 1.33"));
  QTest::mouseClick(qobject_cast<QWidget*>(dialog->Control(1060)), Qt::LeftButton);
  auto* rests = qobject_cast<QListWidget*>(dialog->Control(1057));
  EXPECT_EQ(rests->item(0)->text(), QString::fromUtf8("ソン          \t(26/12/20 05:00:00) \t2.50"));
  const QFontMetrics metrics(rests->font());
  const std::set<int> stamps =
      ColumnStarts(rests, metrics.horizontalAdvance(QString(14, QLatin1Char('M'))) + 4);
  EXPECT_EQ(stamps.size(), 1u);
  KeepScreenshot(dialog, "campaign_record_window_148");
  platform->ShowDialog(d, false);
}

TEST_F(RecordWindowsUiTest, SelectGameAndCampaignSettingsLookRight) {
  GameNumberState& numbers = state.gameNumbers;
  // An entry is the number padded to 15 columns, a tab and the comment in Shift-JIS: "12345" takes
  // 10 spaces, "-42" takes 12.
  numbers.registered = {"12345          \t16x12(5)",
                        "-42            \t\x82\xa8\x8b\x43\x82\xc9\x93\xfc\x82\xe8"};
  // The second callback supplies the configuration text that the comment dialog proposes further
  // down; the first, which takes a number, has nothing to do here.
  const DialogHandle window = CreateSelectGameWindow(
      *platform, numbers, {[](std::int32_t) {}, [] { return std::string("16x12(5)"); }});
  for (int n : {7, 8, 9}) AddRecentGameNumber(*platform, window, n);
  platform->ShowDialog(window, true);
  qt::TemplateDialog* select = platform->Dialogs().Find(window);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(select));
  // Of the numbers added, 7, 8 and 9, the latest is the one shown.
  EXPECT_EQ(uitest::ShownText(select->Control(1009)), "9");
  EXPECT_EQ(uitest::ShownLine(select->Control(1027), 1), "-42            \tお気に入り");
  KeepScreenshot(select, "select_game_146");

  // Register: the comment dialog proposes the configuration, focused and selected.
  bool proposed = false;
  // Queued before the click on Register, because that click does not return until the comment
  // dialog is closed; the timer fires in the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    qt::TemplateDialog* comment = platform->Dialogs().Find(platform->Dialogs().FindByTemplate(157));
    ASSERT_NE(comment, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(comment));
    auto* edit = qobject_cast<QLineEdit*>(comment->Control(1036));
    ASSERT_TRUE(uitest::WaitUntil([&] { return edit->hasFocus(); }, 2000));
    proposed = edit->selectedText() == QStringLiteral("16x12(5)");
    KeepScreenshot(comment, "comment_157");
    QInputMethodEvent typing;
    // Committed text replaces the selection, so nothing of the proposed "16x12(5)" remains in the
    // entry.
    typing.setCommitString(QString::fromUtf8("面白い"));
    QCoreApplication::sendEvent(edit, &typing);
    QTest::mouseClick(qobject_cast<QWidget*>(comment->Control(1)), Qt::LeftButton);
  });
  QTest::mouseClick(qobject_cast<QWidget*>(select->Control(1056)), Qt::LeftButton);
  // Set only inside the callback, so this also shows that the dialog came up and was reached.
  EXPECT_TRUE(proposed);
  // The new entry goes in front of the two older ones. The list shows Unicode, while the stored
  // entry checked next keeps Shift-JIS bytes.
  EXPECT_EQ(uitest::ShownLine(select->Control(1027), 0), "9              \t面白い");
  EXPECT_EQ(numbers.registered[0], "9              \t\x96\xca\x94\x92\x82\xa2");
  platform->ShowDialog(window, false);

  // The caller keeps the handle: it is filled in when the dialog opens and must be back to 0 once
  // the dialog is closed.
  DialogHandle open = 0;
  OpenCampaignSettings(*platform, open, {[](const CampaignChoice&) {}, [] {}});
  qt::TemplateDialog* settings = platform->Dialogs().Find(open);
  ASSERT_NE(settings, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
  EXPECT_EQ(uitest::ShownText(settings->Control(1037)), "10");
  KeepScreenshot(settings, "campaign_settings_143");
  QTest::mouseClick(qobject_cast<QWidget*>(settings->Control(2)), Qt::LeftButton);
  EXPECT_EQ(open, 0);
}

TEST_F(RecordWindowsUiTest, NameDialogOpensFocusedWithNoNameSelectedAndTakesTheTypedName) {
  // Each flag starts at the value that fails its check, so a callback that stops early cannot pass
  // the test.
  bool focused = false, selected = false, closable = true;
  QTimer::singleShot(0, [&] {
    // `AskRecordName` hands back only the name, so the open dialog has to be looked up by its
    // template.
    const DialogHandle d = platform->Dialogs().FindByTemplate(152);
    qt::TemplateDialog* dialog = platform->Dialogs().Find(d);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    auto* edit = qobject_cast<QLineEdit*>(dialog->Control(1036));
    ASSERT_TRUE(uitest::WaitUntil([&] { return edit->hasFocus(); }, 2000));
    focused = edit->hasFocus();
    selected = edit->selectedText() == QStringLiteral("No Name");
    closable = dialog->windowFlags() & Qt::WindowCloseButtonHint;
    KeepScreenshot(dialog, "record_name_152");
    QTest::keyClick(dialog, Qt::Key_Escape);  // no Cancel: the dialog stays
    EXPECT_TRUE(dialog->isVisible());
    // Japanese arrives through the input method, committed over the selection.
    QInputMethodEvent typing;
    typing.setCommitString(QString::fromUtf8("日本語のなまえですよ"));
    QCoreApplication::sendEvent(edit, &typing);
    QTest::mouseClick(qobject_cast<QWidget*>(dialog->Control(1)), Qt::LeftButton);
  });
  // Typed over the selection: 20 bytes, cut to 14 without splitting a character.
  EXPECT_EQ(AskRecordName(*platform, 152), "\x93\xfa\x96\x7b\x8c\xea\x82\xcc\x82\xc8\x82\xdc\x82\xa6");
  EXPECT_TRUE(focused);
  EXPECT_TRUE(selected);
  EXPECT_FALSE(closable);
}

// --- the whole game in the real window ---------------------------------------------------

class RecordGameUiTest : public ::testing::Test {
 protected:
  // The order matters: the folder is set and the ini file written and closed before `StartUp`, and
  // the small sheet is chosen only once the game is running.
  void SetUp() override {
    uitest::App();
    ASSERT_TRUE(dir.isValid());
    program.shell.startDirectory = dir.path().toStdString() + "/";
    // Empty tables of the small board take any result; another section stays as it was.
    QFile ini(dir.filePath(QStringLiteral("Kotari.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Other]\r\nKeep=1\r\n\r\n[S8x6(5)]\r\n\r\n[C8x6(5)]\r\n\r\n");
    ini.close();
    platform.Attach(program);
    StartUp(program);
    platform.Window()->show();
    platform.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(platform.Window()));
    // Qt gives keyboard focus only within the active window, and the name dialog's focus is
    // checked later.
    ASSERT_TRUE(uitest::WaitUntil([&] { return platform.Window()->isActiveWindow(); }));
    OnCommand(program, cmd::SheetSmall);
    // Lets the resize and new layout take effect before a test works out cell positions from them.
    QCoreApplication::processEvents();
  }
  void TearDown() override { platform.Window()->hide(); }

  // Client coordinates of a cell's middle. With 32-pixel cells and the tool bar hidden, cell (1,
  // 0) gives x = 2 + 32 + 16 = 50 and y = 16; a visible bar adds its height and two pixels to y.
  QPoint CellCentre(int c, int r) {
    const int s = program.game.geometry.CellSize;
    const int top = platform.Tools()->isHidden() ? 0 : platform.ToolBarHeight() + 2;
    return QPoint(2 + c * s + s / 2, top + r * s + s / 2);
  }
  // Finds a cell with an equal neighbour, or nothing when no move is left. Looking right and down
  // is enough, since any adjacent pair is met from its left or upper cell.
  std::optional<std::pair<int, int>> FindMove() const {
    const Board& b = program.game.board;
    const Geometry& g = program.game.geometry;
    for (int c = 0; c < g.SheetSizeX; ++c)
      for (int r = 0; r < g.SheetSizeY; ++r) {
        // The mask drops the bits that are not content, so cells compare by content alone; 0 is an
        // empty cell and never starts a move.
        const int v = b.at(c, r) & kContentMask;
        if (v != 0 && ((c + 1 < g.SheetSizeX && (b.at(c + 1, r) & kContentMask) == v) ||
                       (r + 1 < g.SheetSizeY && (b.at(c, r + 1) & kContentMask) == v)))
          return std::make_pair(c, r);
      }
    return std::nullopt;
  }

  // Members are initialised in the order they are declared, so this creates the application before
  // `platform` needs it. It must stay above `platform`, as `platform` must stay above the
  // `program` that refers to it.
  bool appReady = (uitest::App(), true);
  QTemporaryDir dir;
  qt::QtPlatform platform;
  Program program{platform};
};

TEST_F(RecordGameUiTest, ABoardPlayedToItsEndAsksTheNameAndTheFileKeepsIt) {
  // Whichever name dialog comes up is answered by typing, as a player would.
  int askedTemplate = 0;
  bool focused = false, selected = false;
  QObject guard;  // pending retries end with the test
  // A `std::function` because the callback has to name itself to try again. It polls every 20 ms,
  // since the moment the dialog opens is not known, and does not rearm after answering: a single
  // prompt is all it serves.
  std::function<void()> answer = [&] {
    DialogHandle d = platform.Dialogs().FindByTemplate(152);
    if (d == 0) d = platform.Dialogs().FindByTemplate(154);
    qt::TemplateDialog* dialog = d ? platform.Dialogs().Find(d) : nullptr;
    if (!dialog || !dialog->isVisible()) {
      QTimer::singleShot(20, &guard, answer);
      return;
    }
    askedTemplate = dialog->TemplateId();
    auto* edit = qobject_cast<QLineEdit*>(dialog->Control(1036));
    // `hasFocus` also needs the dialog's window to be active; `focusWidget` still names the edit
    // when the desktop has not activated it.
    focused = edit->hasFocus() || dialog->focusWidget() == edit;
    selected = edit->selectedText() == QStringLiteral("No Name");
    KeepScreenshot(dialog, "record_name_dialog");
    QInputMethodEvent typing;  // 20 bytes, cut to 14
    typing.setCommitString(QString::fromUtf8("日本語のなまえですよ"));
    QCoreApplication::sendEvent(edit, &typing);
    QTest::mouseClick(qobject_cast<QWidget*>(dialog->Control(1)), Qt::LeftButton);
  };
  QTimer::singleShot(20, &guard, answer);

  // The limit only stops a game that never ends: if each move clears at least two of the 48 cells
  // of the 8x6 board, 24 moves are enough.
  for (int moves = 0; moves < 500 && !program.game.GameOver; ++moves) {
    const auto move = FindMove();
    // While the game says it is not over, this test's own search must find a move too, so the two
    // rules are checked against each other.
    ASSERT_TRUE(move.has_value());
    // A pointer that stays where it was reports no move: come from a point beside it in the cell.
    const QPoint at = CellCentre(move->first, move->second);
    QTest::mouseMove(platform.Window()->Client(), at + QPoint(3, 3));
    QTest::mouseMove(platform.Window()->Client(), at);
    // Hovering builds the selection, and the click acts on it, so the click waits until at least
    // two cells are selected.
    ASSERT_TRUE(uitest::WaitUntil([&] { return program.game.selection.size >= 2; })) << moves;
    QTest::mouseClick(platform.Window()->Client(), Qt::LeftButton, {}, at);
  }
  ASSERT_TRUE(program.game.GameOver);
  ASSERT_EQ(askedTemplate, 152);
  EXPECT_TRUE(focused);
  EXPECT_TRUE(selected);

  const RecordWindow& window = program.records.recordWindow;
  qt::TemplateDialog* shown = platform.Dialogs().Find(window.handle);
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(uitest::WaitUntil([&] { return shown->isVisible(); }));
  KeepScreenshot(shown, "record_window_after_a_game");
  const std::string name = "\x93\xfa\x96\x7b\x8c\xea\x82\xcc\x82\xc8\x82\xdc\x82\xa6";  // 日本語のなまえ
  const RecordStore& store = program.records.normalStore;
  // Both tables began empty, so each holds just this game's result, and the one name typed serves
  // for both.
  ASSERT_EQ(store.highScores.size(), 1u);
  ASSERT_EQ(store.rests.size(), 1u);
  EXPECT_EQ(store.highScores[0].name, name);
  EXPECT_EQ(store.rests[0].name, name);
  auto* list = qobject_cast<QListWidget*>(shown->Control(1035));
  ASSERT_EQ(list->count(), 1);
  // The record just made is highlighted. Its name fills all 14 bytes, so the tab follows with no
  // padding.
  EXPECT_TRUE(list->item(0)->isSelected());
  EXPECT_TRUE(list->item(0)->text().startsWith(QString::fromUtf8("日本語のなまえ\t(")));

  OnCommand(program, cmd::Exit);
  ASSERT_TRUE(platform.QuitPosted());
  // The quit reached the application and would end every event loop of later tests at once; a
  // main loop run to its end clears it.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
  QFile file(dir.filePath(QStringLiteral("Kotari.ini")));
  // Opened without text mode, so the line ends stay "\r\n" and are compared as written.
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray ini = file.readAll();
  EXPECT_TRUE(ini.contains("[Other]\r\nKeep=1\r\n")) << ini.toStdString();
  // An entry is the name, a space and the stamp, then "=" and the value, here the rest counted
  // again from the final board; a blank line closes the section.
  const std::string rest = "[C8x6(5)]\r\n" + name + " " + store.rests[0].stamp + "=" +
                           std::to_string(Rest(program.game.board)) + "\r\n\r\n";
  EXPECT_TRUE(ini.contains(QByteArray::fromStdString(rest))) << ini.toStdString();
  EXPECT_TRUE(ini.contains(QByteArray::fromStdString("[S8x6(5)]\r\n" + name + " "))) << ini.toStdString();
}

}  // namespace
}  // namespace kotari
