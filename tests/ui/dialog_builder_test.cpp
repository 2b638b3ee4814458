// Dialog templates built into real dialogs: placement from dialog units, fonts, and every
// user action reaching the handler with the right event.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cmath>
#include <vector>

#include "qt/classic_scroll_bar.h"
#include "qt/dialog_host.h"
#include "qt/qt_platform.h"
#include "qt/tab_stop_delegate.h"
#include "qt/template_dialog.h"
#include "qt/tree_view_control.h"
#include "ui_support.h"

namespace kotari {
namespace {

// Builds one dialog template into real Qt widgets and checks both directions of traffic between
// the widgets and the stored values. A program writes into Values, and the widgets follow on
// UpdateDialog or once an event's handler has returned. A user's action is stored in the values
// first and then reported to the handler. The fixture's recorder logs events with a copy of the
// values, while the later tests use small handlers of their own for scrolling, modal loops,
// self-destruction and window rectangles. Tab stops are tested apart from any dialog.
constexpr ControlDef kControls[] = {
    {1, ControlKind::DefaultButton, "OK", 10, 80, 40, 14},
    {2, ControlKind::PushButton, "ｷｬﾝｾﾙ", 60, 80, 40, 14},
    {1010, ControlKind::Label, "左の文字", 4, 4, 36, 8, kAlignLeft},
    {1011, ControlKind::Label, "centre", 44, 4, 36, 8, kAlignCenter},
    {1012, ControlKind::Label, "right", 84, 4, 36, 8, kAlignRight},
    {1020, ControlKind::Edit, "", 4, 16, 60, 12, kLowerCase | kAutoHScroll},
    {1021, ControlKind::Edit, "fixed", 70, 16, 60, 12, kReadOnly},
    {1030, ControlKind::ListBox, "", 4, 30, 60, 40, kSorted | kTabStops | kVScroll},
    {1031, ControlKind::ComboBox, "", 70, 30, 60, 60},
    {1024, ControlKind::ScrollBarH, "", 4, 72, 100, 8},
    {1040, ControlKind::TreeView, "", 110, 30, 40, 40, kHasButtons | kHasLines | kLinesAtRoot},
    {-1, ControlKind::Icon, "128", 130, 4, 20, 20},
    {1050, ControlKind::GroupBox, "枠", 2, 2, 150, 74},  // listed last, drawn behind the rest
};
// The size is in dialog units, a quarter of the base width and an eighth of the base height each.
// With a base of 6 by 12 pixels, 160 by 100 units become 240 by 150 pixels.
constexpr DialogTemplate kTestDialog{900, "Test-Dialog", "ＭＳ Ｐゴシック", 9, 160, 100, kControls};

// Every event with the values the handler saw with it.
struct Recorder {
  std::vector<DialogEvent> events;
  std::vector<DialogValues> values;
  // The returned handler keeps references to this recorder and to dialogs, so both must outlive
  // the dialog. It works with the handle it is given, because Init arrives before the creating
  // call has returned one.
  DialogHandler Handler(GameDialogs& dialogs) {
    return [this, &dialogs](DialogHandle h, const DialogEvent& e) {
      events.push_back(e);
      // A copy taken at the time of the event: entry i belongs to events[i], and later changes to
      // the dialog do not reach it.
      values.push_back(dialogs.Values(h));
    };
  }
  int Count(DialogEventKind kind, int control) const {
    int n = 0;
    // The comparison counts as 1 or 0.
    for (const DialogEvent& e : events) n += e.kind == kind && e.control == control;
    return n;
  }
};

class DialogBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes first because Qt allows no widget before its application object exists.
    uitest::App();
    platform = std::make_unique<qt::QtPlatform>();
    // Init is sent during this call, so the recorder already holds one event when a test begins.
    handle = platform->CreateModelessDialog(kTestDialog, recorder.Handler(*platform));
    dialog = platform->Dialogs().Find(handle);
    // A fatal failure here keeps the test body from running, so the tests can use dialog without
    // checking it.
    ASSERT_NE(dialog, nullptr);
    platform->ShowDialog(handle, true);
  }
  template <typename T>
  T* Get(int id) {
    // Gives null for an unknown id and also for a control of another class, so a non-null result
    // confirms the widget's type.
    return qobject_cast<T*>(dialog->Control(id));
  }
  DialogValues& Values() { return platform->Values(handle); }
  void Update() { platform->UpdateDialog(handle); }

