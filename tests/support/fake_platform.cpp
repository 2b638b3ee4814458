/*
 * Stands in for the desktop in tests by keeping its state in plain members. Dialogs stay in a map
 * by handle after closing and are only marked destroyed, so a test can still read them. Events
 * pass through SendDialogEvent, which calls the handler on `values` and then copies them to
 * `shown`. Message boxes, file dialogs and modal dialogs take their answers from queues, front
 * first, and fall back to a default when the queue is empty.
 */
#include "support/fake_platform.h"

#include "resources/dialog_template.h"

namespace kotari {

// An event for an unknown or closed dialog, or one without a handler, is dropped.
void FakePlatform::SendDialogEvent(DialogHandle dialog, const DialogEvent& event) {
  auto it = dialogs.find(dialog);
  if (it == dialogs.end() || it->second.destroyed || !it->second.handler) return;
  FakeDialog& d = it->second;
  if (auto control = d.values.controls.find(event.control);
      control != d.values.controls.end() && control->second.kind == ControlKind::TreeView) {
    ControlValue& tree = control->second;
    if (TreeNode* item = tree.Item(event.position)) {
      // Done before the handler runs, so that it finds the new selection in its values. An id the
      // tree does not hold changes nothing.
      if (event.kind == DialogEventKind::SelChange) tree.selectedItem = item->id;
      if (event.kind == DialogEventKind::Expand) item->expanded = true;
    }
  }
  DialogHandler handler = d.handler;  // the handler may destroy the dialog
  handler(dialog, event);
  // `d` still holds after the handler: closing only sets flags, and a std::map keeps its entries
  // in place when another dialog is added. A closed dialog therefore shows its last values too.
  d.shown = d.values;
}

DialogValues& FakePlatform::Values(DialogHandle dialog) {
  auto it = dialogs.find(dialog);
  // Callers need a reference even for an unknown handle. They get a shared spare that is emptied
  // on each such call, so what they write there is lost.
  if (it == dialogs.end()) return scratch_ = DialogValues{};
  return it->second.values;
}

// Shows the values in the middle of a handler, before SendDialogEvent does it at the end, and
// counts the call.
void FakePlatform::UpdateDialog(DialogHandle dialog) {
  auto it = dialogs.find(dialog);
  if (it == dialogs.end()) return;
  ++it->second.updates;
  it->second.shown = it->second.values;
}

// Handles only grow and the map is sorted by them, so the last match is the newest open dialog.
DialogHandle FakePlatform::FindDialog(int templateId) const {
  DialogHandle found = 0;
  for (const auto& [handle, dialog] : dialogs)
    if (dialog.templateId == templateId && !dialog.destroyed) found = handle;
  return found;
}

// The top left corner stays. An outer size of 522 x 500 less the default frame of 6 x 45 leaves a
// client area of 516 x 455.
void FakePlatform::ResizeWindow(int outerWidth, int outerHeight) {
  window.right = window.left + outerWidth;
  window.bottom = window.top + outerHeight;
  clientWidth = outerWidth - frameWidth;
  clientHeight = outerHeight - frameHeight;
}

void FakePlatform::CreateToolBar(const Surface& images, std::span<const ToolButtonDef> buttons) {
  toolBarImages = images;
  toolButtons.assign(buttons.begin(), buttons.end());
  // Buttons with a command start enabled; command 0 gets no entry.
  for (const auto& b : buttons)
    if (b.command != 0) toolButtonEnabled[b.command] = true;
}

void FakePlatform::MirrorBars(const BarValues& bars) {
  toolBarVisible = bars.toolBarVisible;
  // Merged entry by entry, so a command that `bars` does not mention keeps its state.
  for (const auto& [command, enabled] : bars.toolButtonEnabled) toolButtonEnabled[command] = enabled;
  moveCounterPlace = bars.moveCounter;
  moveCounterText = bars.moveCounterText;
  scoreBarVisible = bars.scoreBarVisible;
  scoreBarParts = bars.scoreBarParts;
  scoreBarTexts = bars.scoreBarTexts;
}

MessageBoxAnswer FakePlatform::ShowMessageBox(const std::string& text, const std::string& title,
                                              MessageBoxKind kind) {
  // Recorded before the answer is picked, so a box answered by default is listed as well.
  messageBoxes.push_back({text, title, kind});
  if (messageBoxAnswers.empty())
    return kind == MessageBoxKind::Ok ? MessageBoxAnswer::Ok : MessageBoxAnswer::Yes;
  MessageBoxAnswer answer = messageBoxAnswers.front();
  messageBoxAnswers.pop_front();
  return answer;
}

// The entry must be complete before Init is sent, since SendDialogEvent looks the dialog up by its
// handle. The handler thus runs once before the caller has the handle. The dialog stays invisible
// until ShowDialog.
DialogHandle FakePlatform::CreateModelessDialog(const DialogTemplate& dialog, DialogHandler handler) {
  DialogHandle handle = nextDialog_++;
  FakeDialog& d = dialogs[handle];
  d.templateId = dialog.id;
  d.handler = std::move(handler);
  d.values = d.shown = ValuesOf(dialog);
  SendDialogEvent(handle, {DialogEventKind::Init});
  return handle;
}

// Runs to its end within the call: Init, then at most one script, then the result. No loop waits
// for input.
int FakePlatform::RunModalDialog(const DialogTemplate& dialog, DialogHandler handler) {
  DialogHandle handle = nextDialog_++;
  FakeDialog& d = dialogs[handle];
  d.templateId = dialog.id;
  d.modal = true;
  d.visible = true;
  d.handler = std::move(handler);
  d.values = d.shown = ValuesOf(dialog);
  SendDialogEvent(handle, {DialogEventKind::Init});
  if (!modalScripts.empty()) {
    auto script = std::move(modalScripts.front());
    // Taken off the queue before it runs, so a modal dialog opened from within this script gets
    // the next one. The script is used up even when Init has already closed the dialog.
    modalScripts.pop_front();
    if (!dialogs[handle].destroyed) script(handle);
  }
  if (!dialogs[handle].destroyed) EndDialog(handle, 2);  // an unscripted dialog is cancelled
  return modalResults_[handle];
}

// The first result stands: a second call finds the dialog destroyed and leaves the code alone.
void FakePlatform::EndDialog(DialogHandle dialog, int code) {
  auto it = dialogs.find(dialog);
  if (it == dialogs.end() || it->second.destroyed) return;
  modalResults_[dialog] = code;
  it->second.destroyed = true;
  it->second.visible = false;
}

// Closes without storing a result, unlike EndDialog.
void FakePlatform::DestroyDialog(DialogHandle dialog) {
  auto it = dialogs.find(dialog);
  if (it == dialogs.end()) return;
  it->second.destroyed = true;
  it->second.visible = false;
}

void FakePlatform::MoveDialog(DialogHandle dialog, int x, int y) {
  Rect& r = dialogs[dialog].rect;
  // The size is read before the rectangle is overwritten: the default 200 x 100 dialog moved to
  // (10, 20) ends at (210, 120).
  int w = r.Width(), h = r.Height();
  r = {x, y, x + w, y + h};
}

static bool AnswerFileDialog(std::deque<std::string>& answers, FileDialogState& state,
                             std::vector<FileDialogState>& shown) {
  // Keeps the state as the caller passed it, before an answer changes fileText.
  shown.push_back(state);
  if (answers.empty()) return false;
  std::string answer = answers.front();
  answers.pop_front();
  // An empty answer is used up and cancels, as an empty queue does; both leave the state as it
  // was.
  if (answer.empty()) return false;
  state.fileText = answer;
  return true;
}

bool FakePlatform::ShowOpenFileDialog(FileDialogState& state) {
  return AnswerFileDialog(openFileAnswers, state, fileDialogsShown);
}
bool FakePlatform::ShowSaveFileDialog(FileDialogState& state) {
  return AnswerFileDialog(saveFileAnswers, state, fileDialogsShown);
}

std::vector<std::string> TreeChildren(const ControlValue& tree, TreeItem parent) {
  std::vector<std::string> texts;
  for (const TreeNode& item : tree.items)
    if (item.parent == parent) texts.push_back(item.text);
  return texts;
}

TreeItem FindTreeItem(const ControlValue& tree, TreeItem parent, const std::string& text) {
  for (const TreeNode& item : tree.items)
    if (item.parent == parent && item.text == text) return item.id;
  return 0;
}

bool FakePlatform::MusicOpen(const std::string& path) {
  musicCalls.push_back("open " + path);
  // A failed open leaves the mode as it was.
  if (musicOpens) musicMode = MusicMode::Stopped;
  return musicOpens;
}

bool FakePlatform::MusicPlay(bool fromStart) {
  musicCalls.push_back(fromStart ? "play from start" : "play");
  // The call is recorded even when refused. Any mode but Closed may start playing, including
  // Paused.
  if (musicMode == MusicMode::Closed || !musicPlays) return false;
  musicMode = MusicMode::Playing;
  return true;
}

bool FakePlatform::MusicPause() {
  musicCalls.push_back("pause");
  // Pausing works only from Playing and resuming only from Paused, so a second pause in a row
  // returns false.
  if (musicMode != MusicMode::Playing) return false;
  musicMode = MusicMode::Paused;
  return true;
}

bool FakePlatform::MusicResume() {
  musicCalls.push_back("resume");
  if (musicMode != MusicMode::Paused) return false;
  musicMode = MusicMode::Playing;
  return true;
}

void FakePlatform::MusicClose() {
  musicCalls.push_back("close");
  musicMode = MusicMode::Closed;
}

}  // namespace kotari
