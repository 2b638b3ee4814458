#include "qt/template_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTreeWidget>

#include "qt/classic_scroll_bar.h"
#include "qt/dialog_caption.h"
#include "qt/program_icon.h"
#include "qt/tab_stop_delegate.h"
#include "qt/translation.h"
#include "qt/tree_view_control.h"
#include "qt/utf8_text.h"
#include "sound/folder_listing.h"

namespace kotari::qt {
namespace {

constexpr const char* kSortedProperty = "kotariSorted";  // set on the lists of a kSorted control

Qt::Alignment LabelAlignment(std::uint32_t style) {
  if (style & kAlignCenter) return Qt::AlignHCenter | Qt::AlignTop;
  if (style & kAlignRight) return Qt::AlignRight | Qt::AlignTop;
  return Qt::AlignLeft | Qt::AlignTop;
}

// Edits typed into a lower-case field are turned to lower case as they are typed.
void ForceLowerCase(QLineEdit* edit) {
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
    const QString lower = text.toLower();
    if (lower != text) {
      const int cursor = edit->cursorPosition();
      edit->setText(lower);
      edit->setCursorPosition(cursor);
    }
  });
}

// A group box drawn as the classic etched frame with its title set into the top edge; the
// style's own frame is too faint on the grey face.
class EtchedGroupBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = title().isEmpty() ? 0 : metrics.height() / 2;
    const QRect frame = rect().adjusted(0, top, -2, -2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    if (title().isEmpty()) return;
    const QRect label(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(label, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(label, Qt::AlignCenter | Qt::TextSingleLine, title());
  }
};

}  // namespace

TemplateDialog::TemplateDialog(const DialogTemplate& dialog, QWidget* owner, bool modal)
    : QDialog(owner), templateId_(dialog.id), modal_(modal), framed_(!dialog.hasCaption) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
  if (dialog.hasCaption) {
    flags |= Qt::WindowTitleHint;
    if (dialog.systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  } else {
    flags |= Qt::FramelessWindowHint;
  }
  setWindowFlags(flags);
  setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  setWindowTitle(Shown(dialog.caption));
  setSizeGripEnabled(false);

  const QFont font = DialogFont(dialog.font, dialog.pointSize);
  setFont(font);
  units_ = MeasureDialogUnits(font);
  setFixedSize(std::max(1, units_.X(dialog.width)), std::max(1, units_.Y(dialog.height)));

  std::vector<QWidget*> groups;
  for (const ControlDef& def : dialog.controls) {
    QWidget* widget = MakeControl(def);
    if (!widget) continue;
    if (def.style & kDisabled) widget->setEnabled(false);
    if (def.style & kHidden) widget->hide();
    if (def.kind == ControlKind::GroupBox) groups.push_back(widget);
    if (def.id != -1 && !controls_.count(def.id)) controls_[def.id] = Entry{def.kind, widget};
  }
  // Group boxes are frames drawn behind the controls they hold, whatever the template order.
  for (QWidget* group : groups) group->lower();
  if (dialog.hasCaption) GiveOwnCaption(this, dialog.systemMenu);
}

