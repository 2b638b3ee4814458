#include "qt/message_boxes.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "qt/dialog_caption.h"
#include "qt/translation.h"
#include "qt/window_hints.h"

namespace kotari::qt {
namespace {

// A Yes/No question has only those two answers: Escape and the window's close box do
// nothing there, and only a button ends it.
class QuestionBox : public QMessageBox {
 public:
  explicit QuestionBox(QWidget* owner) : QMessageBox(owner) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Cancel)) {
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (!clickedButton()) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }
  void reject() override {}
};

// Shown and waited for until it ends: a box the dialog frame hides and shows again (see
// dialog_caption.h) is still running, which exec() would end.
void RunUntilDone(QMessageBox& box) {
  QEventLoop loop;
  QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
  box.show();
  loop.exec(QEventLoop::DialogExec);
}

}  // namespace

MessageBoxAnswer RunMessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                               MessageBoxKind kind) {
  const bool question = kind == MessageBoxKind::YesNo;
  std::unique_ptr<QMessageBox> made =
      question ? std::make_unique<QuestionBox>(owner) : std::make_unique<QMessageBox>(owner);
  QMessageBox& box = *made;
  box.setObjectName(QStringLiteral("KotariMessageBox"));
  box.setWindowTitle(Shown(caption));
  box.setText(Shown(text));
  box.setTextFormat(Qt::PlainText);
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowModality(Qt::ApplicationModal);
  // A message box is never maximised; a question has no close box either.
  AskForFixedFrame(&box, false, !question);
  GiveOwnCaption(&box, !question);
  if (question) {
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    box.addButton(QMessageBox::No);
    box.setDefaultButton(yes);
    RunUntilDone(box);
    return box.clickedButton() == yes ? MessageBoxAnswer::Yes : MessageBoxAnswer::No;
  }
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  RunUntilDone(box);
  return MessageBoxAnswer::Ok;
}

}  // namespace kotari::qt
