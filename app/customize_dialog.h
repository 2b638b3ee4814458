#pragma once
// The customize dialog (113): any sheet size within the limits, chosen with two scroll bars.

#include <string>

#include "desktop/platform.h"

namespace kotari {
struct Program;

// The text line for the two positions.
std::string CustomizeSizeText(int columns, int rows);
void CustomizeDialogEvent(Program& p, DialogHandle dialog, const DialogEvent& event);
void OpenCustomizeDialog(Program& p);

}  // namespace kotari
