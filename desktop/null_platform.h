#pragma once
// A desktop that does nothing: the base that the test fake and the command-line tool's
// headless desktop override where they need to. Questions get No, so nothing starts or is
// stored behind anyone's back; notices are acknowledged; dialogs are cancelled.

#include "desktop/platform.h"

namespace kotari {

class NullPlatform : public Platform {
 public:
  void SetCaption(const std::string&) override {}
  Rect WindowRect() override { return {}; }
  Rect ClientRect() override { return {}; }
  void ResizeWindow(int, int) override {}
  bool HasFocus() override { return false; }
  bool IsMinimised() override { return false; }
  void Invalidate(const Rect&) override {}
  void RequestRepaint() override {}
  void StartTimer(int) override {}
  void StopTimer() override {}
  void PostQuit(int) override {}

  void MirrorMenu(const MenuModel&) override {}
  int MenuBarHeight() override { return 0; }
  void CreateToolBar(const Surface&, std::span<const ToolButtonDef>) override {}
  int ToolBarHeight() override { return 0; }
  void CreateScoreBar() override {}
  int ScoreBarHeight() override { return 0; }
  void MirrorBars(const BarValues&) override {}

  MessageBoxAnswer ShowMessageBox(const std::string&, const std::string&, MessageBoxKind kind) override {
    return kind == MessageBoxKind::YesNo ? MessageBoxAnswer::No : MessageBoxAnswer::Ok;
  }
  DialogHandle CreateModelessDialog(const DialogTemplate&, DialogHandler) override { return 0; }
  int RunModalDialog(const DialogTemplate&, DialogHandler) override { return 2; }  // cancelled
  void EndDialog(DialogHandle, int) override {}
  void DestroyDialog(DialogHandle) override {}
  void ShowDialog(DialogHandle, bool) override {}
  bool IsDialogVisible(DialogHandle) override { return false; }
  Rect DialogRect(DialogHandle) override { return {}; }
  void MoveDialog(DialogHandle, int, int) override {}
  DialogValues& Values(DialogHandle) override { return scratch_ = DialogValues{}; }
  void UpdateDialog(DialogHandle) override {}

  bool ShowOpenFileDialog(FileDialogState&) override { return false; }
  bool ShowSaveFileDialog(FileDialogState&) override { return false; }
  void ShowHelp(const std::string&) override {}

  bool PlayWave(const std::string&) override { return false; }
  bool MusicOpen(const std::string&) override { return false; }
  bool MusicPlay(bool) override { return false; }
  bool MusicPause() override { return false; }
  bool MusicResume() override { return false; }
  MusicMode MusicModeNow() override { return MusicMode::Closed; }
  void MusicClose() override {}

 private:
  DialogValues scratch_;  // the values of a dialog that does not exist
};

}  // namespace kotari
