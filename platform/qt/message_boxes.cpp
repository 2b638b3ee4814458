/*
 * Builds a message box on the stack, blocks in a nested event loop until it is answered, and turns
 * the clicked button into a MessageBoxAnswer.
 */
#include "platform/qt/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace kotari::qt {

MessageBoxAnswer RunMessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                               MessageBoxKind kind) {
  QMessageBox box(owner);
  box.setObjectName(QStringLiteral("KotariMessageBox"));
  box.setWindowTitle(QString::fromStdString(caption));
  box.setText(QString::fromStdString(text));
  // Without this Qt guesses the format, and a text holding "<b>" could be shown as bold instead of
  // literally.
  box.setTextFormat(Qt::PlainText);
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowModality(Qt::ApplicationModal);
  if (kind == MessageBoxKind::YesNo) {
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    QPushButton* no = box.addButton(QMessageBox::No);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);  // closing the box is a No
    box.exec();
    // Anything but a click on Yes counts as No.
    return box.clickedButton() == yes ? MessageBoxAnswer::Yes : MessageBoxAnswer::No;
  }
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
  return MessageBoxAnswer::Ok;
}

}  // namespace kotari::qt
