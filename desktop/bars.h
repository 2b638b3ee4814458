#pragma once
// The menu mirror, the tool bar with its move counter, and the score bar.

#include <array>
#include <span>
#include <string>

#include "desktop/menu_model.h"
#include "graphics/surface.h"
#include "resources/tool_bar.h"

namespace kotari {

class GameBars {
 public:
  virtual ~GameBars() = default;

  // Called after every change of the model; the platform copies marks and greying.
  virtual void MirrorMenu(const MenuModel& menu) = 0;
  virtual int MenuBarHeight() = 0;

  // images: a strip of 16 x 16 ARGB images side by side.
  virtual void CreateToolBar(const Surface& images, std::span<const ToolButtonDef> buttons) = 0;
  virtual void ShowToolBar(bool visible) = 0;
  virtual bool IsToolBarVisible() = 0;
  virtual int ToolBarHeight() = 0;  // window height of the tool bar, visible or not
  virtual void EnableToolButton(int command, bool enabled) = 0;
  // Move counter, in tool bar coordinates.
  virtual void PlaceMoveCounter(int x, int y, int width, int height) = 0;
  virtual void SetMoveCounterText(const std::string& text) = 0;

  virtual void CreateScoreBar() = 0;
  virtual void ShowScoreBar(bool visible) = 0;
  virtual bool IsScoreBarVisible() = 0;
  virtual int ScoreBarHeight() = 0;
  virtual void SetScoreBarParts(const std::array<int, 7>& rightEdges) = 0;
  virtual void SetScoreBarText(int part, const std::string& text) = 0;
};

}  // namespace kotari
