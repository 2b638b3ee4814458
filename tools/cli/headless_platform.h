#pragma once
// A desktop that shows nothing: the tool runs the game's own procedures on it. It always has
// the keyboard focus, a client area that holds the largest board, and answers every question
// with its default.

#include "desktop/null_platform.h"

namespace kotari::cli {

class HeadlessPlatform : public NullPlatform {
 public:
  void SetCaption(const std::string& text) override { caption = text; }
  Rect WindowRect() override;
  Rect ClientRect() override;
  bool HasFocus() override { return true; }
  int ToolBarHeight() override { return 28; }
  int MenuBarHeight() override { return 19; }
  int ScoreBarHeight() override { return 20; }

  std::string caption = "Kotari32";
};

}  // namespace kotari::cli