  // Declared before platform and therefore destroyed after it, so a handler called while the
  // platform shuts down still finds its recorder.
  Recorder recorder;
  std::unique_ptr<qt::QtPlatform> platform;
  DialogHandle handle = 0;
  qt::TemplateDialog* dialog = nullptr;
};

// Rounds halves up: 10 units with a base width of 7 are 17.5 pixels, which gives 18.
int Scaled(int units, int base, int per) {
  return static_cast<int>(std::floor(units * base / double(per) + 0.5));
}

TEST_F(DialogBuilderTest, ControlsStandAtTheirDialogUnitPlaces) {
  const qt::DialogUnits u = dialog->Units();
  // A 12-pixel Japanese font has an average width of 5 to 8 pixels and a height of 12 to 17.
  EXPECT_GE(u.baseX, 5);
  EXPECT_LE(u.baseX, 8);
  EXPECT_GE(u.baseY, 12);
  EXPECT_LE(u.baseY, 17);
  // The font library names the family in the desktop's language.
  const QString family = QFontInfo(dialog->font()).family();
  EXPECT_TRUE(family == QStringLiteral("IPAPGothic") || family == QStringLiteral("IPA Pゴシック"))
      << family.toStdString();
  EXPECT_EQ(dialog->size(), QSize(Scaled(160, u.baseX, 4), Scaled(100, u.baseY, 8)));

  for (const ControlDef& def : kControls) {
    // The icon has the id -1 and cannot be looked up by it; the combo box is checked below because
    // its height follows another rule.
    if (def.id == -1 || def.kind == ControlKind::ComboBox) continue;
    SCOPED_TRACE(def.id);
    // Position and size are rounded separately. With a base width of 5 the group box stands at 3
    // and is 188 wide, ending at 191, where scaling its right edge of 152 units would give 190.
    const QRect expected(Scaled(def.x, u.baseX, 4), Scaled(def.y, u.baseY, 8), Scaled(def.width, u.baseX, 4),
                         Scaled(def.height, u.baseY, 8));
    EXPECT_EQ(dialog->Control(def.id)->geometry(), expected);
  }
  // The combo box keeps its own height: the template's height is that of the open list.
  QComboBox* combo = Get<QComboBox>(1031);
  EXPECT_EQ(combo->pos(), QPoint(Scaled(70, u.baseX, 4), Scaled(30, u.baseY, 8)));
  EXPECT_LT(combo->height(), Scaled(60, u.baseY, 8));
  EXPECT_TRUE(combo->isEditable());
}

TEST_F(DialogBuilderTest, ControlKindsCarryTheirStyles) {
  EXPECT_TRUE(Get<QPushButton>(1)->isDefault());
  EXPECT_FALSE(Get<QPushButton>(2)->isDefault());
  EXPECT_EQ(Get<QPushButton>(2)->text(), QStringLiteral("ｷｬﾝｾﾙ"));
  EXPECT_TRUE(Get<QLabel>(1010)->alignment() & Qt::AlignLeft);
  EXPECT_TRUE(Get<QLabel>(1011)->alignment() & Qt::AlignHCenter);
  EXPECT_TRUE(Get<QLabel>(1012)->alignment() & Qt::AlignRight);
  EXPECT_EQ(Get<QLabel>(1010)->text(), QStringLiteral("左の文字"));
  EXPECT_TRUE(Get<QLineEdit>(1021)->isReadOnly());
  EXPECT_FALSE(Get<QLineEdit>(1020)->isReadOnly());
  EXPECT_NE(Get<QTreeWidget>(1040), nullptr);
  // The group box is the bottom-most child so it never covers the controls it frames.
  EXPECT_EQ(dialog->children().indexOf(Get<QGroupBox>(1050)), 0);
  // The icon control takes the icon's own size.
  bool iconFound = false;
  // The icon has no usable id, so it is recognised as the label that carries a pixmap.
  for (QLabel* label : dialog->findChildren<QLabel*>())
    if (!label->pixmap().isNull()) {
      iconFound = true;
      // The 20 by 20 units of the template are not used for the size.
      EXPECT_EQ(label->size(), QSize(32, 32));
    }
  EXPECT_TRUE(iconFound);
}

