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
#include "ui_support.h"

namespace kotari {
namespace {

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
constexpr DialogTemplate kTestDialog{900, "Test-Dialog", "ＭＳ Ｐゴシック", 9, 160, 100, kControls};

struct Recorder {
  std::vector<DialogEvent> events;
  DialogHandler Handler() {
    return [this](DialogHandle, const DialogEvent& e) { events.push_back(e); };
  }
  int Count(DialogEventKind kind, int control) const {
    int n = 0;
    for (const DialogEvent& e : events) n += e.kind == kind && e.control == control;
    return n;
  }
};

class DialogBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::App();
    platform = std::make_unique<qt::QtPlatform>();
    handle = platform->CreateModelessDialog(kTestDialog, recorder.Handler());
    dialog = platform->Dialogs().Find(handle);
    ASSERT_NE(dialog, nullptr);
    platform->ShowDialog(handle, true);
  }
  template <typename T>
  T* Get(int id) {
    return qobject_cast<T*>(dialog->Control(id));
  }

  Recorder recorder;
  std::unique_ptr<qt::QtPlatform> platform;
  DialogHandle handle = 0;
  qt::TemplateDialog* dialog = nullptr;
};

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
    if (def.id == -1 || def.kind == ControlKind::ComboBox) continue;
    SCOPED_TRACE(def.id);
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
  for (QLabel* label : dialog->findChildren<QLabel*>())
    if (!label->pixmap().isNull()) {
      iconFound = true;
      EXPECT_EQ(label->size(), QSize(32, 32));
    }
  EXPECT_TRUE(iconFound);
}

