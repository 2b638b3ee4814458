#pragma once
// Message boxes, dialogs built from templates, and the controls inside them.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "graphics/rect.h"

namespace kotari {

struct DialogTemplate;
struct Surface;

enum class MessageBoxKind { Ok, YesNo };
enum class MessageBoxAnswer { Ok, Yes, No };

// What a dialog reports back to its handler.
enum class DialogEventKind {
  Init,         // the dialog was built; controls can be filled
  Command,      // a button was pressed (control = its id; 1 = OK, 2 = Cancel)
  Scroll,       // a scroll bar moved: code is the scroll code, position the thumb position
  SelChange,    // list or combo box selection changed
  DoubleClick,  // list box double-click
  EditChange,   // an edit field's text changed
  Activate,     // the dialog was activated
  Close,        // the window's close box
  Expand,       // the player opened a tree item (position = the item)
};

// Scroll codes, as the game's handlers read them.
enum ScrollCode : int {
  kLineLeft = 0,
  kLineRight = 1,
  kPageLeft = 2,
  kPageRight = 3,
  kThumbPosition = 4,  // thumb released at `position`
  kThumbTrack = 5,
  kScrollLeft = 6,   // top
  kScrollRight = 7,  // bottom
  kEndScroll = 8,
};

struct DialogEvent {
  DialogEventKind kind = DialogEventKind::Init;
  int control = 0;
  int code = 0;
  int position = 0;
};

using DialogHandle = int;  // 0 = none
using DialogHandler = std::function<void(DialogHandle, const DialogEvent&)>;

// Tree-view items carry numbers the system chooses (0 is the top level). A tree view reports
// a new selection as SelChange and an item the player opens as Expand, both with the item's
// number in `position`.
using TreeItem = int;

struct TreeItemDef {
  TreeItem id;
  std::string text;
  int image;  // index into the control's image strip
  int selectedImage;
  bool expandable;  // shows an open button before its children are known
};

class GameDialogs {
 public:
  virtual ~GameDialogs() = default;

  // Modal, owned by the main window.
  virtual MessageBoxAnswer ShowMessageBox(const std::string& text, const std::string& caption,
                                          MessageBoxKind kind) = 0;

  virtual DialogHandle CreateModelessDialog(const DialogTemplate& dialog, DialogHandler handler) = 0;
  // Runs a nested event loop until EndDialog; returns the code given to EndDialog.
  virtual int RunModalDialog(const DialogTemplate& dialog, DialogHandler handler) = 0;
  virtual void EndDialog(DialogHandle dialog, int code) = 0;  // modal dialogs
  virtual void DestroyDialog(DialogHandle dialog) = 0;        // modeless dialogs
  virtual void ShowDialog(DialogHandle dialog, bool visible) = 0;
  virtual bool IsDialogVisible(DialogHandle dialog) = 0;
  virtual Rect DialogRect(DialogHandle dialog) = 0;  // outer rectangle, screen coordinates
  virtual void MoveDialog(DialogHandle dialog, int x, int y) = 0;

  virtual void SetControlText(DialogHandle dialog, int control, const std::string& text) = 0;
  virtual std::string GetControlText(DialogHandle dialog, int control) = 0;
  virtual void SetScrollRange(DialogHandle dialog, int control, int minimum, int maximum) = 0;
  virtual void SetScrollPos(DialogHandle dialog, int control, int position) = 0;
  virtual int GetScrollPos(DialogHandle dialog, int control) = 0;
  // List boxes and combo boxes.
  virtual void ListReset(DialogHandle dialog, int control) = 0;
  virtual int ListAdd(DialogHandle dialog, int control, const std::string& text) = 0;  // index
  virtual void ListInsert(DialogHandle dialog, int control, int index, const std::string& text) = 0;
  virtual void ListDelete(DialogHandle dialog, int control, int index) = 0;
  virtual int ListCount(DialogHandle dialog, int control) = 0;
  virtual int ListSelection(DialogHandle dialog, int control) = 0;  // -1 for none
  virtual void ListSelect(DialogHandle dialog, int control, int index) = 0;
  virtual std::string ListText(DialogHandle dialog, int control, int index) = 0;
  // Tab stops of a list box, in dialog units.
  virtual void ListSetTabStops(DialogHandle dialog, int control, std::span<const int> stops) = 0;
  // Tree views. images: 16 x 16 ARGB images side by side.
  virtual void TreeSetImages(DialogHandle dialog, int control, const Surface& images) = 0;
  // Adds items under `parent` in the given order.
  virtual void TreeAdd(DialogHandle dialog, int control, TreeItem parent,
                       std::span<const TreeItemDef> items) = 0;
  // Whether the item shows an open button; an item with children always does.
  virtual void TreeSetExpandable(DialogHandle dialog, int control, TreeItem item, bool expandable) = 0;
  // Opens an item (no Expand event); selects it and scrolls it into view (no SelChange).
  virtual void TreeExpand(DialogHandle dialog, int control, TreeItem item) = 0;
  virtual void TreeSelect(DialogHandle dialog, int control, TreeItem item) = 0;
  virtual void ShowControl(DialogHandle dialog, int control, bool visible) = 0;
  // Gives the control the keyboard focus; an edit field's text is then all selected.
  virtual void FocusControl(DialogHandle dialog, int control) = 0;

  // A text of the game's own in the player's language, for a format to be translated before
  // its numbers are filled in; every other text is translated where it is shown.
  virtual std::string Translated(std::string_view text) { return std::string(text); }
};

}  // namespace kotari
