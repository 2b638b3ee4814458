#pragma once
// The dialogs built from templates, addressed by handle: modal ones run a nested event
// loop until EndDialog, modeless ones live until DestroyDialog.

#include <QPointer>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "desktop/platform.h"
#include "qt/template_dialog.h"
#include "qt/window_frame.h"

class QEventLoop;

namespace kotari::qt {

class DialogHost {
 public:
  DialogHost(WindowFrame& frame, QWidget* owner) : frame_(frame), owner_(owner) {}
  ~DialogHost();

  DialogHandle CreateModeless(const DialogTemplate& dialog, DialogHandler handler);
  int RunModal(const DialogTemplate& dialog, DialogHandler handler);
  void End(DialogHandle handle, int code);
  void Destroy(DialogHandle handle);
  void Show(DialogHandle handle, bool visible);
  bool IsVisible(DialogHandle handle);
  Rect OuterRect(DialogHandle handle);
  void Move(DialogHandle handle, int x, int y);

  // The dialog of a handle, or null (unknown, destroyed or ended).
  TemplateDialog* Find(DialogHandle handle) const;
  // The newest live dialog built from template `templateId`, or 0.
  DialogHandle FindByTemplate(int templateId) const;

 private:
  struct Record {
    QPointer<TemplateDialog> dialog;
    std::shared_ptr<DialogHandler> handler;
    bool modal = false;
    bool ended = false;
    int code = 0;
    QEventLoop* loop = nullptr;
  };
  DialogHandle Build(const DialogTemplate& dialog, DialogHandler handler, bool modal);

  WindowFrame& frame_;
  QWidget* owner_;
  std::map<DialogHandle, Record> records_;
  DialogHandle next_ = 1;
};

}  // namespace kotari::qt
