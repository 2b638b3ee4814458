/*
 * Builds a dialog's widgets from a template and keeps them in step with a set of values that an
 * event handler works on. Two copies of the values drive this: model_ is the wanted state, shown_
 * what the widgets were last known to hold. A user action goes through Send, which reads the
 * widgets into both copies (Collect), calls the sink, and then writes to the widgets what the sink
 * changed (Publish). While Publish runs, quiet_ keeps signals caused by the program from coming
 * back as user events.
 */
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
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <unordered_map>

#include "qt/classic_scroll_bar.h"
#include "qt/dialog_caption.h"
#include "qt/program_icon.h"
#include "qt/tab_stop_delegate.h"
#include "qt/translation.h"
#include "qt/tree_view_control.h"
#include "qt/utf8_text.h"

namespace kotari::qt {
namespace {

// Centre is tested first, so it wins when both style bits are set.
Qt::Alignment LabelAlignment(std::uint32_t style) {
  if (style & kAlignCenter) return Qt::AlignHCenter | Qt::AlignTop;
  if (style & kAlignRight) return Qt::AlignRight | Qt::AlignTop;
  return Qt::AlignLeft | Qt::AlignTop;
}

// Edits typed into a lower-case field are turned to lower case as they are typed.
void ForceLowerCase(QLineEdit* edit) {
  // setText does not emit textEdited, so the correction below cannot call this slot again. It does
  // move the cursor to the end, which is why the position is put back.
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
    // Two pixels are left free at the right and bottom, as drawRect covers one more than the width
    // and the light copy is shifted by one. A box 100 wide gets a dark frame on columns 0 to 98
    // and a light one on 1 to 99.
    const QRect frame = rect().adjusted(0, top, -2, -2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    if (title().isEmpty()) return;
    const QRect label(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    // Wipes out the piece of frame behind the title, so it has to come after both rectangles and
    // before the text.
    painter.fillRect(label, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(label, Qt::AlignCenter | Qt::TextSingleLine, title());
  }
};

}  // namespace

TemplateDialog::TemplateDialog(const DialogTemplate& dialog, QWidget* owner, bool modal)
    : QDialog(owner), templateId_(dialog.id), modal_(modal), framed_(!dialog.hasCaption) {
  // CustomizeWindowHint turns off the default title bar hints, so the window asks just for those
  // added below.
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

  // The font and units_ must be set before any control is made: the children inherit the font, and
  // MakeControl turns template positions into pixels with units_.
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
    // A control with id -1, or one that repeats an earlier id, is still drawn but is not entered
    // here, so Control finds the first holder of an id and Collect and Publish leave the others
    // alone.
    if (def.id != -1 && !controls_.count(def.id)) controls_[def.id] = Entry{def.kind, widget};
  }
  // Group boxes are frames drawn behind the controls they hold, whatever the template order.
  for (QWidget* group : groups) group->lower();
  // Both copies start equal, so the first Publish would see no change in a scroll bar's range.
  // MakeControl does not set it either; the loop below does.
  model_ = shown_ = ValuesOf(dialog);
  for (const auto& [id, value] : shown_.controls)
    if (auto* bar = qobject_cast<ClassicScrollBar*>(Control(id))) {
      bar->SetRangeKept(value.range.minimum, value.range.maximum);
      bar->SetPosition(value.number);
    }
  if (dialog.hasCaption) GiveOwnCaption(this, dialog.systemMenu);
}

// Makes the widget for one template control and connects its signals to Send under the control's
// id. Most kinds share the setGeometry at the end; the icon and the combo box return early because
// their size does not follow the template's. The dialog is the parent of what is made here and so
// deletes it.
QWidget* TemplateDialog::MakeControl(const ControlDef& def) {
  const QRect place = units_.Map(def.x, def.y, def.width, def.height);
  // Collect reads an edit's text back through Utf8, so it goes in the same way; captions pass
  // through Shown.
  const QString text =
      def.kind == ControlKind::Icon || def.kind == ControlKind::Edit ? Utf8(def.text) : Shown(def.text);
  const int id = def.id;
  QWidget* widget = nullptr;
  switch (def.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultButton: {
      auto* button = new QPushButton(text, this);
      // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
      // whichever has the focus. Only the template's default button is to answer it.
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
      // Without this, a text that looks like markup would be shown as rich text.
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
        // QPlainTextEdit has no signal for typing alone: textChanged also fires when Publish sets
        // the text, hence the test of quiet_.
        connect(edit, &QPlainTextEdit::textChanged, this, [this, id] {
          if (!quiet_) Send(DialogEventKind::EditChange, id);
        });
        widget = edit;
        break;
      }
      auto* edit = new QLineEdit(text, this);
      edit->setCursorPosition(0);  // a field shows its text from the start, as after any change
      edit->setReadOnly(def.style & kReadOnly);
      edit->setFrame(true);
      if (def.style & kPassword) edit->setEchoMode(QLineEdit::Password);
      if (def.style & kNumber)
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
      // Connected ahead of the Send below, and slots run in the order of connection, so Collect
      // already reads the lower-case text.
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
      // A sorted list shows its lines in the order of its values, which the game sorts; Qt's
      // own sort would put every capital first.
      list->setUniformItemSizes(true);
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      if (def.style & kTabStops) {
        // The list owns the delegate; tabStops_ only remembers it so that Publish can give it new
        // stops. Until then the columns are 32 horizontal units apart.
        auto* delegate = new TabStopDelegate(list, units_.X(32));
        list->setItemDelegate(delegate);
        tabStops_[id] = delegate;
      }
      // This signal also fires when Publish selects a row or clears the list, so quiet_ is tested.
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
      // Otherwise Enter would add the typed text to the list as a new line.
      combo->setInsertPolicy(QComboBox::NoInsert);
      connect(combo, &QComboBox::activated, this, [this, id](int) {
        if (!quiet_) Send(DialogEventKind::SelChange, id);
      });
      connect(combo->lineEdit(), &QLineEdit::textEdited, this,
              [this, id] { Send(DialogEventKind::EditChange, id); });
      // The template's height includes the dropped-down list; the box keeps its own height.
      combo->setGeometry(place.x(), place.y(), place.width(), combo->sizeHint().height());
      // With a template height of 120, a box of 24 and a font height of 16, (120 - 24) / 16 = 6
      // lines drop down. A template no taller than the box still gets one line.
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
      // The item number travels in the event's position, where Collect looks for it on Expand.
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

// An unknown id reports Label, so a caller that must tell the two apart has to ask Control first.
ControlKind TemplateDialog::KindOf(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? ControlKind::Label : it->second.kind;
}

void TemplateDialog::Send(DialogEventKind kind, int control, int code, int position) {
  // Without a sink nothing is collected either; the first Send that has one picks up what changed
  // in the widgets meanwhile.
  if (!sink_) return;
  const DialogEvent event{kind, control, code, position};
  // Every registered control is read, not just the one that fired, so the handler finds current
  // values wherever it looks.
  Collect(event);
  // The sink may destroy this dialog (deleteLater) or replace itself; keep a copy alive.
  const Sink sink = sink_;
  const QPointer<TemplateDialog> self(this);
  // self turns null if the dialog is deleted during this call, and Publish is then skipped. With
  // deleteLater the object is still there, so Publish runs once more.
  sink(event);
  if (self) Publish();
}

void TemplateDialog::closeEvent(QCloseEvent* event) {
  // The handler decides what the close box does; the dialog never closes by itself.
  event->ignore();
  Send(DialogEventKind::Close, 0);
}

// The base class is not called, as its reject would hide the dialog before the handler had
// decided.
void TemplateDialog::reject() {
  // Escape in a modal dialog is its Cancel button (2); a modeless one has no keyboard handling.
  if (modal_) Send(DialogEventKind::Command, 2);
}

void TemplateDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The event comes on both gaining and losing activation; the second test lets through the gain
  // alone.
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
  // The light and dark lines share the top right and bottom left corners. The dark ones are drawn
  // later and keep them, in the inner edge as well.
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

// --- values ----------------------------------------------------------------------------

void TemplateDialog::Collect(const DialogEvent& event) {
  // Only what the player can change; a value the handler set and not yet shown stays.
  for (auto& [id, was] : shown_.controls) {
    QWidget* w = Control(id);
    if (!w) continue;
    ControlValue& now = model_[id];
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      const std::string text = Utf8(edit->text());
      // The widget is compared with what was last shown, not with the model. If "ab" was shown and
      // the handler has since set "xy", an untouched field still reads "ab" and "xy" stays. If the
      // user typed "abc", both copies become "abc", and Publish has nothing to write back.
      if (text != was.text) now.text = was.text = text;
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
      const std::string text = Utf8(plain->toPlainText());
      if (text != was.text) now.text = was.text = text;
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      const std::string text = Utf8(combo->currentText());
      if (text != was.text) now.text = was.text = text;
      if (combo->currentIndex() != was.selection) now.selection = was.selection = combo->currentIndex();
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
      const auto selected = list->selectedItems();
      // The selection is asked for, not the current row, because a list can have a current row
      // with nothing selected.
      const int row = selected.isEmpty() ? -1 : list->row(selected.front());
      if (row != was.selection) now.selection = was.selection = row;
    } else if (auto* tree = dynamic_cast<TreeViewControl*>(w)) {
      const TreeItem item = tree->Selection();
      // Item 0 stands for no selection and leaves the last known item in place.
      if (item != 0 && item != was.selectedItem) now.selectedItem = was.selectedItem = item;
      // Marked in both copies, so ShowTree does not take the user's own expanding for a change it
      // has to carry out.
      if (event.kind == DialogEventKind::Expand && event.control == id)
        for (ControlValue* v : {&now, &was})
          if (TreeNode* node = v->Item(event.position)) node->expanded = true;
    }
  }
}

// Writes the differences between model_ and shown_ to the widgets. Unchanged values are left
// alone, which spares the user's cursor and scroll place.
void TemplateDialog::Publish() {
  // A count rather than a flag, so a nested call would not end the silence of the outer one.
  ++quiet_;
  for (auto& [id, now] : model_.controls) {
    QWidget* w = Control(id);
    if (!w) continue;
    const ControlValue& was = shown_[id];
    if (now.visible != was.visible) w->setVisible(now.visible);
    if (auto* bar = qobject_cast<ClassicScrollBar*>(w)) {
      if (now.range.minimum != was.range.minimum || now.range.maximum != was.range.maximum)
        bar->SetRangeKept(now.range.minimum, now.range.maximum);
      // Compared with the bar itself, since Collect does not record its movement. If the bar
      // stands at 5 and the handler leaves the number at 3, the bar goes back to 3.
      if (now.number != bar->Position()) bar->SetPosition(now.number);
    }
    if (now.tabStops != was.tabStops) {
      if (auto it = tabStops_.find(id); it != tabStops_.end()) {
        // Stops are converted to pixels here, and those of zero or less are dropped, as NextStop
        // divides by a single stop. If none remain, the default spacing applies.
        std::vector<int> pixels;
        for (int stop : now.tabStops)
          if (stop > 0) pixels.push_back(units_.X(stop));
        it->second->SetStops(std::move(pixels));
        // The delegate cannot tell the view that its stops changed, so the repaint is asked for
        // here.
        if (auto* list = List(id)) list->viewport()->update();
      }
    }
    // Must come before the text: choosing a combo box line overwrites its edit field. The text is
    // then compared with the field itself, so the model's text has the last word.
    ShowLines(id, now, was);
    if (auto* combo = Combo(id)) {
      if (combo->currentText() != Utf8(now.text)) combo->setEditText(Utf8(now.text));
    } else if (now.text != was.text) {
      ShowText(id, Utf8(now.text));
    }
    ShowTree(id, now, was);
  }
  // Done after the loop, so a control made visible in this same pass can take the focus. A focus
  // of 0 asks for nothing.
  if (model_.focus != shown_.focus && model_.focus != 0) ShowFocus(model_.focus);
  shown_ = model_;
  --quiet_;
}

void TemplateDialog::ShowText(int id, const QString& text) {
  QWidget* w = Control(id);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    edit->setText(text);
    edit->setCursorPosition(0);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    plain->setPlainText(text);
  } else if (auto* button = qobject_cast<QPushButton*>(w)) {
    button->setText(Shown(text.toStdString()));
  } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
    group->setTitle(Shown(text.toStdString()));
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    // Setting a text on a QLabel removes its pixmap, so an icon is left as it is.
    if (KindOf(id) != ControlKind::Icon) label->setText(Shown(text.toStdString()));
  }
}

void TemplateDialog::ShowLines(int id, const ControlValue& now, const ControlValue& was) {
  const bool linesChanged = now.lines != was.lines;
  if (auto* list = List(id)) {
    if (linesChanged) {
      // The count is checked against the widget too, because item() returns null for a row the
      // list does not have.
      if (now.lines.size() == was.lines.size() && static_cast<int>(now.lines.size()) == list->count()) {
        // The same number of lines: rewritten in place, so the list keeps its scroll place.
        for (std::size_t i = 0; i < now.lines.size(); ++i)
          if (now.lines[i] != was.lines[i]) list->item(static_cast<int>(i))->setText(Utf8(now.lines[i]));
      } else {
        list->clear();
        for (const std::string& line : now.lines) list->addItem(Utf8(line));
      }
    }
    // Changed lines always go on to the selection below, even when its number is the same, since
    // clear() has dropped it.
    if (!linesChanged && now.selection == was.selection) return;
    const int count = list->count();
    if (now.selection >= 0 && now.selection < count) {
      list->setCurrentRow(now.selection);
      list->scrollToItem(list->item(now.selection));
    } else {
      list->clearSelection();
      list->setCurrentRow(-1);
    }
  } else if (auto* combo = Combo(id)) {
    if (linesChanged) {
      // clear() empties the edit field as well, so what stood there is saved and put back after
      // the refill.
      const QString edit = combo->currentText();
      combo->clear();
      for (const std::string& line : now.lines) combo->addItem(Utf8(line));
      combo->setEditText(edit);
    }
    if (linesChanged || now.selection != was.selection)
      combo->setCurrentIndex(now.selection >= 0 && now.selection < combo->count() ? now.selection : -1);
  }
}

void TemplateDialog::ShowTree(int id, const ControlValue& now, const ControlValue& was) {
  auto* tree = dynamic_cast<TreeViewControl*>(Control(id));
  if (!tree) return;
  if (now.images.width != was.images.width || now.images.height != was.images.height ||
      now.images.pixels != was.images.pixels)
    tree->SetImages(now.images);
  if (now.items == was.items) {
    if (now.selectedItem != was.selectedItem && now.selectedItem != 0) tree->SelectItem(now.selectedItem);
    return;
  }
  // A tree may hold thousands of folders: the items shown are looked up by number.
  std::unordered_map<TreeItem, const TreeNode*> shown;
  // The map points into was.items, which must stay unchanged until the last use of old below.
  shown.reserve(was.items.size());
  for (const TreeNode& node : was.items) shown.emplace(node.id, &node);
  const auto old = [&shown](TreeItem item) {
    auto it = shown.find(item);
    return it == shown.end() ? nullptr : it->second;
  };
  // New items go in by runs of siblings, each run in one step.
  std::vector<TreeNode> run;
  TreeItem runParent = 0;
  const auto flush = [&] {
    if (!run.empty()) tree->Add(runParent, run);
    run.clear();
  };
  for (const TreeNode& node : now.items) {
    if (const TreeNode* before = old(node.id)) {
      if (before->expandable != node.expandable) tree->SetExpandable(node.id, node.expandable);
      continue;
    }
    // New items with parents 1, 1, 2 become two calls: two items under 1, then one under 2. A
    // change of parent also sends off a new folder before its own children are gathered, so
    // now.items must list parents ahead of their children.
    if (!run.empty() && node.parent != runParent) flush();
    runParent = node.parent;
    run.push_back(node);
  }
  flush();
  // A second pass, so the children are in the tree before their folder is opened. Items that were
  // already expanded are not opened again.
  for (const TreeNode& node : now.items) {
    const TreeNode* before = old(node.id);
    if (node.expanded && !(before && before->expanded)) tree->ExpandItem(node.id);
  }
  // Last, because the item to select may have been added just above.
  if (now.selectedItem != was.selectedItem && now.selectedItem != 0) tree->SelectItem(now.selectedItem);
}

void TemplateDialog::ShowFocus(int id) {
  QWidget* w = Control(id);
  if (!w) return;
  // The timer below uses w as its context, so the delayed call is dropped if the widget is
  // destroyed first.
  const auto focus = [w] {
    w->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
  };
  focus();
  // A dialog that is still being built is shown (and activated) after this: once it runs,
  // the focus and the selection are given again.
  if (!isVisible()) QTimer::singleShot(0, w, focus);
}

// Both give nullptr for an unknown id and for a control of another type, so callers use them as
// the type test.
QListWidget* TemplateDialog::List(int id) const { return qobject_cast<QListWidget*>(Control(id)); }
QComboBox* TemplateDialog::Combo(int id) const { return qobject_cast<QComboBox*>(Control(id)); }

}  // namespace kotari::qt
