// Message boxes owned by the main window: caption, text, buttons and the answer.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "qt/main_window.h"
#include "qt/qt_platform.h"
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

TEST(MessageBoxTest, EscapeAndTheCloseBoxDoNothingOnAQuestion) {
  // "同じ面でやり直しますか？" has two answers; Escape, the close box and a close request are
  // none of them, and the board is kept until one is chosen.
  uitest::App();
  qt::QtPlatform platform;
  for (const QMessageBox::StandardButton press : {QMessageBox::Yes, QMessageBox::No}) {
    bool stillUp = false;
    Qt::WindowFlags flags;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      flags = box->windowFlags();
      QTest::keyClick(box, Qt::Key_Escape);
      box->close();
      QCoreApplication::processEvents();
      stillUp = box->isVisible() && QApplication::activeModalWidget() == box;
      box->button(press)->click();
    });
    const MessageBoxAnswer answer =
        platform.ShowMessageBox("同じ面でやり直しますか？", "Kotari32", MessageBoxKind::YesNo);
    EXPECT_EQ(answer, press == QMessageBox::Yes ? MessageBoxAnswer::Yes : MessageBoxAnswer::No);
    EXPECT_TRUE(stillUp);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  }
}

TEST(MessageBoxTest, NoWindowOffersAMaximiseBox) {
  uitest::App();
  qt::QtPlatform platform;
  EXPECT_FALSE(platform.Window()->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(platform.Window()->windowFlags() & Qt::WindowMinimizeButtonHint);
  // A notice keeps its close box, which answers OK, as Escape does.
  Qt::WindowFlags flags;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    flags = box->windowFlags();
    QTest::keyClick(box, Qt::Key_Escape);
  });
  EXPECT_EQ(platform.ShowMessageBox("!", "Kotari32-Error", MessageBoxKind::Ok), MessageBoxAnswer::Ok);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

}  // namespace
}  // namespace kotari
