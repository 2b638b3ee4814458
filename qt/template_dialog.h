#pragma once
// Any dialog template built into a real dialog: controls at their pixel places (from
// dialog units), addressed by id, and every user action reported as a DialogEvent.

#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "desktop/platform.h"
#include "qt/dialog_units.h"
#include "resources/dialog_template.h"

class QListWidget;
class QComboBox;

namespace kotari::qt {

class ClassicScrollBar;
class TabStopDelegate;

class TemplateDialog : public QDialog {
  Q_OBJECT
 public:
  using Sink = std::function<void(const DialogEvent&)>;

  TemplateDialog(const DialogTemplate& dialog, QWidget* owner, bool modal);

  void SetSink(Sink sink) { sink_ = std::move(sink); }
  int TemplateId() const { return templateId_; }
  const DialogUnits& Units() const { return units_; }
  QWidget* Control(int id) const;
  ControlKind KindOf(int id) const;

  // Control operations; an unknown id or a control of another kind changes nothing.
  void SetText(int id, const QString& text);
  QString Text(int id) const;
  void SetScrollRange(int id, int minimum, int maximum);
  void SetScrollPos(int id, int position);
  int ScrollPos(int id) const;
  void ListReset(int id);
  int ListInsert(int id, int index, const QString& text);  // index -1: at the end (or sorted)
  void ListDelete(int id, int index);
  int ListCount(int id) const;
  int ListSelection(int id) const;
  void ListSelect(int id, int index);
  QString ListText(int id, int index) const;
  void ListSetTabStops(int id, const std::vector<int>& dialogUnits);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Entry {
    ControlKind kind;
    QWidget* widget;
  };
  QWidget* MakeControl(const ControlDef& def);
  void Send(DialogEventKind kind, int control, int code = 0, int position = 0);
  QListWidget* List(int id) const;
  QComboBox* Combo(int id) const;

  int templateId_;
  bool modal_;
  bool framed_;  // no caption: the dialog draws its own raised frame
  DialogUnits units_;
  std::map<int, Entry> controls_;
  std::map<int, TabStopDelegate*> tabStops_;
  Sink sink_;
  int quiet_ = 0;  // raised while the program itself changes a control
};

}  // namespace kotari::qt
