#pragma once
// Any dialog template built into a real dialog: controls at their pixel places (from
// dialog units), addressed by id, and every user action reported as a DialogEvent.

#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "desktop/dialog_values.h"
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

  // The values the dialog shows. The player's edits are put into them before each event
  // reaches the sink; Publish shows what changed since the last time.
  DialogValues& Values() { return model_; }
  void Publish();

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
  void Collect(const DialogEvent& event);
  void ShowText(int id, const QString& text);
  void ShowLines(int id, const ControlValue& now, const ControlValue& was);
  void ShowTree(int id, const ControlValue& now, const ControlValue& was);
  void ShowFocus(int id);
  QListWidget* List(int id) const;
  QComboBox* Combo(int id) const;

  int templateId_;
  bool modal_;
  bool framed_;  // no caption: the dialog draws its own raised frame
  DialogUnits units_;
  std::map<int, Entry> controls_;
  std::map<int, TabStopDelegate*> tabStops_;
  DialogValues model_;  // what the handler wants shown
  DialogValues shown_;  // what the controls show
  Sink sink_;
  int quiet_ = 0;  // raised while the program itself changes a control
};

}  // namespace kotari::qt
