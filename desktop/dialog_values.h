#pragma once
// What a template dialog shows, as values: one per control, made from the template's
// declaration of it. A handler reads the player's edits from here and writes what the dialog
// is to show; the platform fills in the edits before the handler sees an event and shows the
// handler's changes once it returns (and on UpdateDialog).

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "desktop/dialogs.h"
#include "graphics/surface.h"
#include "resources/dialog_template.h"

namespace kotari {

// An item of a tree view, numbered by the system (0 is the top level).
struct TreeNode {
  TreeItem id = 0;
  TreeItem parent = 0;
  std::string text;
  int image = -1, selectedImage = -1;  // indexes into the control's picture strip
  bool expandable = false;             // shows an open button before its children are known
  bool expanded = false;

  bool operator==(const TreeNode&) const = default;
};

struct ControlValue {
  ControlKind kind = ControlKind::Label;
  bool visible = true;
  std::string text;  // edit fields, labels, buttons, the edit field of a combo box
  // Scroll bars.
  int number = 0;
  NumberRange range;
  // List boxes and combo boxes.
  std::vector<std::string> lines;
  int selection = -1;         // -1: none
  std::vector<int> tabStops;  // dialog units
  // Tree views: every item after its parent, siblings in the order shown.
  std::vector<TreeNode> items;
  TreeItem selectedItem = 0;
  Surface images;  // 16 x 16 pictures side by side

  const TreeNode* Item(TreeItem id) const {
    for (const TreeNode& node : items)
      if (node.id == id) return &node;
    return nullptr;
  }
  TreeNode* Item(TreeItem id) { return const_cast<TreeNode*>(std::as_const(*this).Item(id)); }
};

struct DialogValues {
  std::map<int, ControlValue> controls;
  int focus = 0;  // the control to have the keyboard focus (an edit field's text all selected)

  ControlValue& operator[](int id) { return controls[id]; }
  const ControlValue* Find(int id) const {
    auto it = controls.find(id);
    return it == controls.end() ? nullptr : &it->second;
  }
};

// The values of a dialog as its template declares them.
inline DialogValues ValuesOf(const DialogTemplate& dialog) {
  DialogValues values;
  for (const ControlDef& def : dialog.controls) {
    if (def.id == -1 || values.controls.count(def.id)) continue;
    ControlValue& v = values[def.id];
    v.kind = def.kind;
    v.visible = !(def.style & kHidden);
    if (def.kind == ControlKind::Edit) v.text = std::string(def.text);
    v.range = def.range;
    v.number = def.range.minimum;
  }
  return values;
}

// The scroll rule of every dialog: a line arrow moves the bar by its line step, the page
// areas by its page step, the thumb takes the bar where it is released (and while it is
// dragged, for a bar that follows it); every other code keeps the number. It stays in range.
inline int ScrolledNumber(const ControlValue& bar, const DialogEvent& event) {
  int number = bar.number;
  switch (event.code) {
    case kLineLeft:
      number -= bar.range.line;
      break;
    case kLineRight:
      number += bar.range.line;
      break;
    case kPageLeft:
      number -= bar.range.page;
      break;
    case kPageRight:
      number += bar.range.page;
      break;
    case kThumbTrack:
      if (bar.range.followsThumb) number = event.position;
      break;
    case kThumbPosition:
      number = event.position;
      break;
    default:
      break;
  }
  return std::clamp(number, bar.range.minimum, std::max(bar.range.minimum, bar.range.maximum));
}

}  // namespace kotari
