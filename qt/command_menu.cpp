#include "qt/command_menu.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>

#include "qt/menu_rows.h"
#include "qt/translation.h"

namespace kotari::qt {

QString MenuText(std::string_view text) { return Shown(text); }

CommandMenu::CommandMenu(MenuRows* bar, std::span<const MenuItemDef> items, Sink sink)
    : QObject(bar), sink_(std::move(sink)) {
  int top = 0;
  for (const MenuItemDef& item : items) {
    if (!item.children.empty()) {
      QMenu* menu = bar->addMenu(MenuText(item.text));
      submenus_[{top, -1}] = menu->menuAction();
      AddItems(menu, item.children, top);
    } else if (item.separator) {
      bar->addSeparator();
    } else {
      QAction* action = MakeCommand(bar, item);
      bar->addAction(action);
      submenus_[{top, -1}] = action;
    }
    ++top;
  }
  Mirror(model_);
}

void CommandMenu::AddItems(QMenu* menu, std::span<const MenuItemDef> items, int top) {
  int position = 0;
  for (const MenuItemDef& item : items) {
    if (item.separator) {
      menu->addSeparator();
    } else if (!item.children.empty()) {
      QMenu* sub = menu->addMenu(MenuText(item.text));
      // Positions count separators too; only the first level below the bar has an address.
      if (!submenus_.count({top, position})) submenus_[{top, position}] = sub->menuAction();
      AddItems(sub, item.children, -1000 - top);
    } else {
      menu->addAction(MakeCommand(menu, item));
    }
    ++position;
  }
}

QAction* CommandMenu::MakeCommand(QObject* parent, const MenuItemDef& item) {
  auto* action = new QAction(MenuText(item.text), parent);
  const int command = item.id;
  // Shortcut texts are shown, not registered: accelerators are their own table.
  action->setShortcutContext(Qt::WidgetShortcut);
  connect(action, &QAction::triggered, this, [this, command] {
    // Qt flips a checkable item on its own before this; the model's mark stands.
    Remirror();
    if (sink_) sink_(command);
  });
  if (command != 0 && !commands_.count(command)) commands_[command] = action;
  return action;
}

void CommandMenu::AddAccelerators(QWidget* window, std::span<const AcceleratorDef> accelerators) {
  window_ = window;
  for (const AcceleratorDef& acc : accelerators) {
    if (acc.key < 'A' || acc.key > 'Z') continue;
    auto* shortcut =
        new QShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_A + (acc.key - 'A'))), window);
    // Active in the main window and its modeless dialogs, not under a modal one.
    shortcut->setContext(Qt::ApplicationShortcut);
    const int command = acc.command;
    connect(shortcut, &QShortcut::activated, this, [this, command] {
      if (!model_.IsEnabled(command)) return;
      if (window_ && window_->isMinimized()) return;
      if (sink_) sink_(command);
    });
    shortcuts_.push_back(shortcut);
  }
}

void CommandMenu::Mirror(const MenuModel& model) {
  if (&model != &model_) model_ = model;
  for (auto& [command, action] : commands_) {
    const bool checked = model_.IsChecked(command);
    // Only a marked item is checkable, so unmarked items show no empty check box.
    action->setCheckable(checked);
    action->setChecked(checked);
    action->setEnabled(model_.IsEnabled(command));
  }
  for (auto& [key, action] : submenus_) {
    bool enabled = true;
    if (key.second == -1)
      enabled = model_.IsSubmenuEnabled(key.first, -1) && model_.IsSubmenuEnabled(-1, key.first);
    else
      enabled = model_.IsSubmenuEnabled(key.first, key.second);
    if (key.second == -1) {
      // A command right on the bar is greyed by its number as well.
      for (auto& [command, a] : commands_)
        if (a == action) enabled = enabled && model_.IsEnabled(command);
    }
    action->setEnabled(enabled);
  }
}

QAction* CommandMenu::Action(int command) const {
  auto it = commands_.find(command);
  return it == commands_.end() ? nullptr : it->second;
}

QAction* CommandMenu::SubmenuAction(int top, int position) const {
  if (top == -1) std::swap(top, position);
  auto it = submenus_.find({top, position});
  return it == submenus_.end() ? nullptr : it->second;
}

}  // namespace kotari::qt
