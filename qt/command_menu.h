#pragma once
// The menu bar built from the menu data, and the accelerators: every item sends its
// command; check marks and greying come only from the MenuModel (MirrorMenu).

#include <QObject>
#include <functional>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "desktop/menu_model.h"
#include "resources/command_ids.h"
#include "resources/menu.h"

class QAction;
class QMenu;
class QShortcut;
class QWidget;

namespace kotari::qt {

class MenuRows;

class CommandMenu : public QObject {
  Q_OBJECT
 public:
  using Sink = std::function<void(int command)>;

  CommandMenu(MenuRows* bar, std::span<const MenuItemDef> items, Sink sink);
  // Ctrl+letter shortcuts on `window`; a greyed item's accelerator does nothing.
  void AddAccelerators(QWidget* window, std::span<const AcceleratorDef> accelerators);

  void Mirror(const MenuModel& model);
  // Puts the last mirrored marks back (after Qt may have toggled a checkable item).
  void Remirror() { Mirror(model_); }

  QAction* Action(int command) const;
  // The action of the submenu at `position` of top-level menu `top`; position -1 (or top
  // -1 with position p) addresses the top-level entry itself.
  QAction* SubmenuAction(int top, int position) const;
  const std::vector<QShortcut*>& Shortcuts() const { return shortcuts_; }

 private:
  void AddItems(QMenu* menu, std::span<const MenuItemDef> items, int top);
  QAction* MakeCommand(QObject* parent, const MenuItemDef& item);

  Sink sink_;
  MenuModel model_;
  std::map<int, QAction*> commands_;
  std::map<std::pair<int, int>, QAction*> submenus_;  // (top, position) -> menu action
  std::vector<QShortcut*> shortcuts_;
  QWidget* window_ = nullptr;
};

// Menu text as written ("New(&N)\tCtrl+N"): & marks the mnemonic for Qt too, and the
// text after the tab is shown as the accelerator column.
QString MenuText(std::string_view text);

}  // namespace kotari::qt
