#pragma once
// The desktop as the game sees it. The system above this seam calls these operations and
// nothing else of the desktop; platform/qt implements them, tests/support fakes them.
// Every text crossing the seam is UTF-8; paths are native bytes.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace kotari {

struct MenuModel;
struct Surface;
struct DialogTemplate;
struct FileDialogState;

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// Key flags of a mouse message.
constexpr unsigned kKeyLeftButton = 0x0001;
constexpr unsigned kKeyRightButton = 0x0002;
constexpr unsigned kKeyShift = 0x0004;
constexpr unsigned kKeyControl = 0x0008;
constexpr unsigned kKeyMiddleButton = 0x0010;

enum class MessageBoxKind { Ok, YesNo };
enum class MessageBoxAnswer { Ok, Yes, No };

struct ToolButtonDef {
  int command;  // 0 for a separator
  int image;    // index into the image strip; -1 for a separator
};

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

class Platform {
 public:
  virtual ~Platform() = default;

  // --- main window -------------------------------------------------------------------
  virtual void SetCaption(const std::string& text) = 0;
  // Outer rectangle of the main window (frame included) and its client size.
  virtual Rect WindowRect() = 0;
  virtual Rect ClientRect() = 0;  // left = top = 0
  // Resize the main window's outer rectangle, keeping its position.
  virtual void ResizeWindow(int outerWidth, int outerHeight) = 0;
  // Move the main window's outer rectangle to (left, top) (screen pixels) with that size.
  virtual void PlaceWindow(int left, int top, int outerWidth, int outerHeight) {
    (void)left;
    (void)top;
    ResizeWindow(outerWidth, outerHeight);
  }
  virtual bool HasFocus() = 0;
  virtual bool IsMinimised() = 0;
  // The client buffer changed inside `area`: show it (one blit at the next paint).
  virtual void Invalidate(const Rect& area) = 0;
  // Ask for a paint of the whole client area (PaintBoard runs on it).
  virtual void RequestRepaint() = 0;

  // --- menu ----------------------------------------------------------------------------
  // Called after every change of the model; the platform copies marks and greying.
  virtual void MirrorMenu(const MenuModel& menu) = 0;

  // --- tool bar, move counter and score bar --------------------------------------------
  // images: a strip of 16 x 16 ARGB images side by side.
  virtual void CreateToolBar(const Surface& images, std::span<const ToolButtonDef> buttons) = 0;
  virtual void ShowToolBar(bool visible) = 0;
  virtual bool IsToolBarVisible() = 0;
  virtual int ToolBarHeight() = 0;  // window height of the tool bar, visible or not
  virtual void EnableToolButton(int command, bool enabled) = 0;
  // Move counter, in tool bar coordinates.
  virtual void PlaceMoveCounter(int x, int y, int width, int height) = 0;
  virtual void SetMoveCounterText(const std::string& text) = 0;
  virtual int MenuBarHeight() = 0;

  virtual void CreateScoreBar() = 0;
  virtual void ShowScoreBar(bool visible) = 0;
  virtual bool IsScoreBarVisible() = 0;
  virtual int ScoreBarHeight() = 0;
  virtual void SetScoreBarParts(const std::array<int, 7>& rightEdges) = 0;
  virtual void SetScoreBarText(int part, const std::string& text) = 0;

  // --- timer 1 ---------------------------------------------------------------------------
  virtual void StartTimer(int intervalMs) = 0;
  virtual void StopTimer() = 0;

  // --- message boxes (modal, owned by the main window) --------------------------------
  virtual MessageBoxAnswer ShowMessageBox(const std::string& text, const std::string& caption,
                                          MessageBoxKind kind) = 0;

  // --- dialogs built from templates ------------------------------------------------------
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
  virtual void EnableControl(DialogHandle dialog, int control, bool enabled) = 0;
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
  virtual void ShowControl(DialogHandle dialog, int control, bool visible) = 0;
  // Gives the control the keyboard focus; an edit field's text is then all selected.
  virtual void FocusControl(DialogHandle dialog, int control) = 0;

  // --- files and help --------------------------------------------------------------------
  // Open- and save-file dialogs from the shared description; true when a file was chosen,
  // its full path then stands in state.fileText.
  virtual bool ShowOpenFileDialog(FileDialogState& state) = 0;
  virtual bool ShowSaveFileDialog(FileDialogState& state) = 0;
  virtual void ShowHelp(const std::string& path) = 0;

  // --- sound -----------------------------------------------------------------------------
  // Plays a wave file asynchronously; a new sound cuts the old one. False when it cannot.
  virtual bool PlayWave(const std::string& path) = 0;

  // --- process ---------------------------------------------------------------------------
  virtual void PostQuit(int code) = 0;
};

}  // namespace kotari
