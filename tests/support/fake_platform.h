#pragma once
// A scripted desktop for unit tests: answers message boxes from a queue and records what
// the system showed, so a test can read every mark, text and call. What it does not record
// does nothing, as on the null desktop.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "desktop/null_platform.h"
#include "graphics/surface.h"

namespace kotari {

struct FakeDialog {
  int templateId = 0;
  bool modal = false;
  bool visible = false;
  bool destroyed = false;
  DialogHandler handler;
  Rect rect{100, 100, 300, 200};
  DialogValues values;  // the handler's model; a test types into it as the player
  DialogValues shown;   // what the player sees: the values as last shown
  int updates = 0;      // UpdateDialog calls

  bool Hidden(int id) const { return shown.Find(id) && !shown.Find(id)->visible; }
  std::pair<int, int> Range(int id) const {
    const ControlValue* v = shown.Find(id);
    return v ? std::pair{v->range.minimum, v->range.maximum} : std::pair{0, 0};
  }
};

struct FakeMessageBox {
  std::string text;
  std::string caption;
  MessageBoxKind kind;
};

// A tree view's texts under `parent`, in order; the first item of that text under it, or 0.
std::vector<std::string> TreeChildren(const ControlValue& tree, TreeItem parent);
TreeItem FindTreeItem(const ControlValue& tree, TreeItem parent, const std::string& text);

class FakePlatform : public NullPlatform {
 public:
  // Frame the desktop adds around the client area.
  int frameWidth = 6;
  int frameHeight = 45;  // caption, menu bar and borders
  int toolBarHeight = 28;
  int scoreBarHeight = 20;
  int menuBarHeight = 19;

  // Scripted answers.
  std::deque<MessageBoxAnswer> messageBoxAnswers;  // empty: Ok / Yes
  std::deque<std::string> openFileAnswers;         // empty string: cancel
  std::deque<std::string> saveFileAnswers;
  // A modal dialog's script: run with the handle once it is built, before the loop "runs".
  std::deque<std::function<void(DialogHandle)>> modalScripts;

  // What happened.
  std::string caption = "Kotari32";
  Rect window{100, 100, 100 + 522, 100 + 500};
  int clientWidth = 516, clientHeight = 455;
  bool focus = true;
  bool minimised = false;
  MenuModel menu;
  int menuMirrors = 0;
  std::vector<ToolButtonDef> toolButtons;
  Surface toolBarImages;
  bool toolBarVisible = false;
  bool scoreBarVisible = false;
  std::map<int, bool> toolButtonEnabled;
  Rect moveCounterPlace;
  std::string moveCounterText;
  std::array<int, 7> scoreBarParts{};
  std::array<std::string, 7> scoreBarTexts{};
  bool timerRunning = false;
  int timerInterval = 0;
  int timerStarts = 0;
  std::vector<FakeMessageBox> messageBoxes;
  std::map<DialogHandle, FakeDialog> dialogs;
  std::vector<Rect> invalidated;
  int repaintRequests = 0;
  std::vector<std::string> helpShown;
  std::vector<std::string> wavesPlayed;
  bool musicOpens = true, musicPlays = true;
  MusicMode musicMode = MusicMode::Closed;
  std::vector<std::string> musicCalls;
  std::vector<FileDialogState> fileDialogsShown;
  int quitCode = -1;

  // Sends an event to a dialog's handler, as the real dialog would: a tree view's selection
  // or opened item goes into the values first, and what the handler changed is shown after.
  void SendDialogEvent(DialogHandle dialog, const DialogEvent& event);
  // The newest dialog built from that template, or 0.
  DialogHandle FindDialog(int templateId) const;

  void SetCaption(const std::string& text) override { caption = text; }
  Rect WindowRect() override { return window; }
  Rect ClientRect() override { return {0, 0, clientWidth, clientHeight}; }
  void ResizeWindow(int outerWidth, int outerHeight) override;
  void PlaceWindow(int left, int top, int outerWidth, int outerHeight) override {
    window = {left, top, left + window.Width(), top + window.Height()};
    ResizeWindow(outerWidth, outerHeight);
  }
  bool HasFocus() override { return focus; }
  bool IsMinimised() override { return minimised; }
  void Invalidate(const Rect& area) override { invalidated.push_back(area); }
  void RequestRepaint() override { ++repaintRequests; }

  void MirrorMenu(const MenuModel& model) override {
    menu = model;
    ++menuMirrors;
  }

  void CreateToolBar(const Surface& images, std::span<const ToolButtonDef> buttons) override;
  int ToolBarHeight() override { return toolBarHeight; }
  int MenuBarHeight() override { return menuBarHeight; }
  int ScoreBarHeight() override { return scoreBarHeight; }
  // What the bars show, copied from the game's values on each mirror.
  void MirrorBars(const BarValues& bars) override;

  void StartTimer(int intervalMs) override {
    timerRunning = true;
    timerInterval = intervalMs;
    ++timerStarts;
  }
  void StopTimer() override { timerRunning = false; }

  MessageBoxAnswer ShowMessageBox(const std::string& text, const std::string& caption,
                                  MessageBoxKind kind) override;

  DialogHandle CreateModelessDialog(const DialogTemplate& dialog, DialogHandler handler) override;
  int RunModalDialog(const DialogTemplate& dialog, DialogHandler handler) override;
  void EndDialog(DialogHandle dialog, int code) override;
  void DestroyDialog(DialogHandle dialog) override;
  void ShowDialog(DialogHandle dialog, bool visible) override { dialogs[dialog].visible = visible; }
  bool IsDialogVisible(DialogHandle dialog) override {
    auto it = dialogs.find(dialog);
    return it != dialogs.end() && it->second.visible && !it->second.destroyed;
  }
  Rect DialogRect(DialogHandle dialog) override { return dialogs[dialog].rect; }
  void MoveDialog(DialogHandle dialog, int x, int y) override;

  DialogValues& Values(DialogHandle dialog) override;
  void UpdateDialog(DialogHandle dialog) override;

  bool ShowOpenFileDialog(FileDialogState& state) override;
  bool ShowSaveFileDialog(FileDialogState& state) override;
  void ShowHelp(const std::string& path) override { helpShown.push_back(path); }

  bool PlayWave(const std::string& path) override {
    wavesPlayed.push_back(path);
    return true;
  }
  // The music player: every call in musicCalls ("open PATH", "play", "play from start",
  // "pause", "resume", "close"); musicOpens / musicPlays say whether those succeed.
  bool MusicOpen(const std::string& path) override;
  bool MusicPlay(bool fromStart) override;
  bool MusicPause() override;
  bool MusicResume() override;
  MusicMode MusicModeNow() override { return musicMode; }
  void MusicClose() override;
  void PostQuit(int code) override { quitCode = code; }

 private:
  DialogHandle nextDialog_ = 1;
  std::map<DialogHandle, int> modalResults_;
  DialogValues scratch_;
};

}  // namespace kotari
