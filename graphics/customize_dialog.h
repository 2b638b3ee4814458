#pragma once
// The customize dialog (113): any sheet size within the limits, chosen with two scroll bars.

#include <string>

#include "platform/platform.h"

namespace kotari {
struct Program;

constexpr int kCustomizeColumnsBar = 1024;
constexpr int kCustomizeRowsBar = 1025;
constexpr int kCustomizeSizeText = 1026;  // the " 横 ｘ 縦 " line above the bars

// The text line for the two positions.
std::string CustomizeSizeText(int columns, int rows);
void CustomizeDialogEvent(Program& p, DialogHandle dialog, const DialogEvent& event);

}  // namespace kotari
