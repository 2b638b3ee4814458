#pragma once
// The tool bar's buttons, left to right.

#include <span>

#include "platform/platform.h"

namespace kotari {

std::span<const ToolButtonDef> ToolBarButtons();

// Images of the strip that are registered with the tool bar (the picture holds one more).
constexpr int kToolBarImageCount = 5;
constexpr int kToolBarImageSize = 16;

}  // namespace kotari