QWidget* TemplateDialog::MakeControl(const ControlDef& def) {
  const QRect place = units_.Map(def.x, def.y, def.width, def.height);
  const QString text =
      def.kind == ControlKind::Icon || def.kind == ControlKind::Edit ? Utf8(def.text) : Shown(def.text);
  const int id = def.id;
  QWidget* widget = nullptr;
  switch (def.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultButton: {
      auto* button = new QPushButton(text, this);
      button->setAutoDefault(false);
      if (def.kind == ControlKind::DefaultButton) button->setDefault(true);
      connect(button, &QPushButton::clicked, this, [this, id] { Send(DialogEventKind::Command, id); });
      widget = button;
      break;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(text, this);
      label->setAlignment(LabelAlignment(def.style));
      label->setWordWrap(true);
      label->setTextFormat(Qt::PlainText);
      widget = label;
      break;
    }
    case ControlKind::GroupBox:
      widget = new EtchedGroupBox(text, this);
      break;
    case ControlKind::Icon: {
      auto* label = new QLabel(this);
      const QPixmap icon = ProgramIconPixmap(32);
      label->setPixmap(icon);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setGeometry(place.x(), place.y(), icon.width(), icon.height());
      return label;  // an icon control takes the icon's own size
    }
    case ControlKind::Edit: {
      if (def.style & kMultiLine) {
        auto* edit = new QPlainTextEdit(text, this);
        edit->setReadOnly(def.style & kReadOnly);
        connect(edit, &QPlainTextEdit::textChanged, this, [this, id] {
          if (!quiet_) Send(DialogEventKind::EditChange, id);
        });
        widget = edit;
        break;
      }
      auto* edit = new QLineEdit(text, this);
      edit->setReadOnly(def.style & kReadOnly);
      edit->setFrame(true);
      if (def.style & kPassword) edit->setEchoMode(QLineEdit::Password);
      if (def.style & kNumber)
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
      if (def.style & kLowerCase) ForceLowerCase(edit);
      if (def.style & kAlignCenter) edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
      if (def.style & kAlignRight) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // textEdited is the user's typing only; the program's SetText stays silent.
      connect(edit, &QLineEdit::textEdited, this, [this, id] { Send(DialogEventKind::EditChange, id); });
      widget = edit;
      break;
    }
    case ControlKind::ListBox: {
      auto* list = new QListWidget(this);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      // A sorted list keeps its lines in the game's order, letter case ignored (ListInsert);
      // Qt's own sort would put every capital first.
      if (def.style & kSorted) list->setProperty(kSortedProperty, true);
      list->setUniformItemSizes(true);
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      if (def.style & kTabStops) {
        auto* delegate = new TabStopDelegate(list, units_.X(32));
        list->setItemDelegate(delegate);
        tabStops_[id] = delegate;
      }
      connect(list, &QListWidget::itemSelectionChanged, this, [this, id] {
        if (!quiet_) Send(DialogEventKind::SelChange, id);
      });
      connect(list, &QListWidget::itemDoubleClicked, this,
              [this, id](QListWidgetItem*) { Send(DialogEventKind::DoubleClick, id); });
      widget = list;
      break;
    }
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(this);
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);
      if (def.style & kSorted) combo->model()->sort(0);
      connect(combo, &QComboBox::activated, this, [this, id](int) {
        if (!quiet_) Send(DialogEventKind::SelChange, id);
      });
      connect(combo->lineEdit(), &QLineEdit::textEdited, this,
              [this, id] { Send(DialogEventKind::EditChange, id); });
      // The template's height includes the dropped-down list; the box keeps its own height.
      combo->setGeometry(place.x(), place.y(), place.width(), combo->sizeHint().height());
      combo->setMaxVisibleItems(std::max(
          1, (place.height() - combo->sizeHint().height()) / std::max(1, combo->fontMetrics().height())));
      return combo;
    }
    case ControlKind::ScrollBarH: {
      auto* bar = new ClassicScrollBar(this);
      bar->SetSink([this, id](int code, int position) { Send(DialogEventKind::Scroll, id, code, position); });
      widget = bar;
      break;
    }
    case ControlKind::TreeView:
      widget = new TreeViewControl(this, def.style, [this, id](DialogEventKind kind, TreeItem item) {
        if (!quiet_) Send(kind, id, 0, item);
      });
      break;
  }
  if (widget) widget->setGeometry(place);
  return widget;
}

QWidget* TemplateDialog::Control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second.widget;
}

ControlKind TemplateDialog::KindOf(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? ControlKind::Label : it->second.kind;
}

void TemplateDialog::Send(DialogEventKind kind, int control, int code, int position) {
  if (!sink_) return;
  // The sink may destroy this dialog (deleteLater) or replace itself; keep a copy alive.
  const Sink sink = sink_;
  sink(DialogEvent{kind, control, code, position});
}

void TemplateDialog::closeEvent(QCloseEvent* event) {
  // The handler decides what the close box does; the dialog never closes by itself.
  event->ignore();
  Send(DialogEventKind::Close, 0);
}

void TemplateDialog::reject() {
  // Escape in a modal dialog is its Cancel button (2); a modeless one has no keyboard handling.
  if (modal_) Send(DialogEventKind::Command, 2);
}

void TemplateDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Send(DialogEventKind::Activate, 0);
}

void TemplateDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (!framed_) return;
  // A dialog without a caption still has the raised double edge of a dialog frame.
  QPainter painter(this);
  const QRect r = rect().adjusted(0, 0, -1, -1);
  const QPalette& pal = palette();
  painter.setPen(pal.color(QPalette::Light));
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(pal.color(QPalette::Shadow));
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
  const QRect inner = r.adjusted(1, 1, -1, -1);
  painter.setPen(pal.color(QPalette::Midlight));
  painter.drawLine(inner.topLeft(), inner.topRight());
  painter.drawLine(inner.topLeft(), inner.bottomLeft());
  painter.setPen(pal.color(QPalette::Dark));
  painter.drawLine(inner.bottomLeft(), inner.bottomRight());
  painter.drawLine(inner.topRight(), inner.bottomRight());
}

// --- control operations ----------------------------------------------------------------