TEST_F(DialogBuilderTest, ButtonsCloseBoxAndEscapeReachTheHandler) {
  // The Init from SetUp and nothing else: showing the dialog reports no event.
  ASSERT_EQ(recorder.events.size(), 1u);
  EXPECT_EQ(recorder.events[0].kind, DialogEventKind::Init);

  QTest::mouseClick(Get<QPushButton>(1), Qt::LeftButton);
  QTest::mouseClick(Get<QPushButton>(2), Qt::LeftButton);
  EXPECT_EQ(recorder.Count(DialogEventKind::Command, 1), 1);
  EXPECT_EQ(recorder.Count(DialogEventKind::Command, 2), 1);

  // The close box asks the handler; the dialog stays until the handler acts.
  dialog->close();
  EXPECT_EQ(recorder.Count(DialogEventKind::Close, 0), 1);
  EXPECT_TRUE(platform->IsDialogVisible(handle));
  // A modeless dialog has no keyboard handling: Escape is not a Cancel.
  QTest::keyClick(dialog, Qt::Key_Escape);
  EXPECT_EQ(recorder.Count(DialogEventKind::Command, 2), 1);
}

TEST_F(DialogBuilderTest, EditsShowTheValuesAndTypingIsInThemBeforeTheEvent) {
  QLineEdit* edit = Get<QLineEdit>(1020);
  EXPECT_EQ(Values()[1021].text, "fixed");  // from the template
  Values()[1020].text = "set by program";
  Update();
  // A change made by the program is not reported. Otherwise a handler that sets a field would be
  // called again by its own work.
  EXPECT_EQ(recorder.Count(DialogEventKind::EditChange, 1020), 0);
  EXPECT_EQ(edit->text(), QStringLiteral("set by program"));

  // A value set and not yet shown stays what the handler made it while the player types.
  Values()[1021].text = "日本語のテキスト";
  // Clearing from code raises no event either, so the three counted below are the three typed
  // letters.
  edit->clear();
  edit->setFocus();
  QTest::keyClicks(edit, "AbC");
  EXPECT_EQ(recorder.Count(DialogEventKind::EditChange, 1020), 3);
  // The copy made inside the handler already holds the last letter, and the capitals of "AbC" were
  // lowered on the way in.
  EXPECT_EQ(recorder.values.back()[1020].text, "abc");  // a lower-case field
  EXPECT_EQ(Values()[1020].text, "abc");
  // Storing the typed text touches only its own control; the pending text of 1021 is not
  // overwritten by what that field still showed.
  EXPECT_EQ(recorder.values.back()[1021].text, "日本語のテキスト");
  EXPECT_EQ(uitest::ShownText(Get<QLineEdit>(1021)), "日本語のテキスト");  // shown after the event

  // Unknown controls are ignored, not crashed on.
  Values()[4242].text = "x";
  Update();
}

