/*
 * Checks the menu, accelerator, tool bar and dialog tables against each other and against the code
 * that uses them. The menu tree is flattened into a set of command ids, and that set is the
 * reference for the keys and buttons. Whatever the three tables offer is then sent through
 * RunCommand on a started Program over a FakePlatform. Dialog templates are gathered by probing
 * ids, then checked for control placement and numbering.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/menu_model.h"
#include "app/program.h"
#include "app/window_events.h"
#include "resources/dialog_template.h"
#include "resources/menu.h"
#include "resources/tool_bar.h"
#include "support/fake_platform.h"

namespace kotari {
namespace {

// Walks the tree depth first. Id 0 means no command, so it is skipped, and the multiset keeps
// repeats for the caller to detect.
void CollectIds(std::span<const MenuItemDef> items, std::multiset<int>& ids) {
  for (const MenuItemDef& item : items) {
    if (item.id != 0) ids.insert(item.id);
    CollectIds(item.children, ids);
  }
}

// Going through a set drops repeats: ids 5, 5, 7 give two entries here but three in the multiset,
// which is how a doubled command shows up.
std::set<int> MenuCommands() {
  std::multiset<int> ids;
  CollectIds(MainMenu(), ids);
  return {ids.begin(), ids.end()};
}

std::vector<const DialogTemplate*> AllDialogTemplates() {
  // Probes the whole 16-bit id range; a null result just means no template has that id.
  std::vector<const DialogTemplate*> all;
  for (int id = 0; id <= 0xFFFF; ++id)
    if (const DialogTemplate* d = FindDialogTemplate(id)) all.push_back(d);
  return all;
}

TEST(MenuResource, BarOptionSitsWhereTheFixUpGreysIt) {
  const MenuItemDef& barOption = MainMenu()[kOptionMenuPosition].children[kBarOptionPosition];
  EXPECT_EQ(barOption.text, "Bar Option");
  // Fatal on a mismatch, because the next lines index both children.
  ASSERT_EQ(barOption.children.size(), 2u);
  EXPECT_EQ(barOption.children[0].id, cmd::BarAuto);
  EXPECT_EQ(barOption.children[1].id, cmd::BarShift);
  EXPECT_TRUE(MainMenu()[kOptionMenuPosition].children[2].separator);
}

// A separator carries no command; every other entry either opens a menu or is a command.
TEST(MenuResource, EachCommandOnceAndEveryEntryIsOneOrTheOther) {
  std::multiset<int> ids;
  CollectIds(MainMenu(), ids);
  EXPECT_EQ(ids.size(), MenuCommands().size());  // no command twice
  // A std::function, captured by reference, lets the lambda call itself for submenus.
  std::function<void(std::span<const MenuItemDef>)> check = [&](std::span<const MenuItemDef> items) {
    for (const MenuItemDef& item : items) {
      if (item.separator) {
        EXPECT_EQ(item.id, 0);
        EXPECT_TRUE(item.children.empty());
        continue;
      }
      EXPECT_FALSE(item.text.empty());
      // Comparing two bools for inequality is an exclusive or: an entry with both an id and
      // children fails, and so does one with neither.
      EXPECT_NE(item.id != 0, !item.children.empty()) << item.text;
      check(item.children);
    }
  };
  check(MainMenu());
}

// The keys and the tool bar only offer what the menu offers, and each key once.
TEST(MenuResource, AcceleratorsAndButtonsOfferMenuCommands) {
  const std::set<int> menu = MenuCommands();
  std::set<char> keys;
  for (const AcceleratorDef& a : Accelerators()) {
    EXPECT_TRUE(keys.insert(a.key).second) << a.key;
    EXPECT_TRUE(a.key >= 'A' && a.key <= 'Z') << a.key;
    EXPECT_TRUE(menu.count(a.command)) << a.key;
  }
  for (const ToolButtonDef& b : ToolBarButtons())
    if (b.command != 0) {
      EXPECT_TRUE(menu.count(b.command)) << b.command;
    }
}

// Whatever the menu, the keys or the tool bar send, a handler runs; other numbers reach none.
TEST(MenuResource, EveryOfferedCommandIsDispatched) {
  std::set<int> offered = MenuCommands();
  for (const AcceleratorDef& a : Accelerators()) offered.insert(a.command);
  for (const ToolButtonDef& b : ToolBarButtons())
    if (b.command != 0) offered.insert(b.command);
  for (int command : offered) {
    // A new desktop and Program for each command, so state left by one cannot affect the next.
    FakePlatform desktop;
    Program p(desktop);
    p.shell.startDirectory = "/tmp/kotari-start/";
    StartUp(p);
    EXPECT_TRUE(RunCommand(p, command)) << command;
  }
  FakePlatform desktop;
  Program p(desktop);
  // The set is sorted, so its last element plus one is a number nothing offers.
  for (int stray : {0, -1, *offered.rbegin() + 1}) EXPECT_FALSE(RunCommand(p, stray)) << stray;
}

TEST(ToolBarResource, EveryButtonHasATip) {
  FakePlatform desktop;
  Program p(desktop);
  p.shell.startDirectory = "/tmp/kotari-start/";
  StartUp(p);
  std::set<int> images;
  for (const ToolButtonDef& b : ToolBarButtons()) {
    if (b.command == 0) {
      EXPECT_EQ(b.image, -1);  // a gap
      continue;
    }
    // Insertion fails if two buttons share an image; gaps never get this far.
    EXPECT_TRUE(images.insert(b.image).second) << b.command;
    EXPECT_FALSE(OnToolTipText(p, b.command).empty()) << b.command;
  }
}

// Every control lies inside its dialog, and a number names one control of a dialog only.
TEST(DialogResource, ControlsInsideAndNumbersUnique) {
  const std::vector<const DialogTemplate*> all = AllDialogTemplates();
  ASSERT_FALSE(all.empty());
  for (const DialogTemplate* d : all) {
    std::set<int> ids;
    for (const ControlDef& c : d->controls) {
      const std::string where =
          std::to_string(d->id) + " / " + std::to_string(c.id) + " " + std::string(c.text);
      EXPECT_GE(c.x, 0) << where;
      EXPECT_GE(c.y, 0) << where;
      EXPECT_GT(c.width, 0) << where;
      EXPECT_GT(c.height, 0) << where;
      // Touching the edge is allowed: x 10 with width 40 fits a dialog 50 wide.
      EXPECT_LE(c.x + c.width, d->width) << where;
      EXPECT_LE(c.y + c.height, d->height) << where;
      // Controls numbered -1 may repeat, so they stay out of the uniqueness check.
      if (c.id != -1) {
        EXPECT_TRUE(ids.insert(c.id).second) << where;
      }
    }
  }
}

}  // namespace
}  // namespace kotari
