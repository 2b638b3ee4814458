#include "qt/dialog_caption.h"

#include <QGuiApplication>
#include <QLayout>
#include <QWidget>
#include <QWindow>

#include "qt/main_window.h"
#include "qt/window_caption.h"

namespace kotari::qt {

bool GiveOwnCaption(QWidget* dialog, bool closeBox) {
  if (MainWindow::WindowSystemPlaces()) return false;
  // Frameless, the toolkit draws no frame and so offers no maximise box; the dialog flag
  // keeps the window a transient child of its owner.
  const Qt::WindowModality modality = dialog->windowModality();
  dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  dialog->setWindowModality(modality);
  const int height = WindowCaption::Height();
  if (dialog->layout()) {
    QMargins margins = dialog->contentsMargins();
    margins.setTop(margins.top() + height);
    dialog->setContentsMargins(margins);
  } else {
    for (QWidget* child : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (!child->isWindow()) child->move(child->pos() + QPoint(0, height));
    if (dialog->minimumSize() == dialog->maximumSize())
      dialog->setFixedSize(dialog->size() + QSize(0, height));
  }
  auto* caption = new WindowCaption(dialog, false, closeBox);
  caption->setFont(QGuiApplication::font());
  caption->raise();

  // Nothing the game shows asks to maximise a dialog, but the toolkit still lets one ask, and
  // the compositor would then end the connection: the asked-for state is dropped, and the
  // dialog shown afresh before the request reaches the compositor, so the compositor forgets
  // it with the surface it was made for.
  dialog->winId();
  QObject::connect(
      dialog->windowHandle(), &QWindow::windowStateChanged, dialog,
      [dialog](Qt::WindowState state) {
        if (state != Qt::WindowMaximized && state != Qt::WindowFullScreen) return;
        dialog->windowHandle()->setWindowStates(Qt::WindowNoState);
        if (dialog->isVisible()) {
          dialog->hide();
          dialog->show();
        }
        // The widget's own record of the state, asked for through it, follows afterwards.
        QMetaObject::invokeMethod(
            dialog,
            [dialog] {
              dialog->setWindowState(dialog->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
            },
            Qt::QueuedConnection);
      },
      Qt::DirectConnection);
  return true;
}

}  // namespace kotari::qt