TEST_F(DialogBuilderTest, ListShowsItsLinesAndReportsOnlyThePlayersSelection) {
  QListWidget* list = Get<QListWidget>(1030);
  // The lines stand in the order of the values; the game sorts a sorted list's lines itself.
  Values()[1030].lines = {"cherry", "apple", "banana"};
  // The selection is an index into lines, counted from 0, so 2 is "banana".
  Values()[1030].selection = 2;
  Update();
  ASSERT_EQ(uitest::ShownLineCount(list), 3);
  EXPECT_EQ(uitest::ShownLine(list, 1), "apple");
  // Asking for a line past the end gives an empty text.
  EXPECT_EQ(uitest::ShownLine(list, 9), "");
  EXPECT_EQ(uitest::ShownSelection(list), 2);
  EXPECT_EQ(recorder.Count(DialogEventKind::SelChange, 1030), 0);

  const QRect first = list->visualItemRect(list->item(0));
  // The click goes to the viewport because that is the child of a Qt item view which receives the
  // mouse.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
  EXPECT_EQ(recorder.Count(DialogEventKind::SelChange, 1030), 1);
  EXPECT_EQ(recorder.values.back()[1030].selection, 0);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
  EXPECT_EQ(recorder.Count(DialogEventKind::DoubleClick, 1030), 1);

  // A line rewritten in place keeps the selection; fewer lines show what the values say.
  Values()[1030].lines[0] = "date";
  Update();
  EXPECT_EQ(uitest::ShownLine(list, 0), "date");
  EXPECT_EQ(uitest::ShownSelection(list), 0);
  // The list shrinks from three lines to two, and -1 in the values means that nothing is selected.
  Values()[1030].lines = {"c", "d"};
  Values()[1030].selection = -1;
  Update();
  EXPECT_EQ(uitest::ShownLineCount(list), 2);
  EXPECT_EQ(uitest::ShownSelection(list), -1);
  Values()[1030].selection = 1;
  Update();
  EXPECT_EQ(uitest::ShownSelection(list), 1);
  Values()[1030].lines.clear();
  Update();
  EXPECT_EQ(uitest::ShownLineCount(list), 0);
  // Still the one from the single click. The double click on the line already selected and the
  // program's changes of lines and selection added none.
  EXPECT_EQ(recorder.Count(DialogEventKind::SelChange, 1030), 1);
}

TEST_F(DialogBuilderTest, ComboBoxListAndEditField) {
  QComboBox* combo = Get<QComboBox>(1031);
  ControlValue& box = Values()[1031];
  box.lines = {"one", "two", "three"};
  // The field can be edited, so its text need not be one of the lines.
  box.text = "typed";
  Update();
  EXPECT_EQ(uitest::ShownLine(combo, 1), "two");
  EXPECT_EQ(uitest::ShownText(combo), "typed");
  box.selection = 2;
  box.text = "three";
  Update();
  EXPECT_EQ(uitest::ShownSelection(combo), 2);
  EXPECT_EQ(uitest::ShownText(combo), "three");
  EXPECT_EQ(recorder.Count(DialogEventKind::SelChange, 1031), 0);

  combo->lineEdit()->setFocus();
  // Puts the cursor after the last letter without selecting anything, so the typed x is appended
  // and gives "threex".
  combo->lineEdit()->end(false);
  QTest::keyClicks(combo->lineEdit(), "x");
  EXPECT_EQ(recorder.Count(DialogEventKind::EditChange, 1031), 1);
  EXPECT_EQ(recorder.values.back()[1031].text, "threex");
  // Setting the index from code does not count as a choice. Qt emits activated only for the user's
  // pick, so the test emits it by hand, and that one signal makes the one SelChange.
  combo->setCurrentIndex(0);  // the player's choice from the list
  emit combo->activated(0);
  EXPECT_EQ(recorder.Count(DialogEventKind::SelChange, 1031), 1);
  EXPECT_EQ(recorder.values.back()[1031].selection, 0);
  // Choosing a line also replaces the typed text, before the handler runs.
  EXPECT_EQ(recorder.values.back()[1031].text, "one");
}

