// Message boxes owned by the main window: caption, text, buttons and the answer.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/main_window.h"
#include "platform/qt/qt_platform.h"
#include "ui_support.h"

namespace kotari {
namespace {

struct Seen {
  QString caption, text;
  int buttons = 0;
  QWidget* owner = nullptr;
};

// Once the box is up, records it and presses the button with `role`.
void AnswerNextBox(QMessageBox::StandardButton which, Seen& seen) {
  QTimer::singleShot(0, [which, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.buttons = static_cast<int>(box->buttons().size());
    seen.owner = box->parentWidget();
    box->button(which)->click();
  });
}

TEST(MessageBoxTest, AnswersComeBackWithCaptionAndOwner) {
  uitest::App();
  qt::QtPlatform platform;
  struct Case {
    MessageBoxKind kind;
    QMessageBox::StandardButton press;
    MessageBoxAnswer answer;
    int buttons;
  };
  const Case cases[] = {
      {MessageBoxKind::Ok, QMessageBox::Ok, MessageBoxAnswer::Ok, 1},
      {MessageBoxKind::YesNo, QMessageBox::Yes, MessageBoxAnswer::Yes, 2},
      {MessageBoxKind::YesNo, QMessageBox::No, MessageBoxAnswer::No, 2},
  };
  for (const Case& c : cases) {
    Seen seen;
    AnswerNextBox(c.press, seen);
    EXPECT_EQ(platform.ShowMessageBox("同じ面をもう一度しますか？", "Kotari32", c.kind), c.answer);
    EXPECT_EQ(seen.caption, QStringLiteral("Kotari32"));
    EXPECT_EQ(seen.text, QStringLiteral("同じ面をもう一度しますか？"));
    EXPECT_EQ(seen.buttons, c.buttons);
    EXPECT_EQ(seen.owner, platform.Window());
  }
}

TEST(MessageBoxTest, ClosingAYesNoBoxIsNo) {
  uitest::App();
  qt::QtPlatform platform;
  QTimer::singleShot(0, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  EXPECT_EQ(platform.ShowMessageBox("?", "Kotari32-Error", MessageBoxKind::YesNo), MessageBoxAnswer::No);
}

}  // namespace
}  // namespace kotari
