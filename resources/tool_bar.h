#pragma once
// The tool bar's buttons, left to right.

#include <span>

namespace kotari {

struct ToolButtonDef {
  int command;  // 0 for a separator
  int image;    // index into the image strip; -1 for a separator
};

std::span<const ToolButtonDef> ToolBarButtons();

// Images of the strip that are registered with the tool bar (the picture holds one more).
constexpr int kToolBarImageCount = 5;
constexpr int kToolBarImageSize = 16;

}  // namespace kotari