TEST_F(DialogBuilderTest, TreeShowsItsItemsAndReportsThePlayersChoice) {
  auto* tree = dynamic_cast<qt::TreeViewControl*>(dialog->Control(1040));
  ASSERT_NE(tree, nullptr);
  ControlValue& view = Values()[1040];
  // Each item begins with its own id and its parent's id, so "a1" with id 3 belongs under item 1.
  view.items = {
      {1, 0, "a", 0, 1, true, false}, {2, 0, "b", 0, 1, true, false}, {3, 1, "a1", 0, 1, false, false}};
  view.items[0].expanded = true;
  view.selectedItem = 3;
  Update();
  ASSERT_NE(tree->Find(3), nullptr);
  EXPECT_EQ(tree->Find(3)->parent(), tree->Find(1));
  EXPECT_TRUE(tree->Find(1)->isExpanded());
  EXPECT_EQ(tree->Selection(), 3);
  // Opening and selecting items to match the values is the program's doing and raises neither
  // event.
  EXPECT_EQ(recorder.Count(DialogEventKind::SelChange, 1040), 0);
  EXPECT_EQ(recorder.Count(DialogEventKind::Expand, 1040), 0);

  // Items added later go under their parent; an emptied one loses its open button.
  view.items.push_back({4, 2, "b1", 0, 1, false, false});
  // items is indexed by position, not by id: items[2] is the item with id 3.
  view.items[2].expandable = false;
  Update();
  ASSERT_NE(tree->Find(4), nullptr);
  EXPECT_EQ(tree->Find(4)->parent(), tree->Find(2));
  EXPECT_EQ(tree->Find(3)->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicatorWhenChildless);

  // Done outside an update, a change of the current item counts as the player's choice.
  tree->setCurrentItem(tree->Find(2));
  EXPECT_EQ(recorder.Count(DialogEventKind::SelChange, 1040), 1);
  EXPECT_EQ(recorder.values.back()[1040].selectedItem, 2);
  tree->Find(2)->setExpanded(true);
  ASSERT_EQ(recorder.Count(DialogEventKind::Expand, 1040), 1);
  // For an Expand event, position carries the id of the item.
  EXPECT_EQ(recorder.events.back().position, 2);
  // The opened state is stored before the handler is called, as typed text is.
  EXPECT_TRUE(recorder.values.back()[1040].Item(2)->expanded);
}

TEST_F(DialogBuilderTest, ScrollBarReportsCodesAndMovesOnlyWhenTold) {
  auto* bar = Get<qt::ClassicScrollBar>(1024);
  // The widget keeps its old range until the Update below.
  Values()[1024].range.maximum = 20;
  Values()[1024].number = 5;
  Update();

  struct Case {
    QAbstractSlider::SliderAction action;
    int code;
  };
  const Case cases[] = {
      {QAbstractSlider::SliderSingleStepSub, kLineLeft}, {QAbstractSlider::SliderSingleStepAdd, kLineRight},
      {QAbstractSlider::SliderPageStepSub, kPageLeft},   {QAbstractSlider::SliderPageStepAdd, kPageRight},
      {QAbstractSlider::SliderToMinimum, kScrollLeft},   {QAbstractSlider::SliderToMaximum, kScrollRight},
  };
  for (const Case& c : cases) {
    // Cleared in each round, so that exactly one event per action can be checked.
    recorder.events.clear();
    bar->triggerAction(c.action);
    ASSERT_EQ(recorder.events.size(), 1u) << c.code;
    EXPECT_EQ(recorder.events[0].kind, DialogEventKind::Scroll);
    EXPECT_EQ(recorder.events[0].control, 1024);
    EXPECT_EQ(recorder.events[0].code, c.code);
    // Nobody changed the number: the bar did not move by itself.
    EXPECT_EQ(Values()[1024].number, 5);
    EXPECT_EQ(bar->value(), 5);
  }

  // Dragging the thumb: tracking reports, release reports the drop place, the handler decides.
  recorder.events.clear();
  // Pressing, moving and releasing the thumb from code. The move gives the tracking event and the
  // release the final one, both with position 12.
  bar->setSliderDown(true);
  bar->setSliderPosition(12);
  bar->setSliderDown(false);
  ASSERT_EQ(recorder.events.size(), 2u);
  EXPECT_EQ(recorder.events[0].code, kThumbTrack);
  EXPECT_EQ(recorder.events[0].position, 12);
  EXPECT_EQ(recorder.events[1].code, kThumbPosition);
  EXPECT_EQ(recorder.events[1].position, 12);
  // The handler only recorded the events, so the number is still 5 and the bar is set back to it.
  EXPECT_EQ(bar->value(), 5);
  EXPECT_EQ(bar->sliderPosition(), 5);  // the thumb went back

  // The bar shows 99 as 20, the end of its range. Lowering the maximum to 8 then pulls it down to
  // 8.
  Values()[1024].number = 99;  // shown within the range
  Update();
  EXPECT_EQ(bar->value(), 20);
  Values()[1024].range.maximum = 8;
  Update();
  EXPECT_EQ(bar->value(), 8);
}

