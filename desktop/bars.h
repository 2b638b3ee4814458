#pragma once
// The menu mirror, the tool bar with its move counter, and the score bar.

#include <array>
#include <map>
#include <span>
#include <string>

#include "desktop/menu_model.h"
#include "graphics/rect.h"
#include "graphics/surface.h"
#include "resources/tool_bar.h"

namespace kotari {

// What the tool bar and the score bar show, as values the game keeps; MirrorBars shows them.
struct BarValues {
  bool toolBarVisible = false;
  std::map<int, bool> toolButtonEnabled;  // by command; a button not named is enabled
  Rect moveCounter;                       // in tool bar coordinates
  std::string moveCounterText;
  bool scoreBarVisible = false;
  std::array<int, 7> scoreBarParts{};  // right edges
  std::array<std::string, 7> scoreBarTexts{};
};

class GameBars {
 public:
  virtual ~GameBars() = default;

  // Called after every change of the model; the platform copies marks and greying.
  virtual void MirrorMenu(const MenuModel& menu) = 0;
  virtual int MenuBarHeight() = 0;

  // images: a strip of 16 x 16 ARGB images side by side.
  virtual void CreateToolBar(const Surface& images, std::span<const ToolButtonDef> buttons) = 0;
  virtual int ToolBarHeight() = 0;  // window height of the tool bar, visible or not
  virtual void CreateScoreBar() = 0;
  virtual int ScoreBarHeight() = 0;
  // Called after every change of the values; the platform shows what changed.
  virtual void MirrorBars(const BarValues& bars) = 0;
};

}  // namespace kotari