void TemplateDialog::SetText(int id, const QString& text) {
  QWidget* w = Control(id);
  if (!w) return;
  ++quiet_;
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    edit->setText(text);
    edit->setCursorPosition(0);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    plain->setPlainText(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    combo->setEditText(text);
  } else if (auto* button = qobject_cast<QPushButton*>(w)) {
    button->setText(Shown(text.toStdString()));
  } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
    group->setTitle(Shown(text.toStdString()));
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    if (KindOf(id) != ControlKind::Icon) label->setText(Shown(text.toStdString()));
  }
  --quiet_;
}

QString TemplateDialog::Text(int id) const {
  QWidget* w = Control(id);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return plain->toPlainText();
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
  if (auto* button = qobject_cast<QPushButton*>(w)) return button->text();
  if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  return {};
}

void TemplateDialog::SetScrollRange(int id, int minimum, int maximum) {
  if (auto* bar = qobject_cast<ClassicScrollBar*>(Control(id))) bar->SetRangeKept(minimum, maximum);
}

void TemplateDialog::SetScrollPos(int id, int position) {
  if (auto* bar = qobject_cast<ClassicScrollBar*>(Control(id))) bar->SetPosition(position);
}

int TemplateDialog::ScrollPos(int id) const {
  auto* bar = qobject_cast<ClassicScrollBar*>(Control(id));
  return bar ? bar->Position() : 0;
}

QListWidget* TemplateDialog::List(int id) const { return qobject_cast<QListWidget*>(Control(id)); }
QComboBox* TemplateDialog::Combo(int id) const { return qobject_cast<QComboBox*>(Control(id)); }

void TemplateDialog::ListReset(int id) {
  ++quiet_;
  if (auto* list = List(id)) list->clear();
  if (auto* combo = Combo(id)) {
    const QString edit = combo->currentText();
    combo->clear();
    combo->setEditText(edit);
  }
  --quiet_;
}

int TemplateDialog::ListInsert(int id, int index, const QString& text) {
  int result = -1;
  ++quiet_;
  if (auto* list = List(id)) {
    const int count = list->count();
    auto* item = new QListWidgetItem(text);
    if (list->property(kSortedProperty).toBool()) {
      // A sorted list finds the place itself: after every line that does not sort after it.
      const std::string key = text.toStdString();
      int at = count;
      while (at > 0 && LessIgnoringCase(key, list->item(at - 1)->text().toStdString())) --at;
      list->insertItem(at, item);
    } else if (index < 0 || index > count) {
      list->addItem(item);
    } else {
      list->insertItem(index, item);
    }
    result = list->row(item);
  } else if (auto* combo = Combo(id)) {
    const QString edit = combo->currentText();
    const int count = combo->count();
    const int at = index < 0 || index > count ? count : index;
    combo->insertItem(at, text);
    combo->setEditText(edit);
    result = at;
  }
  --quiet_;
  return result;
}

void TemplateDialog::ListDelete(int id, int index) {
  ++quiet_;
  if (auto* list = List(id)) {
    if (index >= 0 && index < list->count()) {
      const bool wasSelected = list->item(index)->isSelected();
      delete list->takeItem(index);
      // The view would move the selection to the next line; a list box keeps none.
      if (wasSelected) {
        list->clearSelection();
        list->setCurrentRow(-1);
      }
    }
  } else if (auto* combo = Combo(id)) {
    if (index >= 0 && index < combo->count()) combo->removeItem(index);
  }
  --quiet_;
}

int TemplateDialog::ListCount(int id) const {
  if (auto* list = List(id)) return list->count();
  if (auto* combo = Combo(id)) return combo->count();
  return 0;
}

int TemplateDialog::ListSelection(int id) const {
  if (auto* list = List(id)) {
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
  }
  if (auto* combo = Combo(id)) return combo->currentIndex();
  return -1;
}

void TemplateDialog::ListSelect(int id, int index) {
  ++quiet_;
  if (auto* list = List(id)) {
    if (index >= 0 && index < list->count()) {
      list->setCurrentRow(index);
      list->scrollToItem(list->item(index));
    } else {
      list->clearSelection();
      list->setCurrentRow(-1);
    }
  } else if (auto* combo = Combo(id)) {
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    if (index < 0) combo->setEditText(QString());
  }
  --quiet_;
}

QString TemplateDialog::ListText(int id, int index) const {
  if (auto* list = List(id))
    return index >= 0 && index < list->count() ? list->item(index)->text() : QString();
  if (auto* combo = Combo(id))
    return index >= 0 && index < combo->count() ? combo->itemText(index) : QString();
  return {};
}

void TemplateDialog::ListSetTabStops(int id, const std::vector<int>& dialogUnits) {
  auto it = tabStops_.find(id);
  if (it == tabStops_.end()) return;
  std::vector<int> pixels;
  for (int stop : dialogUnits)
    if (stop > 0) pixels.push_back(units_.X(stop));
  it->second->SetStops(std::move(pixels));
  if (auto* list = List(id)) list->viewport()->update();
}

}  // namespace kotari::qt