TEST(DialogBuilderHandlerTest, HandlerThatSetsTheNumberMovesTheBar) {
  uitest::App();
  qt::QtPlatform platform;
  DialogHandle handle = 0;
  handle = platform.CreateModelessDialog(kTestDialog, [&](DialogHandle h, const DialogEvent& e) {
    ControlValue& bar = platform.Values(h)[1024];
    if (e.kind == DialogEventKind::Init) bar.range.maximum = 10;
    // The new number is worked out from the bar's present values and the event. No update is
    // requested here; the bar follows once the handler has returned.
    if (e.kind == DialogEventKind::Scroll) bar.number = ScrolledNumber(bar, e);
  });
  auto* bar = qobject_cast<qt::ClassicScrollBar*>(platform.Dialogs().Find(handle)->Control(1024));
  EXPECT_EQ(bar->maximum(), 10);
  // Two steps take the number from 0 to 1 and then to 2, so each step starts from the result of
  // the one before.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(bar->value(), 2);
  bar->setSliderDown(true);
  bar->setSliderPosition(7);
  bar->setSliderDown(false);
  // The drop place stays this time, because the handler stored it as the number.
  EXPECT_EQ(bar->value(), 7);
  EXPECT_EQ(platform.Values(handle)[1024].number, 7);
}

TEST(DialogBuilderHandlerTest, ModalDialogRunsUntilEndDialogAndReturnsItsCode) {
  uitest::App();
  qt::QtPlatform platform;
  std::vector<DialogEventKind> seen;
  const int code = platform.RunModalDialog(kTestDialog, [&](DialogHandle h, const DialogEvent& e) {
    seen.push_back(e.kind);
    if (e.kind == DialogEventKind::Init) {
      platform.Values(h)[1020].text = "name";
      // The user presses OK once the loop runs.
      QTimer::singleShot(0, [&platform, h] {
        auto* ok = qobject_cast<QPushButton*>(platform.Dialogs().Find(h)->Control(1));
        QTest::mouseClick(ok, Qt::LeftButton);
      });
    }
    if (e.kind == DialogEventKind::Command && e.control == 1) {
      // Ends the loop with 7 as its result but leaves the dialog in place, so the handler can go
      // on using it until it returns.
      platform.EndDialog(h, 7);
      // Still readable until the loop returns, like a dialog being ended.
      EXPECT_EQ(uitest::ShownText(platform.Dialogs().Find(h)->Control(1020)), "name");
    }
  });
  EXPECT_EQ(code, 7);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), DialogEventKind::Init);

  // Ended already while it was being built: no loop runs at all.
  EXPECT_EQ(platform.RunModalDialog(kTestDialog,
                                    [&](DialogHandle h, const DialogEvent& e) {
                                      // Nobody presses a button here, so a loop started in spite
                                      // of EndDialog would never finish. The code 3 still reaches
                                      // the caller.
                                      if (e.kind == DialogEventKind::Init) platform.EndDialog(h, 3);
                                    }),
            3);
}