TEST_F(DialogBuilderTest, ButtonsCloseBoxAndEscapeReachTheHandler) {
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

TEST_F(DialogBuilderTest, EditsReportTypingButNotTheProgramsOwnText) {
  QLineEdit* edit = Get<QLineEdit>(1020);
  platform->SetControlText(handle, 1020, "set by program");
  EXPECT_EQ(recorder.Count(DialogEventKind::EditChange, 1020), 0);
  EXPECT_EQ(platform->GetControlText(handle, 1020), "set by program");

  edit->clear();
  edit->setFocus();
  QTest::keyClicks(edit, "AbC");
  EXPECT_EQ(recorder.Count(DialogEventKind::EditChange, 1020), 3);
  EXPECT_EQ(platform->GetControlText(handle, 1020), "abc");  // a lower-case field

  platform->SetControlText(handle, 1021, "日本語のテキスト");
  EXPECT_EQ(platform->GetControlText(handle, 1021), "日本語のテキスト");
  // Unknown controls are ignored, not crashed on.
  platform->SetControlText(handle, 4242, "x");
  EXPECT_EQ(platform->GetControlText(handle, 4242), "");
}

TEST_F(DialogBuilderTest, ListBoxKeepsSortOrderAndReportsOnlyUserSelection) {
  for (const char* text : {"cherry", "apple", "banana"}) platform->ListAdd(handle, 1030, text);
  EXPECT_EQ(platform->ListAdd(handle, 1030, "aardvark"), 0);  // the index where it landed
  ASSERT_EQ(platform->ListCount(handle, 1030), 4);
  EXPECT_EQ(platform->ListText(handle, 1030, 1), "apple");
  EXPECT_EQ(platform->ListText(handle, 1030, 3), "cherry");
  EXPECT_EQ(platform->ListText(handle, 1030, 9), "");

  platform->ListSelect(handle, 1030, 2);
  EXPECT_EQ(platform->ListSelection(handle, 1030), 2);
  EXPECT_EQ(recorder.Count(DialogEventKind::SelChange, 1030), 0);

  QListWidget* list = Get<QListWidget>(1030);
  const QRect first = list->visualItemRect(list->item(0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
  EXPECT_EQ(recorder.Count(DialogEventKind::SelChange, 1030), 1);
  EXPECT_EQ(platform->ListSelection(handle, 1030), 0);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
  EXPECT_EQ(recorder.Count(DialogEventKind::DoubleClick, 1030), 1);

  platform->ListDelete(handle, 1030, 0);
  platform->ListDelete(handle, 1030, 99);
  EXPECT_EQ(platform->ListCount(handle, 1030), 3);
  platform->ListSelect(handle, 1030, -1);
  EXPECT_EQ(platform->ListSelection(handle, 1030), -1);
  platform->ListReset(handle, 1030);
  EXPECT_EQ(platform->ListCount(handle, 1030), 0);

  // Letter case does not count, in whatever order the lines come; equal lines keep theirs.
  for (const char* text : {"Zed.wav", "b.WAV", "apple.wav", "B.wav", "Apple.wav"})
    platform->ListAdd(handle, 1030, text);
  std::vector<std::string> shown;
  for (int i = 0; i < platform->ListCount(handle, 1030); ++i)
    shown.push_back(platform->ListText(handle, 1030, i));
  EXPECT_EQ(shown, (std::vector<std::string>{"Apple.wav", "apple.wav", "B.wav", "b.WAV", "Zed.wav"}));
}

// A second press of a delete button must not take a line nobody chose: deleting the selected
// line leaves none selected, deleting another keeps the selection on its line.
TEST_F(DialogBuilderTest, DeletingTheSelectedLineLeavesNoneSelected) {
  for (const char* text : {"a", "b", "c", "d"}) platform->ListAdd(handle, 1030, text);
  platform->ListSelect(handle, 1030, 1);
  platform->ListDelete(handle, 1030, 1);
  EXPECT_EQ(platform->ListSelection(handle, 1030), -1);
  EXPECT_EQ(platform->ListCount(handle, 1030), 3);

  platform->ListSelect(handle, 1030, 2);  // "d"
  platform->ListDelete(handle, 1030, 0);
  ASSERT_EQ(platform->ListSelection(handle, 1030), 1);
  EXPECT_EQ(platform->ListText(handle, 1030, 1), "d");
  EXPECT_EQ(recorder.Count(DialogEventKind::SelChange, 1030), 0);
}

TEST_F(DialogBuilderTest, ComboBoxListAndEditField) {
  platform->ListAdd(handle, 1031, "one");
  platform->ListAdd(handle, 1031, "three");
  platform->ListInsert(handle, 1031, 1, "two");
  EXPECT_EQ(platform->ListText(handle, 1031, 1), "two");
  platform->SetControlText(handle, 1031, "typed");
  EXPECT_EQ(platform->GetControlText(handle, 1031), "typed");
  platform->ListSelect(handle, 1031, 2);
  EXPECT_EQ(platform->GetControlText(handle, 1031), "three");
  EXPECT_EQ(recorder.Count(DialogEventKind::SelChange, 1031), 0);
  Get<QComboBox>(1031)->lineEdit()->setFocus();
  QTest::keyClicks(Get<QComboBox>(1031)->lineEdit(), "x");
  EXPECT_EQ(recorder.Count(DialogEventKind::EditChange, 1031), 1);
  emit Get<QComboBox>(1031)->activated(0);
  EXPECT_EQ(recorder.Count(DialogEventKind::SelChange, 1031), 1);
}

TEST_F(DialogBuilderTest, ScrollBarReportsCodesAndMovesOnlyWhenTold) {
  auto* bar = Get<qt::ClassicScrollBar>(1024);
  platform->SetScrollRange(handle, 1024, 0, 20);
  platform->SetScrollPos(handle, 1024, 5);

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
    recorder.events.clear();
    bar->triggerAction(c.action);
    ASSERT_EQ(recorder.events.size(), 1u) << c.code;
    EXPECT_EQ(recorder.events[0].kind, DialogEventKind::Scroll);
    EXPECT_EQ(recorder.events[0].control, 1024);
    EXPECT_EQ(recorder.events[0].code, c.code);
    // Nobody set a position: the bar did not move by itself.
    EXPECT_EQ(platform->GetScrollPos(handle, 1024), 5);
    EXPECT_EQ(bar->value(), 5);
  }

  // Dragging the thumb: tracking reports, release reports the drop place, the handler decides.
  recorder.events.clear();
  bar->setSliderDown(true);
  bar->setSliderPosition(12);
  bar->setSliderDown(false);
  ASSERT_EQ(recorder.events.size(), 2u);
  EXPECT_EQ(recorder.events[0].code, kThumbTrack);
  EXPECT_EQ(recorder.events[0].position, 12);
  EXPECT_EQ(recorder.events[1].code, kThumbPosition);
  EXPECT_EQ(recorder.events[1].position, 12);
  EXPECT_EQ(platform->GetScrollPos(handle, 1024), 5);
  EXPECT_EQ(bar->sliderPosition(), 5);  // the thumb went back

  platform->SetScrollPos(handle, 1024, 99);  // kept within the range
  EXPECT_EQ(platform->GetScrollPos(handle, 1024), 20);
  platform->SetScrollRange(handle, 1024, 0, 8);
  EXPECT_EQ(platform->GetScrollPos(handle, 1024), 8);
}

TEST(DialogBuilderHandlerTest, HandlerThatSetsThePositionMovesTheBar) {
  uitest::App();
  qt::QtPlatform platform;
  DialogHandle handle = 0;
  handle = platform.CreateModelessDialog(kTestDialog, [&](DialogHandle h, const DialogEvent& e) {
    if (e.kind == DialogEventKind::Init) platform.SetScrollRange(h, 1024, 0, 10);
    if (e.kind != DialogEventKind::Scroll) return;
    const int now = platform.GetScrollPos(h, 1024);
    if (e.code == kLineRight) platform.SetScrollPos(h, 1024, now + 1);
    if (e.code == kThumbPosition) platform.SetScrollPos(h, 1024, e.position);
  });
  auto* bar = qobject_cast<qt::ClassicScrollBar*>(platform.Dialogs().Find(handle)->Control(1024));
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(bar->value(), 2);
  bar->setSliderDown(true);
  bar->setSliderPosition(7);
  bar->setSliderDown(false);
  EXPECT_EQ(bar->value(), 7);
  EXPECT_EQ(platform.GetScrollPos(handle, 1024), 7);
}

TEST(DialogBuilderHandlerTest, ModalDialogRunsUntilEndDialogAndReturnsItsCode) {
  uitest::App();
  qt::QtPlatform platform;
  std::vector<DialogEventKind> seen;
  const int code = platform.RunModalDialog(kTestDialog, [&](DialogHandle h, const DialogEvent& e) {
    seen.push_back(e.kind);
    if (e.kind == DialogEventKind::Init) {
      platform.SetControlText(h, 1020, "name");
      // The user presses OK once the loop runs.
      QTimer::singleShot(0, [&platform, h] {
        auto* ok = qobject_cast<QPushButton*>(platform.Dialogs().Find(h)->Control(1));
        QTest::mouseClick(ok, Qt::LeftButton);
      });
    }
    if (e.kind == DialogEventKind::Command && e.control == 1) {
      platform.EndDialog(h, 7);
      // Still readable until the loop returns, like a dialog being ended.
      EXPECT_EQ(platform.GetControlText(h, 1020), "name");
    }
  });
  EXPECT_EQ(code, 7);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), DialogEventKind::Init);

  // Ended already while it was being built: no loop runs at all.
  EXPECT_EQ(platform.RunModalDialog(kTestDialog,
                                    [&](DialogHandle h, const DialogEvent& e) {
                                      if (e.kind == DialogEventKind::Init) platform.EndDialog(h, 3);
                                    }),
            3);
}

