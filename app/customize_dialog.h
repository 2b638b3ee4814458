#pragma once
// The customize dialog (113): any sheet size within the limits, chosen with two scroll bars.

#include <string>
#include <string_view>

#include "desktop/platform.h"
#include "resources/translatable.h"

namespace kotari {
struct Program;

// The text line for the two positions: the format takes them as %1 and %2, three columns wide.
inline constexpr std::string_view kCustomizeSizeFormat = KOTARI_TEXT(" 横 ｘ 縦 : %1 ｘ %2 ");
std::string CustomizeSizeText(int columns, int rows, std::string_view format = kCustomizeSizeFormat);
void CustomizeDialogEvent(Program& p, DialogHandle dialog, const DialogEvent& event);
void OpenCustomizeDialog(Program& p);

}  // namespace kotari