TEST(DialogBuilderHandlerTest, ModalEscapeIsCancelAndAModelessDialogMayDestroyItselfInItsHandler) {
  uitest::App();
  qt::QtPlatform platform;
  // Escape in a modal dialog arrives as a Command from control 2, the cancel button, and the
  // handler returns that id. The modeless dialog above ignores the key.
  const int code = platform.RunModalDialog(kTestDialog, [&](DialogHandle h, const DialogEvent& e) {
    if (e.kind == DialogEventKind::Init)
      QTimer::singleShot(0, [&platform, h] { QTest::keyClick(platform.Dialogs().Find(h), Qt::Key_Escape); });
    if (e.kind == DialogEventKind::Command) platform.EndDialog(h, e.control);
  });
  EXPECT_EQ(code, 2);

  DialogHandle modeless =
      platform.CreateModelessDialog(kTestDialog, [&](DialogHandle h, const DialogEvent& e) {
        if (e.kind == DialogEventKind::Command && e.control == 1) {
          platform.ShowDialog(h, false);
          // The clicked button is still in the middle of its signal at this point, so its widget
          // must not be deleted until the call has unwound.
          platform.DestroyDialog(h);
        }
      });
  platform.ShowDialog(modeless, true);
  QTest::mouseClick(qobject_cast<QPushButton*>(platform.Dialogs().Find(modeless)->Control(1)),
                    Qt::LeftButton);
  // The handle is forgotten at once, even if the widget itself is deleted later.
  EXPECT_EQ(platform.Dialogs().Find(modeless), nullptr);
  EXPECT_FALSE(platform.IsDialogVisible(modeless));
  // Carries out deletions that were put off with deleteLater; no event loop is running here to do
  // it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Every operation on a gone dialog is a no-op.
  platform.Values(modeless)[1020].text = "x";
  platform.UpdateDialog(modeless);
  EXPECT_TRUE(platform.Values(modeless).controls.empty());
  EXPECT_EQ(platform.DialogRect(modeless).Width(), 0);
}

TEST(DialogBuilderHandlerTest, DialogRectIsTheOuterRectangleAndMoveSetsIt) {
  uitest::App();
  qt::QtPlatform platform;
  const DialogHandle h = platform.CreateModelessDialog(kTestDialog, [](DialogHandle, const DialogEvent&) {});
  // Moves the dialog while it is still hidden; the position is that of the outer corner, frame
  // included.
  platform.MoveDialog(h, 40, 30);
  const Rect before = platform.DialogRect(h);
  EXPECT_EQ(before.left, 40);
  EXPECT_EQ(before.top, 30);
  // Greater or equal, because the window system may add a frame or none at all.
  EXPECT_GE(before.Width(), platform.Dialogs().Find(h)->width());
  platform.ShowDialog(h, true);
  EXPECT_TRUE(platform.IsDialogVisible(h));
  const Rect shown = platform.DialogRect(h);
  // Qt's geometry() leaves the window frame out, so it must lie inside the outer rectangle.
  const QRect inner = platform.Dialogs().Find(h)->geometry();
  EXPECT_LE(shown.left, inner.left());
  EXPECT_LE(shown.top, inner.top());
  // Compared with left plus width, because QRect::right() is one pixel less than the edge that
  // Rect uses.
  EXPECT_GE(shown.right, inner.left() + inner.width());
  EXPECT_GE(shown.bottom, inner.top() + inner.height());
}

TEST(TabStopTest, StopsInPixelsAndTheirRepeat) {
  uitest::App();
  // 64 is the distance between stops when none are set.
  qt::TabStopDelegate delegate(nullptr, 64);
  struct Case {
    std::vector<int> stops;
    int x;
    int next;
  };
  // The next stop lies strictly beyond x, so from 30 it is 100. After the last stop its distance
  // from the one before repeats: 101 goes to 100 + 70 = 170, and a single stop at 40 repeats each
  // 40 pixels, so 41 goes to 80.
  const Case cases[] = {
      {{}, 0, 64},         {{}, 70, 128},        {{40}, 0, 40},         {{40}, 41, 80},
      {{30, 100}, 10, 30}, {{30, 100}, 30, 100}, {{30, 100}, 101, 170},
  };
  for (const Case& c : cases) {
    // Replaces the stops of the case before, since the delegate is shared by the whole table.
    delegate.SetStops(c.stops);
    EXPECT_EQ(delegate.NextStop(c.x), c.next) << c.x;
  }
}

}  // namespace
}  // namespace kotari
