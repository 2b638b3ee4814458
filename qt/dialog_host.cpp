/*
 * Runs dialogs built from templates and refers to them by handle. Build makes the widget and its
 * record; the handler then gets an Init event and the controls are published before the host shows
 * anything. A modeless dialog keeps its record until Destroy, while a modal one blocks in
 * RunModal's own event loop until End stores a code and stops that loop. Handlers may end or
 * destroy their dialog while running, so records are looked up again afterwards.
 */
#include "qt/dialog_host.h"

#include <QEventLoop>

namespace kotari::qt {

DialogHost::~DialogHost() {
  for (auto& [handle, record] : records_) delete record.dialog.data();
}

DialogHandle DialogHost::Build(const DialogTemplate& dialog, DialogHandler handler, bool modal) {
  const DialogHandle handle = next_++;
  auto* built = new TemplateDialog(dialog, owner_, modal);
  Record& record = records_[handle];
  record.dialog = built;
  record.handler = std::make_shared<DialogHandler>(std::move(handler));
  record.modal = modal;
  // The record owns the handler and the sink only watches it: once Destroy erases the record, a
  // dialog still waiting for deleteLater reports nothing more.
  std::weak_ptr<DialogHandler> weak = record.handler;
  built->SetSink([handle, weak](const DialogEvent& event) {
    // The handler may destroy its own dialog while it runs; it lives until it returns.
    if (std::shared_ptr<DialogHandler> h = weak.lock())
      if (*h) (*h)(handle, event);
  });
  return handle;
}

DialogHandle DialogHost::CreateModeless(const DialogTemplate& dialog, DialogHandler handler) {
  const DialogHandle handle = Build(dialog, std::move(handler), false);
  // Created hidden: the handler fills the controls, the program shows it when it wants.
  auto keep = records_[handle].handler;
  if (*keep) (*keep)(handle, DialogEvent{DialogEventKind::Init, 0, 0, 0});
  // Init may already have destroyed the dialog. The handle returned is then unknown to the host,
  // and calls with it do nothing.
  if (TemplateDialog* d = Find(handle)) d->Publish();
  return handle;
}

int DialogHost::RunModal(const DialogTemplate& dialog, DialogHandler handler) {
  const DialogHandle handle = Build(dialog, std::move(handler), true);
  auto keep = records_[handle].handler;
  if (*keep) (*keep)(handle, DialogEvent{DialogEventKind::Init, 0, 0, 0});
  if (TemplateDialog* d = Find(handle)) d->Publish();
  auto it = records_.find(handle);
  if (it == records_.end()) return 0;
  // If Init already called End, the dialog is never shown and no loop starts, but its code is
  // still returned below.
  if (!it->second.ended && it->second.dialog) {
    QEventLoop loop;
    it->second.loop = &loop;
    it->second.dialog->show();
    it->second.dialog->raise();
    it->second.dialog->activateWindow();
    loop.exec(QEventLoop::DialogExec);
    it = records_.find(handle);
    if (it == records_.end()) return 0;
    // The loop is a local of this block, so the record must not keep its address.
    it->second.loop = nullptr;
  }
  const int code = it->second.code;
  if (it->second.dialog) {
    it->second.dialog->hide();
    it->second.dialog->deleteLater();
  }
  records_.erase(it);
  return code;
}

void DialogHost::End(DialogHandle handle, int code) {
  auto it = records_.find(handle);
  // The first End wins: after End(handle, 1), a Destroy that passes 0 through here changes nothing
  // and RunModal returns 1.
  if (it == records_.end() || it->second.ended) return;
  Record& record = it->second;
  record.ended = true;
  record.code = code;
  if (record.dialog) record.dialog->hide();
  if (record.loop) record.loop->exit(code);
}

void DialogHost::Destroy(DialogHandle handle) {
  auto it = records_.find(handle);
  if (it == records_.end()) return;
  if (it->second.modal) {
    End(handle, 0);  // the modal loop cleans up after itself
    return;
  }
  if (it->second.dialog) {
    it->second.dialog->hide();
    it->second.dialog->deleteLater();  // we may be inside one of its signals
  }
  records_.erase(it);
}

TemplateDialog* DialogHost::Find(DialogHandle handle) const {
  // An ended modal dialog still answers until its loop returns, as its handler may read it.
  auto it = records_.find(handle);
  return it == records_.end() ? nullptr : it->second.dialog.data();
}

DialogHandle DialogHost::FindByTemplate(int templateId) const {
  // Searches from the highest handle down, so of two open dialogs from one template the newer is
  // found.
  for (auto it = records_.rbegin(); it != records_.rend(); ++it)
    if (!it->second.ended && it->second.dialog && it->second.dialog->TemplateId() == templateId)
      return it->first;
  return 0;
}

void DialogHost::Show(DialogHandle handle, bool visible) {
  if (TemplateDialog* d = Find(handle)) {
    if (visible) {
      d->show();
      d->raise();
    } else {
      d->hide();
    }
  }
}

bool DialogHost::IsVisible(DialogHandle handle) {
  TemplateDialog* d = Find(handle);
  return d && d->isVisible();
}

Rect DialogHost::OuterRect(DialogHandle handle) {
  TemplateDialog* d = Find(handle);
  if (!d) return {};
  const QRect r = frame_.OuterRect(d);
  // Right and bottom lie one past the last pixel: left 10 and width 200 give 210, where
  // QRect::right() would say 209.
  return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void DialogHost::Move(DialogHandle handle, int x, int y) {
  if (TemplateDialog* d = Find(handle)) d->move(x, y);
}

}  // namespace kotari::qt
