#pragma once
// The desktop seam implemented with Qt 6 widgets and SDL2_mixer: the main window with its
// menu, bars and client view, dialogs, message boxes, file dialogs, help and sound.

#include <QObject>
#include <memory>

#include "desktop/platform.h"
#include "qt/window_frame.h"

class QTimer;

namespace kotari {
struct Program;
}

namespace kotari::qt {

class MainWindow;
class ToolBar;
class ScoreBar;
class CommandMenu;
class DialogHost;
class HelpWindow;
class WavePlayer;
class MidiPlayer;

class QtPlatform : public QObject, public Platform {
  Q_OBJECT
 public:
  QtPlatform();
  ~QtPlatform() override;

  // Connects the window's events to the program and builds the menu bar and accelerators.
  void Attach(Program& program);

  MainWindow* Window() const { return window_.get(); }
  ToolBar* Tools() const { return toolBar_; }
  ScoreBar* Scores() const { return scoreBar_; }
  CommandMenu* Menu() const { return menu_; }
  DialogHost& Dialogs() const { return *dialogs_; }
  HelpWindow* Help() const { return help_; }
  int QuitCode() const { return quitCode_; }
  bool QuitPosted() const { return quitPosted_; }

  // Runs the message loop until the game quits, and returns the exit code. A loop ended from
  // outside the game (EndSession, or any other end of the application's loop) is followed by
  // the game's own close, as Exit would do it.
  int Run();
  // The session ends without the window: every running loop ends, a dialog's included, and
  // Run then closes the game. A modal dialog of the game is taken with its OK first, so a
  // name being typed into it is kept; nothing modal is shown any more from then on.
  void EndSession();
  bool SessionEnding() const { return ending_; }

  // --- Platform ------------------------------------------------------------------------
  void SetCaption(const std::string& text) override;
  Rect WindowRect() override;
  Rect ClientRect() override;
  void ResizeWindow(int outerWidth, int outerHeight) override;
  void PlaceWindow(int left, int top, int outerWidth, int outerHeight) override;
  bool HasFocus() override;
  bool IsMinimised() override;
  void Invalidate(const Rect& area) override;
  void RequestRepaint() override;

  void MirrorMenu(const MenuModel& menu) override;

  void CreateToolBar(const Surface& images, std::span<const ToolButtonDef> buttons) override;
  int ToolBarHeight() override;
  int MenuBarHeight() override;
  void CreateScoreBar() override;
  int ScoreBarHeight() override;
  void MirrorBars(const BarValues& bars) override;

  void StartTimer(int intervalMs) override;
  void StopTimer() override;

  MessageBoxAnswer ShowMessageBox(const std::string& text, const std::string& caption,
                                  MessageBoxKind kind) override;

  DialogHandle CreateModelessDialog(const DialogTemplate& dialog, DialogHandler handler) override;
  int RunModalDialog(const DialogTemplate& dialog, DialogHandler handler) override;
  void EndDialog(DialogHandle dialog, int code) override;
  void DestroyDialog(DialogHandle dialog) override;
  void ShowDialog(DialogHandle dialog, bool visible) override;
  bool IsDialogVisible(DialogHandle dialog) override;
  Rect DialogRect(DialogHandle dialog) override;
  void MoveDialog(DialogHandle dialog, int x, int y) override;

  DialogValues& Values(DialogHandle dialog) override;
  void UpdateDialog(DialogHandle dialog) override;

  bool ShowOpenFileDialog(FileDialogState& state) override;
  bool ShowSaveFileDialog(FileDialogState& state) override;
  void ShowHelp(const std::string& path) override;

  bool PlayWave(const std::string& path) override;
  bool MusicOpen(const std::string& path) override;
  bool MusicPlay(bool fromStart) override;
  bool MusicPause() override;
  bool MusicResume() override;
  MusicMode MusicModeNow() override;
  void MusicClose() override;

  void PostQuit(int code) override;
  void PostTask(std::function<void()> task) override;
  void ShowTip(int x, int y, const std::string& text) override;
  std::string Translated(std::string_view text) override;

 private:
  void LayOutBars();
  void Command(int command);
  void BeforePaint(const QRect& area);

  Program* program_ = nullptr;
  WindowFrame frame_;
  std::unique_ptr<MainWindow> window_;
  ToolBar* toolBar_ = nullptr;
  ScoreBar* scoreBar_ = nullptr;
  CommandMenu* menu_ = nullptr;
  std::unique_ptr<DialogHost> dialogs_;
  HelpWindow* help_ = nullptr;
  std::unique_ptr<WavePlayer> waves_;
  std::unique_ptr<MidiPlayer> music_;
  QTimer* timer_ = nullptr;
  bool systemPaintPending_ = true;  // the first paint and RequestRepaint let the game draw
  bool painting_ = false;
  int quitCode_ = 0;
  bool quitPosted_ = false;
  bool ending_ = false;   // EndSession has run
  DialogValues scratch_;  // the values of an unknown dialog
  BarValues bars_;        // what the bars show
};

}  // namespace kotari::qt