TEST(DialogBuilderHandlerTest, ModalEscapeIsCancelAndAModelessDialogMayDestroyItselfInItsHandler) {
  uitest::App();
  qt::QtPlatform platform;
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
          platform.DestroyDialog(h);
        }
      });
  platform.ShowDialog(modeless, true);
  QTest::mouseClick(qobject_cast<QPushButton*>(platform.Dialogs().Find(modeless)->Control(1)),
                    Qt::LeftButton);
  EXPECT_EQ(platform.Dialogs().Find(modeless), nullptr);
  EXPECT_FALSE(platform.IsDialogVisible(modeless));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Every operation on a gone dialog is a no-op.
  platform.SetControlText(modeless, 1020, "x");
  EXPECT_EQ(platform.ListCount(modeless, 1030), 0);
  EXPECT_EQ(platform.DialogRect(modeless).Width(), 0);
}

TEST(DialogBuilderHandlerTest, DialogRectIsTheOuterRectangleAndMoveSetsIt) {
  uitest::App();
  qt::QtPlatform platform;
  const DialogHandle h = platform.CreateModelessDialog(kTestDialog, [](DialogHandle, const DialogEvent&) {});
  platform.MoveDialog(h, 40, 30);
  const Rect before = platform.DialogRect(h);
  EXPECT_EQ(before.left, 40);
  EXPECT_EQ(before.top, 30);
  EXPECT_GE(before.Width(), platform.Dialogs().Find(h)->width());
  platform.ShowDialog(h, true);
  EXPECT_TRUE(platform.IsDialogVisible(h));
  const Rect shown = platform.DialogRect(h);
  const QRect inner = platform.Dialogs().Find(h)->geometry();
  EXPECT_LE(shown.left, inner.left());
  EXPECT_LE(shown.top, inner.top());
  EXPECT_GE(shown.right, inner.left() + inner.width());
  EXPECT_GE(shown.bottom, inner.top() + inner.height());
}

TEST(TabStopTest, StopsInPixelsAndTheirRepeat) {
  uitest::App();
  qt::TabStopDelegate delegate(nullptr, 64);
  struct Case {
    std::vector<int> stops;
    int x;
    int next;
  };
  const Case cases[] = {
      {{}, 0, 64},         {{}, 70, 128},        {{40}, 0, 40},         {{40}, 41, 80},
      {{30, 100}, 10, 30}, {{30, 100}, 30, 100}, {{30, 100}, 101, 170},
  };
  for (const Case& c : cases) {
    delegate.SetStops(c.stops);
    EXPECT_EQ(delegate.NextStop(c.x), c.next) << c.x;
  }
}

}  // namespace
}  // namespace kotari
