#pragma once
// Message boxes and the dialogs built from templates, which show values (dialog_values.h).

#include <functional>
#include <string>
#include <string_view>

#include "graphics/rect.h"

namespace kotari {

struct DialogTemplate;
struct DialogValues;

enum class MessageBoxKind { Ok, YesNo };
enum class MessageBoxAnswer { Ok, Yes, No };

// What a dialog reports back to its handler.
enum class DialogEventKind {
  Init,         // the dialog was built; its values can be filled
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

  // The values the dialog shows (desktop/dialog_values.h). The player's edits are in them
  // before the handler sees an event, and what the handler changed is shown when it returns;
  // UpdateDialog shows changes made outside the handler. An unknown handle answers values
  // that nothing shows.
  virtual DialogValues& Values(DialogHandle dialog) = 0;
  virtual void UpdateDialog(DialogHandle dialog) = 0;

  // A text of the game's own in the player's language, for a format to be translated before
  // its numbers are filled in; every other text is translated where it is shown.
  virtual std::string Translated(std::string_view text) { return std::string(text); }
};

}  // namespace kotari
