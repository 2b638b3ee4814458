#pragma once
// A desktop that shows nothing: the tool runs the game's own procedures on it. It always has
// the keyboard focus and answers every question with its default.

#include "platform/platform.h"

namespace kotari::cli {

class HeadlessPlatform : public Platform {
 public:
  void SetCaption(const std::string& text) override { caption = text; }
  Rect WindowRect() override;
  Rect ClientRect() override;
  void ResizeWindow(int, int) override {}
  bool HasFocus() override { return true; }
  bool IsMinimised() override { return false; }
  void Invalidate(const Rect&) override {}
  void RequestRepaint() override {}
  void MirrorMenu(const MenuModel&) override {}
  void CreateToolBar(const Surface&, std::span<const ToolButtonDef>) override {}
  void ShowToolBar(bool) override {}
  bool IsToolBarVisible() override { return false; }
  int ToolBarHeight() override { return 28; }
  void EnableToolButton(int, bool) override {}
  void PlaceMoveCounter(int, int, int, int) override {}
  void SetMoveCounterText(const std::string&) override {}
  int MenuBarHeight() override { return 19; }
  void CreateScoreBar() override {}
  void ShowScoreBar(bool) override {}
  bool IsScoreBarVisible() override { return false; }
  int ScoreBarHeight() override { return 20; }
  void SetScoreBarParts(const std::array<int, 7>&) override {}
  void SetScoreBarText(int, const std::string&) override {}
  void StartTimer(int) override {}
  void StopTimer() override {}
  MessageBoxAnswer ShowMessageBox(const std::string& text, const std::string& caption,
                                  MessageBoxKind kind) override;
  DialogHandle CreateModelessDialog(const DialogTemplate&, DialogHandler) override { return 0; }
  int RunModalDialog(const DialogTemplate&, DialogHandler) override { return 2; }  // cancelled
  void EndDialog(DialogHandle, int) override {}
  void DestroyDialog(DialogHandle) override {}
  void ShowDialog(DialogHandle, bool) override {}
  bool IsDialogVisible(DialogHandle) override { return false; }
  Rect DialogRect(DialogHandle) override { return {}; }
  void MoveDialog(DialogHandle, int, int) override {}
  void SetControlText(DialogHandle, int, const std::string&) override {}
  std::string GetControlText(DialogHandle, int) override { return {}; }
  void EnableControl(DialogHandle, int, bool) override {}
  void SetScrollRange(DialogHandle, int, int, int) override {}
  void SetScrollPos(DialogHandle, int, int) override {}
  int GetScrollPos(DialogHandle, int) override { return 0; }
  void ListReset(DialogHandle, int) override {}
  int ListAdd(DialogHandle, int, const std::string&) override { return -1; }
  void ListInsert(DialogHandle, int, int, const std::string&) override {}
  void ListDelete(DialogHandle, int, int) override {}
  int ListCount(DialogHandle, int) override { return 0; }
  int ListSelection(DialogHandle, int) override { return -1; }
  void ListSelect(DialogHandle, int, int) override {}
  std::string ListText(DialogHandle, int, int) override { return {}; }
  void ListSetTabStops(DialogHandle, int, std::span<const int>) override {}
  void ShowControl(DialogHandle, int, bool) override {}
  void FocusControl(DialogHandle, int) override {}
  bool ShowOpenFileDialog(FileDialogState&) override { return false; }
  bool ShowSaveFileDialog(FileDialogState&) override { return false; }
  void ShowHelp(const std::string&) override {}
  bool PlayWave(const std::string&) override { return false; }
  void PostQuit(int) override {}

  std::string caption = "Kotari32";
};

}  // namespace kotari::cli
